/*
 * Builds the shell at many screen shapes and compares sizes, places and visibility with tables of
 * expected values. Some checks read boxes in canvas units, as the layout sets them; others use
 * ScreenRect, in pixels, to see whether things stay on the screen and clear of each other. One
 * fixture takes the shape alone, the other adds the platform, because the stage bar's place
 * depends on both. In both kinds of box Y grows upwards, so Max.Y is the top edge.
 */
#include "ShellScene.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/HitTest.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Camera.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/ui/UIView.h"
#include "game/battle/party/BattleSlot.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/ui/heroes/UIHeroInfoView.h"
#include "game/ui/heroes/UIRageBarView.h"
#include "game/ui/shell/MainView.h"
#include "game/ui/shell/bars/UICurrencyBarView.h"
#include "game/ui/shell/bars/UIMainOptionsView.h"
#include "game/ui/shell/bars/UIStageView.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {
namespace {

using Utilities::ScreenUtility::AspectRatio;

// One screen and the layout expected on it. The values are stated, not computed from the display,
// so a change in the layout rules has to be repeated here.
struct Shape {
    const char* Name;
    Screen Display;
    // The class that the hub must report. Unknown is a valid result, and such a screen still gets
    // a complete layout.
    AspectRatio Class;
    bool Landscape;
    float Scale;       ///< of the main container, 1 where it keeps its own
    float Height;      ///< of the main container
    float ButtonWidth; ///< of the portrait main options; 0 in landscape
    float FrameHeight; ///< of the heroes view's frame
    float DetailList;  ///< the height of the hero detail's list
    bool Flourishes;
};

/// A row for each row of the table of shapes, and the two orientations of a window.
const Shape Shapes[] = {
    {"Phone916", {540, 960}, AspectRatio::Ratio_9_16, false, 1, 240, 56.2f, 240, 126, false},
    {"Phone1016", {600, 960}, AspectRatio::Ratio_10_16, false, 1, 240, 62.5f, 240, 126, false},
    {"Phone75128", {562, 960}, AspectRatio::Ratio_75_128, false, 1, 240, 58.5f, 240, 126, false},
    {"PhoneOfNoClass", {640, 900}, AspectRatio::Unknown, false, 1, 240, 56.4f, 240, 126, false},
    {"Phone1839", {540, 1170}, AspectRatio::Ratio_18_39, false, 0.82f, 280, 46.1f, 282, 152, false},
    {"Phone1837", {540, 1110}, AspectRatio::Ratio_18_37, false, 0.86f, 280, 48.6f, 272, 146, false},
    {"Phone918", {540, 1080}, AspectRatio::Ratio_9_18, false, 0.86f, 280, 50, 272, 146, false},
    {"Tablet34", {720, 960}, AspectRatio::Ratio_3_4, false, 1, 240, 75, 240, 126, true},
    // Narrower than their shapes' widths allow: the six share the 311.5 and 295.4 units of the screen.
    {"Phone919", {540, 1040}, AspectRatio::Ratio_9_19, false, 0.94f, 255, 311.538f / 6, 240, 126, false},
    {"NarrowPhone", {540, 1097}, AspectRatio::Narrow, false, 0.96f, 240, 295.351f / 6, 240, 126, false},
    {"Window43", {960, 720}, AspectRatio::Ratio_4_3, true, 0.93f, 480, 0, 480, 355, false},
    {"Window169", {960, 540}, AspectRatio::Unknown, true, 0.93f, 480, 0, 480, 355, false},
};

class LayoutTest : public ShellScene, public testing::WithParamInterface<Shape> {
protected:
    LayoutTest() : ShellScene(GetParam().Display) {}

