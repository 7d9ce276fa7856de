/*
 * Checks CheckLayout and FrontmostBackdrop against the Layouts scene, whose objects under Canvas
 * each hold one prepared layout. A test switches on the cases it needs through Case, runs the
 * check and compares the faults, as lines of text, with what it expects. Both functions look at
 * active objects, so which cases are on at that moment is part of each expectation.
 */
#include "engine/canvas/LayoutCheck.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Ravelnor {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// The cases of the Layouts scene, one at a time.
class LayoutCheckTest : public GameTest {
protected:
    void SetUp() override {
        // The display size is set before the scene loads and the frame runs, since the expected
        // faults include labels and buttons that are off a screen of just this size.
        Game().GetHost().Display = {600, 1200};
        Stage().Load("Layouts");
        Frame();
    }

    // Finds a case directly under Canvas and switches it on. The search includes inactive objects
    // because a case may be off when it is asked for. Calling it again for a case that is already
    // on simply returns the object, which the second test relies on.
    SceneObject& Case(std::string_view name) {
        SceneObject& object = Require(Stage().Find("Canvas/" + std::string(name), Search::IncludeInactive));
        object.SetActive(true);
        return object;
    }

    // Keeps the order of the faults, which the table below compares as well as their wording.
    static std::vector<std::string> Lines(const std::vector<LayoutFault>& faults) {
        std::vector<std::string> lines;
        for (const LayoutFault& fault : faults)
            lines.push_back(fault.Line());
        return lines;
    }
};

TEST_F(LayoutCheckTest, FailsEachFaultByItsPathAndPassesWhatOnlyLooksLikeOne) {
    // Each row gives the complete list of lines for one case, so an unexpected extra fault fails
    // the row too, and an empty list means that nothing may be reported. Under ButtonOut, the
    // fault of the button Away comes before that of its child Caption. The quoted text is
    // shortened when long: the 40 characters kept in Shrunk are followed by an ellipsis, while the
    // 31 of CutOff appear whole.
    const struct {
        std::string_view Case;
        std::vector<std::string> Faults;
    } cases[] = {
        {"Clean", {}},
        {"CutOff",
         {"Canvas/CutOff/Name: label \"A name far too long for its box\" is cut off: it does not fit its rectangle "
          "even at size 8.5"}},
        {"Shrunk",
         {"Canvas/Shrunk/Note: label \"A note that shrinks and shrinks until no…\" is drawn at 5.71 units, smaller "
          "than "
          "the legible 7"}},
        {"Scaled", {"Canvas/Scaled/Small/Words: label \"Half size\" is drawn at 6 units, smaller than the legible 7"}},
        {"Overlap", {"Canvas/Overlap/Second: label \"Gems\" overlaps label \"Gold\" of Canvas/Overlap/First"}},
        {"OffScreen", {"Canvas/OffScreen/Words: label \"Leaning out\" runs off the screen"}},
        {"ButtonOut",
         {"Canvas/ButtonOut/Edge: button is partly off the screen", "Canvas/ButtonOut/Away: button is off the screen",
          "Canvas/ButtonOut/Away/Caption: label \"Away\" is off the screen"}},
        {"Covered", {"Canvas/Covered/Buy: button is covered by Canvas/Covered/Lid, which takes a press on its middle"}},
        {"NoSprite", {"Canvas/NoSprite/Frame/Picture: image has no sprite, and draws nothing"}},
        {"UnderButton", {"Canvas/UnderButton/Row/HP: label \"6.79mm\" runs under button Canvas/UnderButton/Row/Buy"}},
        {"IntoIcon",
         {"Canvas/IntoIcon/Over/Amount: label \"123K\" runs over image Canvas/IntoIcon/Over/Icon",
          "Canvas/IntoIcon/Into/Amount: label \"123K\" runs into image Canvas/IntoIcon/Into/Icon"}},
        {"BareTitle", {"Canvas/BareTitle/Title: label \"STAGE 1200\" runs under button Canvas/BareTitle/Settings"}},
        {"OverOther",
         {"Canvas/OverOther/Row/Name: label \"A long name\" runs over image Canvas/OverOther/Row/Badge/Picture"}},
        {"Rounding", {"Canvas/Rounding/Panel/Words: label \"Gold\" runs under image Canvas/Rounding/Panel/Lid"}},
        {"NoGlyph", {"Canvas/NoGlyph/Words: label \"Gold 金\" has \"金\" (U+91D1), which its font lacks"}},
    };
    // No frame runs between switching a case on and checking it, so CheckLayout has to cope with
    // an object that has only just become active. Each case is switched off again before the next
    // one begins.
    for (const auto& each : cases) {
        SceneObject& object = Case(each.Case);
        EXPECT_THAT(Lines(CheckLayout(&object)), ElementsAreArray(each.Faults)) << each.Case;
        object.SetActive(false);
    }
}

