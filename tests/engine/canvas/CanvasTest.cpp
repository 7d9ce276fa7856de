/*
 * Checks the canvas on the "Screens" scene: placement and layout, bindings, touches, drags,
 * scrolling, drawing, and the tools that read the screen. SetUp loads the scene on a display of
 * 600 by 1200 pixels, puts a Shop on the canvas to take the buttons' actions, and runs a frame.
 * The tests then send touches through Pointer::Current(), step frames, and look at rectangles in
 * screen pixels or at what Shop and Listener recorded. On this display one canvas unit is two
 * pixels, so many expected numbers are double or half of the ones set.
 */
#include "engine/canvas/Canvas.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Actions.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/HitTest.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Inspection.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/SafeArea.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Toggle.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Drawing.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentReader.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Ravelnor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Matches a rectangle whose two corners together lie within a hundredth of the expected ones.
// Multiplying by 1.0f makes floats of whole numbers, which braces would otherwise refuse to
// narrow.
MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << arg.Min.X << ", " << arg.Min.Y << " to " << arg.Max.X << ", " << arg.Max.Y;
    return Distance(arg.Min, {1.0f * left, 1.0f * bottom}) + Distance(arg.Max, {1.0f * right, 1.0f * top}) < 0.01f;
}

// Takes the actions of the scene's buttons and notes them in order: the number for Choose, and -1
// for Close. IsBroken makes Choose throw, to see what a failing action does to other presses.
struct Shop : Component, ActionProvider {
    std::vector<int> Chosen;
    bool IsBroken = false;

    void Choose(int number) {
        if (IsBroken)
            throw std::runtime_error("out of stock");
        Chosen.push_back(number);
    }
    void Close() { Chosen.push_back(-1); }
    // Offers the two methods under the names that bindings look up.
    void OfferActions(Actions& actions) override {
        actions("Choose", *this, &Shop::Choose)("Close", *this, &Shop::Close);
    }
};

// Writes down the pointer events that reach it. The moves of a drag go to LastDrag and not to
// Heard, so the expected list does not depend on the number of frames.
struct Listener : Component, PointerDownHandler, PointerClickHandler, DragHandler {
    std::vector<std::string> Heard;
    PointerEvent LastDrag;
    bool TakesDrags = true;
    bool Clickable = true;

    // Even when it takes drags, the usual test of how far the finger has travelled still applies.
    bool IsDrag(Vec2 travelled) const override { return TakesDrags && DragHandler::IsDrag(travelled); }
    bool TakesClicks() const override { return Clickable; }
    void OnPointerDown(const PointerEvent&) override { Heard.push_back("down"); }
    void OnPointerClick(const PointerEvent&) override { Heard.push_back("click"); }
    void OnBeginDrag(const PointerEvent&) override { Heard.push_back("begin"); }
    void OnDrag(const PointerEvent& event) override { LastDrag = event; }
    void OnEndDrag(const PointerEvent&) override { Heard.push_back("end"); }
};

/// Lifts its first child out while it is dragged, as a formation slot lifts its hero's icon.
struct Carrier : Component, DragHandler {
    Ref<SceneObject> Carried;
    void OnBeginDrag(const PointerEvent&) override {
        Carried = Owner().Children().front().get();
        // Under the canvas itself the child is free of its old parent. Keeping its world placement
        // stops it from jumping as it is lifted.
        Carried->SetParent(&Owner().GetInParents<Canvas>()->Owner(), Keep::WorldPlacement);
    }
    void OnDrag(const PointerEvent& event) override { Carried->SetPosition(event.Position); }
    void OnEndDrag(const PointerEvent&) override { Carried->SetParent(&Owner(), Keep::LocalPlacement); }
};

class CanvasTest : public GameTest {
protected:
    void SetUp() override {
        // Set before the scene is loaded, so that the first layout is already for this size.
        Game().GetHost().Display = {600, 1200};
        Stage().Load("Screens");
        // On the canvas's own object, above all the buttons. A Shop nearer to a button can take
        // its actions instead, as the clone test shows.
        shop = &Find<Canvas>("Canvas").Owner().Add<Shop>();
        Frame();
    }

