/*
 * Loads one scene at a fixed display size and checks which view counts as the one in front and
 * which label faults the layout report gives. Views are opened one over another and hidden again,
 * and the front view or the report text is compared along the way. Each step builds on what the
 * step before left on the screen, so their order matters.
 */
#include "framework/ui/ScreenLayout.h"

#include "framework/ui/UIAnimator.h"
#include "framework/ui/UIComponents.h"
#include "framework/ui/UIView.h"
#include "support/GameTest.h"

namespace Ravelnor::UI {
namespace {

/// The LayoutViews scene: a main view and a bar shown, an overlay and a dialog that the tests open.
class ScreenLayoutTest : public GameTest {
protected:
    void SetUp() override {
        RegisterUIComponents();
        Game().GetHost().Display = {600, 1200};
        Stage().Load("LayoutViews");
        for (const char* name : {"Main", "Bar"})
            view(name).Show();
        for (const char* name : {"Overlay", "Dialog"})
            view(name).Owner().SetActive(false);
        Frame();
    }

    UIView& view(const std::string& name) { return Find<UIView>("Canvas/" + name); }
    SceneObject& object(const std::string& name) {
        return Require(Stage().Find("Canvas/" + name, Search::IncludeInactive));
    }
    void open(const std::string& name) {
        view(name).Owner().SetActive(true);
        view(name).Show();
        Frame();
    }

    // Each expected fault ends in a newline, so a report of two faults is just the two texts
    // joined, with the bar's fault first.
    static constexpr std::string_view BarFault =
        "Canvas/Bar/Gold: label \"A bar with far too many words\" is cut off: it does not fit its rectangle even at "
        "size 8.5\n";
    static constexpr std::string_view OverlayFault =
        "Canvas/Overlay/Second: label \"Gems\" overlaps label \"Gold\" of Canvas/Overlay/First\n";
};

TEST_F(ScreenLayoutTest, ChecksTheViewInFrontAndTheBarsOnlyOnTheWholeScreen) {
    EXPECT_EQ(TopmostView(), &object("Main")) << "the bar is drawn later, but it is a bar";
    // Without a scope the report leaves out the bar, so it is empty here although the bar's label
    // is cut off all the while.
    EXPECT_EQ(LayoutReport(), "");
    EXPECT_EQ(LayoutReport(LayoutScope::WholeScreen), BarFault);

    open("Overlay");
    EXPECT_EQ(TopmostView(), &object("Overlay"));
    EXPECT_EQ(LayoutReport(), OverlayFault);
    EXPECT_EQ(LayoutReport(LayoutScope::WholeScreen), std::string(BarFault) + std::string(OverlayFault))
        << "the main view is covered by the overlay";

    open("Dialog");
    EXPECT_EQ(TopmostView(), &object("Dialog"));
    EXPECT_EQ(LayoutReport(LayoutScope::WholeScreen), "") << "all else is behind the dialog's backdrop";

    // Hide and a single frame are enough for the dialog to stop counting as the view in front.
    view("Dialog").Hide(0);
    Frame();
    EXPECT_EQ(TopmostView(), &object("Overlay"));
}

TEST_F(ScreenLayoutTest, TakesADialogThatIsNoViewByItsBackdrop) {
    object("Popup").SetActive(true);
    open("Dialog");
    EXPECT_EQ(TopmostView(), &object("Popup")) << "its dim holds nothing, so the popup that holds it is meant";

    object("Popup").SetActive(false);
    view("Main").Hide(0);
    view("Dialog").Hide(0);
    Frame();
    EXPECT_EQ(TopmostView(), nullptr);
    EXPECT_EQ(LayoutReport(), BarFault) << "with no view in front, the whole screen is checked";
}

} // namespace
} // namespace Ravelnor::UI