    // Inactive objects are searched too, because in either orientation one of the two panels is
    // switched off.
    RectTransform& rect(std::string_view path) {
        return RectTransform::Of(Require(Stage().Find(path, Search::IncludeInactive)));
    }
};

TEST_P(LayoutTest, SizesAndPlacesTheScreensForTheShape) {
    const Shape& shape = GetParam();
    EXPECT_EQ(hub().AspectRatio(), shape.Class);
    EXPECT_EQ(hub().IsLandscape(), shape.Landscape);
    // Exactly one of the two panels is active, depending on the orientation.
    EXPECT_EQ(rect("Interface/Panel Left").Owner().IsActiveSelf(), shape.Landscape);
    EXPECT_EQ(rect("Interface/Panel Bottom").Owner().IsActiveSelf(), !shape.Landscape);

    // In landscape the container lies inside the left panel, so its path differs.
    RectTransform& container =
        rect(shape.Landscape ? "Interface/Panel Left/Main Container" : "Interface/Main Container");
    EXPECT_FLOAT_EQ(container.Height(), shape.Height);
    // Scale and height are separate: at 540 by 1170 the container is 280 high at a scale of 0.82,
    // so it takes up 229.6 units of its parent.
    EXPECT_FLOAT_EQ(container.Owner().LocalScale().X, shape.Scale);
    if (!shape.Landscape) {
        // In portrait the place is the same for every shape; only the size and the scale vary.
        EXPECT_EQ(container.AnchoredPosition(), (Vec2{0.45f, 280}));
    }

    SceneObject& frame = *hub().HeroView()->Owner().Find("Container");
    EXPECT_FLOAT_EQ(RectTransform::Of(frame).Height(), shape.FrameHeight);
    EXPECT_FLOAT_EQ(RectTransform::Of(*hub().HeroInfoView()->Owner().Find("Container/Scroll")).Height(),
                    shape.DetailList);

    // The frame stays on screen, and clear of the stage bar above and of the main options below.
    const Rect onScreen = RectTransform::Of(frame).ScreenRect();
    // The top of the highest button counts, so the frame has to clear both rows. The value is in
    // pixels, like the frame's box.
    float optionsTop = 0; ///< landscape stacks them in two rows
    for (const Ref<Button>& button : hub().MainOptionsView()->ButtonsOnScreen())
        optionsTop = std::max(optionsTop, RectTransform::Of(button->Owner()).ScreenRect().Max.Y);
    const Rect stageBar = RectTransform::Of(hub().StageView()->Owner()).ScreenRect();
    // Half a pixel is allowed for rounding, here and in the checks below.
    EXPECT_LE(onScreen.Max.Y, stageBar.Min.Y + 0.5f);
    EXPECT_GE(onScreen.Min.X, -0.5f);
    EXPECT_GE(onScreen.Min.Y, optionsTop - 0.5f) << "the frame covers the main options";
    // For the 960 by 540 window the gap may be 0.02 * 540 = 10.8 pixels.
    if (shape.Landscape) {
        // The left panel has no empty band between the frame and the options below it: at most 2% of the height.
        EXPECT_LE(onScreen.Min.Y - optionsTop, 0.02f * static_cast<float>(shape.Display.Height))
            << "an empty band above the main options";
    }

    if (!shape.Landscape) {
        const std::vector<Ref<Button>> buttons = hub().MainOptionsView()->ButtonsOnScreen();
        // Places are measured from the first button, so the check does not depend on where the row
        // starts.
        const float firstX = buttons.front()->Owner().LocalPosition().X;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // The six widths together must not exceed the canvas, which is 600 units high in
            // portrait. At 540 by 1040 it is 540 / 1040 * 600 = 311.5 wide, which gives 51.9 for
            // each button; at 540 by 960 it is 337.5 wide, and six times 56.2 is 337.2.
            EXPECT_NEAR(RectTransform::Of(buttons[i]->Owner()).Width(), shape.ButtonWidth, 1e-3f) << i;
            // The buttons stand edge to edge: with a width of 50, the third lies 100 to the right
            // of the first.
            EXPECT_NEAR(buttons[i]->Owner().LocalPosition().X, firstX + static_cast<float>(i) * shape.ButtonWidth,
                        1e-3f)
                << i;
        }
        // The last button reaches furthest to the right, so if it fits, the row does not run off
        // that side.
        const Rect store = RectTransform::Of(buttons.back()->Owner()).ScreenRect();
        EXPECT_LE(store.Max.X, static_cast<float>(shape.Display.Width) + 0.5f) << "the store button leaves the screen";
    }
    // In portrait the currency bar takes the container's scale; in landscape it keeps 1 although
    // the container is at 0.93.
    EXPECT_EQ(hub().CurrencyBarView()->Owner().LocalScale().X, shape.Landscape || shape.Scale == 1 ? 1 : shape.Scale);
    EXPECT_EQ(rect("Interface/Flourishes/Left").Owner().IsActiveSelf(), shape.Flourishes);

    // The store offers the boosts made for this orientation.
    const std::string_view other = shape.Landscape ? "mobile" : "desktop";
    for (const Ref<Leveler>& boost : hub().BoostsForPlatform()) {
        std::string name = boost->Owner().Name;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_EQ(name.find(other), std::string::npos) << boost->Owner().Name;
    }
    // At least one boost must have been left out; otherwise the loop above could pass on content
    // with nothing to filter.
    EXPECT_LT(hub().BoostsForPlatform().size(), director().Boosts.size());
}