    // Paths in these helpers start below "Canvas/".
    RectTransform& Box(const std::string& path) { return Find<RectTransform>("Canvas/" + path); }
    SceneObject& Element(const std::string& path) { return Box(path).Owner(); }
    Vec2 Middle(const std::string& path) { return Box(path).ScreenRect().Center(); }
    ScrollView& Scroll() { return Find<ScrollView>("Canvas/Scroll"); }

    // Press and release come within one frame, without a move, and the frame afterwards lets their
    // effects show.
    void Tap(Vec2 point) {
        Pointer::Current().Down(point);
        Pointer::Current().Up(point);
        Frame();
    }

    /// Presses and moves, and gives the point at which the finger still rests.
    Vec2 Pull(Vec2 point, Vec2 step, int frames) {
        // The finger stays down, so a caller that wants a release has to give Up the returned
        // point. Ten frames with a step of 20 travel 200 pixels, which is 100 units.
        Pointer::Current().Down(point);
        for (; frames > 0; --frames) {
            Pointer::Current().Move(point += step);
            Frame();
        }
        return point;
    }

    // The first element with exactly this text, or nothing if none is listed.
    std::optional<ShownElement> Shown(std::string_view text) {
        for (const ShownElement& element : ShownElements())
            if (element.Text == text)
                return element;
        return std::nullopt;
    }

    // Like Shown, but by path, for elements without a text of their own.
    std::optional<ShownElement> ShownAt(const std::string& path) {
        for (const ShownElement& element : ShownElements())
            if (element.Object->Path() == "Canvas/" + path)
                return element;
        return std::nullopt;
    }

    // Owned by the scene.
    Shop* shop = nullptr;
};

// No frame runs in this test: rectangles are right as soon as something is set.
TEST_F(CanvasTest, PlacesElementsInScreenPixelsAndFollowsAResizeAtOnce) {
    EXPECT_THAT(Box("Panel").ScreenRect(), Spans(20, 20, 580, 420));
    EXPECT_THAT(Box("Panel/Corner").ScreenRect(), Spans(490, 370, 570, 410));
    EXPECT_THAT(Box("Panel/Half").ScreenRect(), Spans(300, 20, 580, 420));

    Element("Panel/Corner").SetPosition({480, 370});
    // 100 units are 200 pixels. The panel shrinks about its middle at 220 and spans 120 to 320,
    // and Corner, which sits 50 pixels below the top edge, comes to 270.
    Box("Panel").SetHeight(100);
    EXPECT_THAT(Box("Panel/Corner").ScreenRect(), Spans(480, 270, 560, 310));
    EXPECT_THAT(Box("Panel/Inset").ScreenRect(), Spans(22, 128, 574, 316)) << "inactive, and stretched all the same";
    // In units from the panel's top right corner: (480 - 580) / 2 and (370 - 420) / 2. The new
    // height does not change it.
    EXPECT_EQ(Box("Panel/Corner").AnchoredPosition(), (Vec2{-50, -25}));
}

TEST_F(CanvasTest, FollowsTheScreenAndItsSafeArea) {
    Element("Dialog").Add<SafeArea>();
    Element("Dialog").SetActive(true);
    // The last four numbers are the margins of the safe area: 30 pixels are lost at the top and 10
    // at the bottom.
    Game().GetHost().Display = {800, 600, 0, 30, 0, 10};
    Play(0.05);
    // The scale has dropped to one pixel per unit, so the margin is 10 and the height 200, where
    // they were 20 and 400.
    EXPECT_THAT(Box("Panel").ScreenRect(), Spans(10, 10, 790, 210));
    EXPECT_THAT(Box("Dialog").ScreenRect(), Spans(0, 10, 800, 570));
}