TEST_F(LayoutCheckTest, ChecksOnlyWhatItIsGivenOrTheWholeScreen) {
    Case("Clean");
    Case("CutOff");
    // CutOff is active and faulty at this point, yet a check limited to Clean must not mention it.
    EXPECT_THAT(CheckLayout(&Case("Clean")), IsEmpty());
    const std::vector<std::string> all = Lines(CheckLayout());
    // The whole-screen check is matched by path prefixes rather than as an exact list, as both
    // cases are on together.
    EXPECT_THAT(all, testing::Contains(testing::StartsWith("Canvas/CutOff/Name: label")));
    EXPECT_THAT(all, testing::Not(testing::Contains(testing::StartsWith("Canvas/Clean/"))));
}

TEST_F(LayoutCheckTest, MeasuresEachTextByThePixelsOfItsOwnCanvas) {
    Case("Rounding");
    // This canvas stands outside Canvas, so Case, which puts "Canvas/" before the name, cannot
    // reach it.
    Require(Stage().Find("Coarse Canvas", Search::IncludeInactive)).SetActive(true);
    Frame();
    // The expected line is the one the table gives for Rounding alone: a second active canvas must
    // not change how the first is measured.
    EXPECT_THAT(
        Lines(CheckLayout()),
        testing::Contains("Canvas/Rounding/Panel/Words: label \"Gold\" runs under image Canvas/Rounding/Panel/Lid"));
}

TEST_F(LayoutCheckTest, PassesOverWhatIsScrolledAwayAndChecksItOnceItIsInView) {
    Case("Clean");
    ScrollView& list = Find<ScrollView>("Canvas/Clean/List");
    Label& words = Find<Label>("Canvas/Clean/List/Rows/Row6/Words");
    words.SetText("Row six, whose name is far too long");
    // Without wrapping the text stays on one line, which cannot fit the width of the row.
    words.Style.Wrap = false;
    EXPECT_THAT(CheckLayout(&list.Owner()), IsEmpty()) << "the row is out of view";
    // The label's fault exists from the SetText call on; only the scrolling brings it into the
    // report. No frame runs in between, so the check must see the new scroll position at once.
    list.ScrollIntoView(words.Transform());
    EXPECT_THAT(Lines(CheckLayout(&list.Owner())),
                ElementsAreArray({"Canvas/Clean/List/Rows/Row6/Words: label \"Row six, whose name is far too long\" is "
                                  "cut off: it does not fit its rectangle even at size 8.5"}));
}

TEST_F(LayoutCheckTest, FindsTheBackdropInFrontThatHasSomethingBehindIt) {
    // Neither case is on yet, so there is no backdrop to find.
    EXPECT_EQ(FrontmostBackdrop(), nullptr);
    SceneObject& covered = Case("Covered");
    SceneObject& backdrop = Case("Backdrop");
    EXPECT_EQ(FrontmostBackdrop(), &backdrop);
    // The backdrop itself stays active here. It stops being an answer because Covered was what lay
    // behind it.
    covered.SetActive(false);
    EXPECT_EQ(FrontmostBackdrop(), nullptr) << "nothing is drawn behind it";
}

} // namespace
} // namespace Ravelnor