TEST_P(LayoutTest, TheStageBarsButtonsStayOnScreen) {
    const Screen& display = GetParam().Display;
    const UIStageView& bar = *hub().StageView();
    for (const Ref<Button>& button : {bar.BtnSettings, bar.BtnChests}) {
        const Rect box = RectTransform::Of(button->Owner()).ScreenRect();
        EXPECT_GE(box.Min.X, 0) << button->Owner().Name;
        EXPECT_LE(box.Max.X, static_cast<float>(display.Width)) << button->Owner().Name;
    }
    if (GetParam().Landscape) {
        const Rect panel = RectTransform::Of(Require(Stage().Find("Interface/Panel Left"))).ScreenRect();
        // In landscape the button must begin to the right of the left panel's edge, not merely be
        // on the screen.
        EXPECT_GE(RectTransform::Of(bar.BtnSettings->Owner()).ScreenRect().Min.X, panel.Max.X)
            << "the settings button sits over the battlefield";
    }
}

TEST_P(LayoutTest, AFullPartyAndEveryEnemyPlaceStandInViewAndClearOfTheInterface) {
    // A unit as drawn: its feet on the marker, its body and energy bar above, in world units.
    constexpr float HalfWidth = 0.3f;
    constexpr float Height = 1.0f;
    const Screen& display = GetParam().Display;
    const Camera& camera = Require(Camera::Main());
    // The boxes that no unit may touch, in pixels, so that they can be compared with the projected
    // units.
    std::vector<std::pair<const char*, Rect>> interface {
        {"rage bar", RectTransform::Of(hub().RageBarView()->Owner()).ScreenRect()},
            {"currency bar", RectTransform::Of(hub().CurrencyBarView()->Owner()).ScreenRect()},
    };
    interface.emplace_back(
        GetParam().Landscape ? "left panel" : "bottom panel",
        RectTransform::Of(
            Require(Stage().Find(GetParam().Landscape ? "Interface/Panel Left" : "Interface/Panel Bottom/Underlay")))
            .ScreenRect());

    // The five places that a full party takes.
    const int heroSlots[] = {BattleSlot::HeroFrontCenterAdjacent, BattleSlot::HeroFrontCenter, BattleSlot::HeroBackTop,
                             BattleSlot::HeroBackCenter, BattleSlot::HeroBackBottom};
    std::vector<int> slots(std::begin(heroSlots), std::end(heroSlots));
    // Relies on the enemy slots being numbered without gaps from the first to the last named here.
    for (int slot = BattleSlot::EnemyFront1; slot <= BattleSlot::EnemyBackCenter; ++slot)
        slots.push_back(slot);
    for (const int slot : slots) {
        const std::string_view name = BattleSlot::GetBattleSlotName(slot);
        const Vec2 feet = RenderManager::Instance()->GetBattleSlotToBattlefieldPosition(slot);
        // Two opposite corners in world units are projected to pixels. Feet at (2, 1) give a box
        // from (1.7, 1) to (2.3, 2) before the projection.
        const Vec2 low = camera.WorldToScreen(feet + Vec2{-HalfWidth, 0});
        const Vec2 high = camera.WorldToScreen(feet + Vec2{HalfWidth, Height});
        const Rect unit{low, high};
        EXPECT_GE(unit.Min.X, 0) << name;
        EXPECT_LE(unit.Max.X, static_cast<float>(display.Width)) << name;
        EXPECT_LE(unit.Max.Y, static_cast<float>(display.Height)) << name;
        for (const auto& [part, box] : interface)
            EXPECT_TRUE(unit.Intersection(box).IsEmpty()) << name << " stands behind the " << part;
    }
}

TEST_P(LayoutTest, TheTutorialHandPointsAtThePortalButtonAndLetsItBePressed) {
    // The hand is looked up among inactive objects as well, since it may be switched off until it
    // is asked for.
    SceneObject& hand = Require(Stage().Find("Interface/Front/Hand", Search::IncludeInactive));
    const Ref<Button>& portal = hub().MainOptionsView()->BtnPortal;
    const Rect button = RectTransform::Of(portal->Owner()).ScreenRect();
    // Where the picture's finger ends, in shares of its size.
    const auto fingertip = [&] {
        // The shares count from the lower left corner: in a picture of 100 by 100 the finger ends
        // 38.6 to the right and 95.5 up. The hand's transform is read anew on each call, so the
        // result follows its movement.
        const Rect local = RectTransform::Of(hand).LocalRect();
        return hand.World().Point(local.Min + local.Size() * Vec2{0.386f, 0.955f});
    };

    director().ShowHand(HandSpot::PortalButton);
    ASSERT_TRUE(hand.IsActiveSelf());
    // Pixels for one unit of the hand, so the same distances hold on every screen size.
    const float unit = hand.Scale().X;
    // Read before any time is played, because the hand leaves this starting place at once.
    EXPECT_NEAR(hand.Position().X, button.Center().X + 68 * unit, 0.5f) << "it starts up and to the right";
    EXPECT_NEAR(hand.Position().Y, button.Center().Y + 20 * unit, 0.5f);

    Play(0.4f);
    EXPECT_NEAR(fingertip().X, button.Center().X, 1.5f * unit);
    EXPECT_NEAR(fingertip().Y, button.Center().Y, 1.5f * unit);
    // The hit may be a child of the button, such as its picture, so the search climbs through the
    // parents. If something else took the press, it runs out of parents, ends on null and the
    // check fails.
    const SceneObject* pressed = HitTest(button.Center());
    while (pressed && pressed != &portal->Owner())
        pressed = pressed->Parent();
    EXPECT_TRUE(pressed) << "the hand takes the press";

    hub().ShowMainView(MainView::Portal);
    // Opening the portal screen moves the tutorial on to its next spot.
    EXPECT_EQ(director().CurrentHandSpot(), HandSpot::EssenceUpgradesButton);
}