TEST_F(CanvasTest, ACloneKeepsItsAnchorsAndAMovedElementItsPlace) {
    Box("Panel/Corner").SetAnchoredPosition({-40, -20});
    SceneObject& window = Element("Dialog/Window");
    // Corner hangs from its parent's top right, which for the window is 400, 700. Its 40 and 20
    // units are 80 and 40 pixels, which gives 320, 660.
    EXPECT_THAT(RectTransform::Of(Element("Panel/Corner").Clone(&window)).ScreenRect(), Spans(320, 660, 400, 700));
    // Inset is stretched, four units narrower and six lower than its parent, and the window is 100
    // by 100.
    EXPECT_EQ(RectTransform::Of(Element("Panel/Inset").Clone(&window)).Size(), (Vec2{96, 94}));

    RectTransform& half = Box("Panel/Half");
    // Keeping the world placement leaves the rectangle where it was, and the next check compares
    // the very same numbers.
    half.Owner().SetParent(&window, Keep::WorldPlacement);
    EXPECT_THAT(half.ScreenRect(), Spans(300, 20, 580, 420));
    Box("Panel").SetHeight(50);
    // The window grows by 20 pixels on each side. Half is anchored from its parent's middle to the
    // right edge, so just its right side moves, from 580 to 600.
    Box("Dialog/Window").SetWidth(120);
    EXPECT_THAT(half.ScreenRect(), Spans(300, 20, 600, 420)) << "it follows its new parent alone";
}

TEST_F(CanvasTest, NestedLayoutsSkipInactiveChildrenAndFitThem) {
    // In the stack's own units, downwards from its top: 70 for the grid, and 12 for First and the
    // gap after it.
    EXPECT_THAT(Box("Stack").Box(), Spans(-50, -82, 50, 0));
    EXPECT_THAT(Box("Stack/Grid/Cell4").ScreenRect(), Spans(210, 446, 270, 506));

    Element("Stack/Grid/Cell1").SetActive(false);
    // An index below zero puts it at the front, so Cell4 now leads the top row.
    Element("Stack/Grid/Cell4").SetSiblingIndex(-5);
    Element("Stack/First").Destroy();
    Frame();
    // Three cells fit in one row, so the grid is a row of 30 units shorter, and the 12 of First
    // are gone: 82 - 30 - 12 = 40.
    EXPECT_THAT(Box("Stack").Box(), Spans(-50, -40, 50, 0));
    EXPECT_THAT(Box("Stack/Grid/Cell4").ScreenRect(), Spans(210, 530, 270, 590));

    // The cell comes back while the stack is inactive, so the layout has to catch up when it is
    // shown again. Four cells need the second row, hence 70.
    Element("Stack").SetActive(false);
    Element("Stack/Grid/Cell1").SetActive(true);
    Element("Stack").SetActive(true);
    Frame();
    EXPECT_EQ(Box("Stack").Height(), 70) << "what changed while it was hidden";
}

TEST_F(CanvasTest, AButtonIsClickedByAPressAndReleaseOnItWhileItIsInteractable) {
    const Vec2 buy = Middle("Panel/Buy");
    Tap(buy);
    // Released 200 pixels above the button, so it is no click.
    Pointer::Current().Up(Pull(buy, {0, 100}, 2));
    Pointer::Current().Down(buy);
    // After a cancel the release that follows belongs to no press.
    Pointer::Current().Cancel();
    Pointer::Current().Up(buy);
    Frame();
    EXPECT_EQ(Box("Panel/Buy").Shade, Color{}) << "it no longer looks pressed";

    Find<Button>("Canvas/Panel/Buy").SetInteractable(false);
    Tap(buy);
    // A button that cannot be used has a shade of its own, which sets it apart from one at rest.
    EXPECT_NE(Box("Panel/Buy").Shade, Color{});
    // Of the four presses just the first one counted.
    EXPECT_THAT(shop->Chosen, ElementsAre(7));
}

TEST_F(CanvasTest, AFailingActionEndsItsOwnPressAlone) {
    shop->IsBroken = true;
    // No frame runs between this press and the tap on Music, so the toggle has to work although
    // the action before it threw.
    Pointer::Current().Down(Middle("Panel/Buy"));
    Pointer::Current().Up(Middle("Panel/Buy"));
    Tap(Middle("Panel/Music"));
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("out of stock")));
    EXPECT_TRUE(Find<Toggle>("Canvas/Panel/Music").IsOn());
}

