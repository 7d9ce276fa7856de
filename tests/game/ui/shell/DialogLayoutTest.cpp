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
    DialogLayoutTest() : DialogScene(GetParam().Display) {}

    /// Every label and control of the dialog can be read whole and pressed.
    void expectReadable(std::string_view dialog, std::string_view showing) {
        const std::string prefix = "Interface/Dialogs/" + std::string(dialog) + "/";
        int seen = 0;
        for (const ShownElement& element : ShownElements()) {
            if (!element.Object || element.Object->Path().find(prefix) == std::string::npos)
                continue;
            ++seen;
            const std::string what = std::string(showing) + ": " + element.Object->Path();
            EXPECT_FALSE(element.IsCutOff) << what << " \"" << element.Text << "\"";
            EXPECT_FALSE(element.LacksGlyph) << what;
            EXPECT_EQ(element.InView.Size(), element.Bounds.Size()) << what << " lies partly off the screen";
            if (element.What != ShownElement::Kind::Label) {
                EXPECT_FALSE(element.IsCovered) << what;
            }
        }
        EXPECT_GT(seen, 3) << showing;
    }

    /// As the layout check sees it, for a dialog with a scrolling list: what the list clips is meant to be.
    void expectNoFaults(std::string_view dialog, std::string_view showing) {
        for (const LayoutFault& fault :
             CheckLayout(&Find<RectTransform>("Interface/Dialogs/" + std::string(dialog)).Owner()))
            ADD_FAILURE() << showing << ": " << fault.Line();
    }
};

TEST_P(DialogLayoutTest, EveryTipFitsItsWindow) {
    UIModalTipsView& tips = *hub().TipsView();
    for (int type = 1; type <= 11; ++type) {
        if (type == static_cast<int>(ShowTipType::Boosts) || type == static_cast<int>(ShowTipType::EnemyInfo))
            continue;
        tips.ShowTip(static_cast<ShowTipType>(type));
        Play(AnimationsDone);
        expectReadable("Tips", "tip " + std::to_string(type));
    }
}

TEST_P(DialogLayoutTest, TheOtherDialogsFitInBothTheirStates) {
    UIModalPostResetView& postReset = *hub().PostResetView();
    postReset.ShardsGained = 123456789;
    ShowAndSettle(postReset);
    expectReadable("Post Reset", "shards");
    director().Balance(StatCode::ExtraCurrency1).SetValue(5e6, false, false);
    postReset.ClickBtnRankAll();
    Play(AnimationsDone);
    expectReadable("Post Reset", "power");
    postReset.Hide(0);

    ShowAndSettle(*hub().SettingsView());
    expectReadable("Settings", "settings");
    hub().SettingsView()->Hide(0);

    ShowAndSettle(*hub().RateAppView());
    expectReadable("Rate", "rating");
    hub().RateAppView()->Hide(0);

    UIModalGuardianView& guardian = *hub().GuardianView();
    guardian.ShowGuardian(*director().Guardians.front(), true, -1);
    Play(AnimationsDone);
    expectNoFaults("Guardian", "guardian info");
    guardian.btnClickGuardianViewType(static_cast<int>(GuardianViewType::Ascension));
    Play(AnimationsDone);
    expectNoFaults("Guardian", "guardian ascensions");
}

INSTANTIATE_TEST_SUITE_P(Shapes, DialogLayoutTest, testing::ValuesIn(Shapes),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Ravelnor::CurrentGame
