#include "DialogScene.h"

#include "engine/canvas/Inspection.h"
#include "framework/utilities/RatingManager.h"
#include "game/ui/shell/dialogs/UIModalPostResetView.h"
#include "game/ui/shell/dialogs/UIModalSettingsView.h"
#include "game/ui/shell/dialogs/UIModalTipsView.h"
#include "game/ui/shell/dialogs/UIRateAppView.h"

namespace Ravelnor::CurrentGame {
namespace {

class DialogLayoutTest : public DialogScene {
protected:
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
};

TEST_F(DialogLayoutTest, EveryTipFitsItsWindow) {
    UIModalTipsView& tips = *hub().TipsView();
    for (int type = 1; type <= 11; ++type) {
        if (type == static_cast<int>(ShowTipType::Boosts) || type == static_cast<int>(ShowTipType::EnemyInfo))
            continue;
        tips.ShowTip(static_cast<ShowTipType>(type));
        Play(AnimationsDone);
        expectReadable("Tips", "tip " + std::to_string(type));
    }
}

TEST_F(DialogLayoutTest, TheOtherDialogsFitInBothTheirStates) {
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
}

} // namespace
} // namespace Ravelnor::CurrentGame