TEST_F(CanvasTest, BindingsAreCheckedAndFollowAClone) {
    ContentReader reader(Assets::Current(), &Element("Panel"));
    // An unknown action, a missing number, a word for a number, a number too large for an int, and
    // a number for an action that takes none are among the faults. Each has to surface when the
    // binding is resolved.
    for (const char* faulty : {"Sell", "Choose", "Choose(many)", "Choose(5000000000)", "Close(1)", "Buy:Close"}) {
        Binding binding;
        binding.ReadShorthand(faulty, reader);
        EXPECT_THROW(binding.Resolve(Element("Panel")), ContentError) << faulty;
    }
    ContentCheck check;
    Find<Button>("Canvas/Panel/Tiny").Check(check);
    // The panel itself offers nothing, as the Shop sits on the canvas above it. The problem names
    // both the place and the action.
    EXPECT_THAT(check.Problems, ElementsAre(HasSubstr("Canvas/Panel offers the action \"Close\"")));

    // The clone lies exactly over the panel it was made from, so the taps below, aimed at the old
    // buttons, land on the new ones. Tiny closes, which is noted as -1, and Buy chooses 7, both in
    // the clone's own Shop.
    Shop& own = Element("Panel").Clone(&shop->Owner()).Add<Shop>();
    Tap(Middle("Panel/Tiny"));
    Tap(Middle("Panel/Buy"));
    EXPECT_THAT(own.Chosen, ElementsAre(-1, 7));
    EXPECT_THAT(shop->Chosen, IsEmpty());
}

TEST_F(CanvasTest, ATouchAreaReachesBeyondThePictureButNotOverANeighbourOrThroughADialog) {
    const Vec2 tiny = Middle("Panel/Tiny");
    // Outside the small picture but within the reach of its touch area, whereas 50 pixels to the
    // side is already the panel.
    EXPECT_EQ(HitTest(tiny + Vec2{30, 30}), &Element("Panel/Tiny"));
    EXPECT_EQ(HitTest(tiny + Vec2{50, 0}), &Element("Panel"));
    // The reach ends where a neighbour begins: Buy gets the touches on its own picture.
    EXPECT_EQ(HitTest(tiny - Vec2{20, 0}), &Element("Panel/Buy"));
    Element("Dialog").SetActive(true);
    EXPECT_EQ(HitTest(tiny + Vec2{30, 30}), &Element("Dialog"));

    Element("Dialog").Add<CanvasGroup>().RaycastTarget = false;
    // Scaled to nothing, the panel covers no point, not even its own position. The dialog has just
    // been made open to touches, so nothing is left to hit.
    Element("Panel").SetLocalScale({0, 0});
    EXPECT_EQ(HitTest(Element("Panel").Position()), nullptr);
}

TEST_F(CanvasTest, AToggleReportsChangesByThePlayerAndByCode) {
    Toggle& toggle = Find<Toggle>("Canvas/Panel/Music");
    std::vector<int> changes;
    toggle.OnValueChanged.Add(toggle, [&](bool on) { changes.push_back(on); });
    Tap(Middle("Panel/Music"));
    EXPECT_TRUE(Element("Panel/Music/Tick").IsActive());
    // The tap has already switched it on, so this sets what is there and reports nothing. The
    // changes are therefore 1 and 0, not 1, 1 and 0.
    toggle.SetOn(true);
    toggle.SetOn(false);
    EXPECT_FALSE(Element("Panel/Music/Tick").IsActive());
    EXPECT_THAT(changes, ElementsAre(1, 0));
}

TEST_F(CanvasTest, EventsGoToTheNearestHandlerAndADragAlwaysEnds) {
    Element("Dialog").SetActive(true);
    Listener& outer = Element("Dialog").Add<Listener>();
    // The window has no handler yet, so the tap climbs to the one on the dialog.
    Tap(Middle("Dialog/Window"));
    Listener& inner = Element("Dialog/Window").Add<Listener>();
    const Vec2 finger = Pull(Middle("Dialog/Window"), {10, 4}, 3);
    EXPECT_EQ(inner.LastDrag.Position, finger);
    EXPECT_EQ(inner.LastDrag.Delta, (Vec2{10, 4}));
    // Hidden in the middle of a drag. The listener still gets its "end", and the release
    // afterwards gives no click.
    Element("Dialog").SetActive(false);
    Pointer::Current().Up(finger);
    Frame();
    EXPECT_THAT(outer.Heard, ElementsAre("down", "click"));
    EXPECT_THAT(inner.Heard, ElementsAre("down", "begin", "end"));

    Element("Scroll/Rows/Row2").Add<Listener>().TakesDrags = false;
    Pull(Middle("Scroll/Rows/Row2"), {0, 20}, 2);
    // Two steps of 20 pixels are 20 units.
    EXPECT_NEAR(Scroll().Offset(), 20, 0.01) << "the list takes a drag that its row does not";
    // The list goes while it is being dragged, and the release must not reach for it.
    Element("Scroll").Destroy();
    Frame();
    Pointer::Current().Up({0, 0});
    Frame();
}

