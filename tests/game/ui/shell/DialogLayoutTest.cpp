/*
 * Shows the shell's dialogs on three canvas shapes and checks that their contents fit. For each
 * shape a scene is built at that size; a test then opens a dialog, plays its animations out and
 * measures the elements where they came to rest. Measuring earlier would catch boxes still on the
 * move. The tips, post reset, settings and rating dialogs must be readable whole, while the
 * guardian dialog goes through the layout check.
 */
#include "DialogScene.h"

#include "engine/canvas/Inspection.h"
#include "engine/canvas/LayoutCheck.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/RatingManager.h"
#include "game/ui/shell/dialogs/UIModalGuardianView.h"
#include "game/ui/shell/dialogs/UIModalPostResetView.h"
#include "game/ui/shell/dialogs/UIModalSettingsView.h"
#include "game/ui/shell/dialogs/UIModalTipsView.h"
#include "game/ui/shell/dialogs/UIRateAppView.h"

namespace Ravelnor::CurrentGame {
namespace {

struct Shape {
    const char* Name;
    Screen Display;
};

// The common phone they are drawn for, the narrowest canvas of a tall phone, and a desktop window.
const Shape Shapes[] = {{"Phone916", {540, 960}}, {"Phone1839", {540, 1170}}, {"Window169", {960, 540}}};

class DialogLayoutTest : public DialogScene, public testing::WithParamInterface<Shape> {
protected:
    // The display has to reach the scene's constructor, so every box is laid out for the shape
    // before a test body runs.
    DialogLayoutTest() : DialogScene(GetParam().Display) {}
};

TEST_P(DialogLayoutTest, EveryTipFitsItsWindow) {
    UIModalTipsView& tips = *hub().TipsView();
    for (int type = 1; type <= 11; ++type) {
        if (type == static_cast<int>(ShowTipType::Boosts) || type == static_cast<int>(ShowTipType::EnemyInfo))
            continue;
        // The dialog is not hidden between tips, so each tip also has to fit after the contents of
        // the one before it.
        tips.ShowTip(static_cast<ShowTipType>(type));
        Play(AnimationsDone);
        ExpectReadable("Tips", "tip " + std::to_string(type));
    }
}

TEST_P(DialogLayoutTest, TheOtherDialogsFitInBothTheirStates) {
    UIModalPostResetView& postReset = *hub().PostResetView();
    postReset.ShardsGained = 123456789;
    ShowAndSettle(postReset);
    ExpectReadable("Post Reset", "shards");
    // Filled before the press, so that ranking up has a balance to draw on and the dialog reaches
    // its second state.
    director().Balance(StatCode::ExtraCurrency1).SetValue(5e6, false, false);
    postReset.ClickBtnRankAll();
    Play(AnimationsDone);
    ExpectReadable("Post Reset", "power");
    // Closed before the next dialog opens: ExpectReadable fails on a control that something else
    // covers.
    postReset.Hide(0);

    ShowAndSettle(*hub().SettingsView());
    ExpectReadable("Settings", "settings");
    hub().SettingsView()->Hide(0);

    ShowAndSettle(*hub().RateAppView());
    ExpectReadable("Rate", "rating");
    hub().RateAppView()->Hide(0);

    UIModalGuardianView& guardian = *hub().GuardianView();
    guardian.ShowGuardian(*director().Guardians.front(), true, -1);
    Play(AnimationsDone);
    ExpectNoFaults("Guardian", "guardian info");
    // The dialog stays open here, so the second page is laid out in a window that already showed
    // the first.
    guardian.btnClickGuardianViewType(static_cast<int>(GuardianViewType::Ascension));
    Play(AnimationsDone);
    ExpectNoFaults("Guardian", "guardian ascensions");
}

// The shape's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, DialogLayoutTest, testing::ValuesIn(Shapes),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Ravelnor::CurrentGame