// A screen together with its platform, and how far the stage bar must move from the edges of the
// canvas.
struct StageBarShape {
    const char* Name;
    Screen Display;
    Utilities::GamePlatform Platform;
    float Drop;  ///< how far the bar's top moves down
    float Shift; ///< how far its left end moves right
};

// The drop needs both iOS and a tall screen: the same 540 by 1170 on Android gives 0, as does 540
// by 960 on iOS. The shift to the right applies to each landscape screen here, on either platform.
const StageBarShape StageBarShapes[] = {
    {"NotchedPhone", {540, 1170}, Utilities::GamePlatform::IOS, UIStageView::NotchDrop, 0},
    {"TallAndroid", {540, 1170}, Utilities::GamePlatform::Android, 0, 0},
    {"PlainPhone", {540, 960}, Utilities::GamePlatform::IOS, 0, 0},
    {"Window", {960, 540}, Utilities::GamePlatform::Android, 0, UIStageView::LandscapeShift},
    {"FullHd", {1920, 1080}, Utilities::GamePlatform::Android, 0, UIStageView::LandscapeShift},
    {"WidePhoneOnItsSide", {2340, 1080}, Utilities::GamePlatform::Android, 0, UIStageView::LandscapeShift},
    {"TabletOnItsSide", {2048, 1536}, Utilities::GamePlatform::IOS, 0, UIStageView::LandscapeShift},
};

class StageBarShapeTest : public ShellScene, public testing::WithParamInterface<StageBarShape> {
protected:
    StageBarShapeTest() : ShellScene(GetParam().Display, GetParam().Platform) {}
};

TEST_P(StageBarShapeTest, TheBarMovesOnceForTheScreensShape) {
    const StageBarShape& shape = GetParam();
    const UIStageView& bar = *hub().StageView();
    // The dialogs' layer fills the canvas beside the bar, and nothing moves it.
    const Rect whole = RectTransform::Of(Require(Stage().Find("Interface/Dialogs"))).Box();
    // Reads the bar's present box on each call, to be compared later with the copy taken first.
    const auto placed = [&] { return RectTransform::Of(bar.Owner()).Box(); };
    // Until the adjustment has run, the places measured below would mean nothing.
    ASSERT_TRUE(bar.AdjustedForNotch());
    const Rect once = placed();
    EXPECT_NEAR(whole.Max.Y - once.Max.Y, shape.Drop, 0.01f);
    EXPECT_NEAR(once.Min.X - whole.Min.X, shape.Shift, 0.01f);
    // The right end stays where it was, so the shift makes the bar shorter instead of pushing its
    // buttons off the screen.
    EXPECT_NEAR(once.Max.X, whole.Max.X, 0.01f);
    const Rect chests = RectTransform::Of(bar.BtnChests->Owner()).Box();
    EXPECT_LE(chests.Max.X, whole.Max.X) << "the chests button, the only way to the chests, stays on screen";
    EXPECT_GE(chests.Min.X, once.Min.X);
    // Many frames go by; if the adjustment were applied again in one of them, the bar would have
    // moved further.
    Play(1);
    EXPECT_EQ(placed().Min, once.Min);
    EXPECT_EQ(placed().Max, once.Max);
}

INSTANTIATE_TEST_SUITE_P(Shapes, StageBarShapeTest, testing::ValuesIn(StageBarShapes),
                         [](const testing::TestParamInfo<StageBarShape>& info) {
                             return std::string(info.param.Name);
                         });

// The prefix is the same as for the suite above, which is allowed because the fixtures differ.
INSTANTIATE_TEST_SUITE_P(Shapes, LayoutTest, testing::ValuesIn(Shapes),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Ravelnor::CurrentGame