TEST_F(CanvasTest, ADragCanCarryAnElementToAnotherParentAndBack) {
    // The first child of Buy is its caption, which the drag lifts out and puts under the canvas.
    Element("Panel/Buy").Add<Carrier>();
    const Vec2 size = Box("Panel/Buy/Caption").Size();
    // Five steps of 6 and 8 make 50 pixels.
    const Vec2 finger = Pull(Middle("Panel/Buy"), {6, 8}, 5);
    EXPECT_EQ(Stage().Find("Canvas/Panel/Buy/Caption"), nullptr);
    EXPECT_EQ(Element("Caption").Position(), finger);
    // The size has to survive both changes of parent, which is why it is compared in the air and
    // again after the drop.
    EXPECT_EQ(Box("Caption").Size(), size);
    Pointer::Current().Up(finger);
    Frame();
    EXPECT_EQ(Box("Panel/Buy/Caption").Size(), size);
    // The press ended on a drag, so Buy is not clicked although the finger went down on it.
    EXPECT_THAT(shop->Chosen, IsEmpty());
}

TEST_F(CanvasTest, ADragScrollsAndCoastsWithoutClicking) {
    // The game's time stands still, and the list has to coast all the same.
    Game().TimeScale = 0;
    Pointer::Current().Up(Pull(Middle("Scroll/Rows/Row4"), {0, 20}, 10));
    // 200 pixels of finger are 100 units of list.
    EXPECT_NEAR(Scroll().Offset(), 100, 0.01);
    Play(0.2);
    const float coasted = Scroll().Offset();
    EXPECT_GT(coasted, 150);
    // The touch that stops the list is used up by that and does not click the row under it.
    Tap(Middle("Scroll"));
    Play(1);
    EXPECT_EQ(Scroll().Offset(), coasted) << "a touch stops it";
    EXPECT_THAT(shop->Chosen, IsEmpty());

    Scroll().ScrollToTop();
    // 45 pixels sideways and 6 upwards: far enough for a drag, but not in the direction in which
    // the list scrolls.
    Pointer::Current().Up(Pull(Middle("Scroll/Rows/Row2"), {15, 2}, 3));
    Frame();
    EXPECT_THAT(shop->Chosen, ElementsAre(2)) << "a thumb that slips sideways still clicks";

    const Vec2 finger = Pull(Middle("Scroll"), {0, 20}, 5);
    // Rests for longer than the list remembers the finger's speed, so it stays at the 50 units to
    // which it was dragged.
    Play(0.3);
    Pointer::Current().Up(finger);
    Play(1);
    EXPECT_NEAR(Scroll().Offset(), 50, 0.01) << "a finger that rested before it lifted";
}

TEST_F(CanvasTest, AScrollViewAlwaysComesToRestWithinItsEnds) {
    Pointer::Current().Up(Pull(Middle("Scroll"), {0, -40}, 10));
    // The finger went 200 units past the top. The list follows it only part of the way, and then
    // springs back to 0.
    EXPECT_THAT(Scroll().Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-110)));
    Play(1);
    EXPECT_EQ(Scroll().Offset(), 0);

    Scroll().ScrollTo(1600);
    // 240 pixels bring the list to 1720, and the speed left over carries it to the end at 1800.
    Pointer::Current().Up(Pull(Middle("Scroll"), {0, 80}, 3));
    // Long frames, as when the game stalls, must not throw the list past its end or leave it
    // short.
    for (int stall = 0; stall < 6; ++stall)
        Frame(0.3);
    EXPECT_EQ(Scroll().Offset(), 1800);

    Pointer::Current().Wheel(Middle("Scroll"), 2);
    Play(1);
    // Two steps of the wheel scroll back by 48 units each.
    EXPECT_NEAR(Scroll().Offset(), 1800 - 96, 0.1);

    // A row is 50 units high and the view 200. The six rows left make 300, so the furthest offset
    // is 100, and the list has to come back to it.
    for (int row = 7; row <= 40; ++row)
        Element("Scroll/Rows/Row" + std::to_string(row)).SetActive(false);
    Frame();
    EXPECT_EQ(Scroll().Offset(), 100);
    Element("Scroll/Rows").SetLocalPosition({0, 0});
    Frame();
    EXPECT_EQ(Scroll().Offset(), 0);
}

TEST_F(CanvasTest, RowsOutOfViewAreNeitherDrawnNorHit) {
    // Hidden so that its own pictures and letters do not enter the count.
    Element("Panel").SetActive(false);
    DrawList list;
    DrawFrame(list);
    // A letter is drawn with four vertices. The space in "Row 1" draws nothing, which leaves four
    // letters a row.
    EXPECT_EQ(Count(list.Vertices()), 4 * 4 * 4) << "four rows of four letters";
    EXPECT_EQ(HitTest(Middle("Scroll/Rows/Row5")), nullptr);

    // Half a row, so that a row lies across each edge of the view. The lower edge is at 800
    // pixels, and letters beyond it have to be cut off there.
    Scroll().ScrollTo(25);
    DrawFrame(list);
    for (const DrawList::Vertex& vertex : list.Vertices())
        ASSERT_GE(vertex.Position.Y, 800);
}

TEST_F(CanvasTest, ToolsCanReadTheScreenAndReachARow) {
    EXPECT_EQ(Shown("Buy now")->What, ShownElement::Kind::Button);
    EXPECT_FALSE(Shown("Buy now")->IsCovered);
    // A row that is scrolled away is still listed, with nothing of it in view.
    EXPECT_TRUE(Shown("Row 30")->InView.IsEmpty());

    SceneObject& row = *Shown("Row 30")->Object;
    EXPECT_FALSE(PointToPress(row));
    // There is no point to press until the row has been scrolled in, so a tool has to do this
    // first.
    ScrollIntoView(row);
    Tap(PointToPress(row).value());
    EXPECT_THAT(shop->Chosen, ElementsAre(30));

    Element("Dialog").SetActive(true);
    // The row is in view, but the dialog lies over it. Covered elements stay listed and are marked
    // as such.
    EXPECT_FALSE(PointToPress(row));
    EXPECT_TRUE(Shown("Buy now")->IsCovered);
    EXPECT_TRUE(Shown("Row 1")->IsCovered);
    // What is fully transparent cannot be seen, so it drops out of the list altogether.
    Element("Panel").Add<CanvasGroup>().Alpha = 0;
    EXPECT_FALSE(Shown("Buy now"));
}

// A picture that hears clicks, such as an icon that opens a detail, is there to be pressed as a button is; one that
// does nothing on a click is listed as not interactable, and a plain picture is not listed at all.
TEST_F(CanvasTest, ToolsSeeAPictureThatTakesClicksAsPressable) {
    Element("Panel/Half").Add<Image>().IsSolid = true;
    EXPECT_FALSE(ShownAt("Panel/Half"));
    Listener& icon = Element("Panel/Half").Add<Listener>();
    // A picture has no text itself, so it goes by the label below it, with the markup taken out.
    Element("Panel/Half").AddChild("Count").Add<Label>().SetText("<b>12</b>");
    const std::optional<ShownElement> shown = ShownAt("Panel/Half");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->What, ShownElement::Kind::Picture);
    // Not a control such as a button or a toggle, and yet it can be pressed.
    EXPECT_FALSE(shown->IsControl());
    EXPECT_EQ(shown->Text, "12") << "its caption";
    EXPECT_TRUE(shown->IsInteractable);
    EXPECT_FALSE(shown->IsCovered);

    Tap(PointToPress(*shown->Object).value());
    EXPECT_THAT(icon.Heard, ElementsAre("down", "click"));
    // TakesClicks now says no: the picture stays listed, but no longer as something to press.
    icon.Clickable = false;
    EXPECT_FALSE(ShownAt("Panel/Half")->IsInteractable);
    EXPECT_EQ(ShownAt("Panel/Buy")->What, ShownElement::Kind::Button) << "a control stays a control";
}

} // namespace
} // namespace Ravelnor
