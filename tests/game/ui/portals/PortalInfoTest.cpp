/*
 * Checks the preview shared by the Renewal and True Death portals: what reward it promises, which
 * of its buttons can be pressed, and what a press does. Tests bring the game to a stage with
 * reach, open the preview for one portal type, and then read labels or press buttons. A press may
 * start a passage that takes several seconds, so its immediate effects are checked before Play and
 * the counted reset after it.
 */
#include "PortalScene.h"

#include "framework/utilities/AdManager.h"
#include "framework/utilities/DoubleExtensions.h"
#include "game/battle/BattleController.h"
#include "game/world/ConstantsManager.h"
#include "services/local/LocalAds.h"

namespace Ravelnor::CurrentGame {
namespace {

using Utilities::AdManager;

class PortalInfoTest : public PortalScene {
protected:
    // The type is set before Show because one screen serves both portals and fills in its words
    // and buttons from it.
    void open(PortalInfoViewType type) {
        showPortals();
        preview().Type = type;
        preview().Show();
        Play(AnimationsDone);
    }
    std::string label(std::string_view path) { return Require(part(Preview, path).Get<Label>()).Text(); }
    float alphaOf(std::string_view path) { return Require(part(Preview, path).Get<Graphic>()).Tint.A; }
    bool usable(std::string_view button) { return Require(part(Preview, button).Get<Button>()).Interactable(); }
    float width(std::string_view button) { return RectTransform::Of(part(Preview, button)).Size().X; }
    // Whether a shard event is running is not under the test's control, so a check that depends on
    // it has to hold both ways.
    bool doubledToday() { return ConstantsManager::IsShardEvent(); }
};

TEST_F(PortalInfoTest, BelowStageFiftyTheRenewalPaysNothingAndEveryWayIsShut) {
    // Videos are made available so that the shut video button can only be due to the stage. One
    // stage below 50 is the highest that still pays nothing.
    AdManager::Instance()->SetAdsAvailable(true);
    reach(49);
    open(PortalInfoViewType::Renewal);
    EXPECT_EQ(label("Description/Reward/Amount"), "0");
    for (const char* button : {"Buttons/Plain", "Buttons/Video", "Buttons/Gems"}) {
        EXPECT_FALSE(usable(button)) << button;
        EXPECT_FLOAT_EQ(alphaOf(std::string(button) + "/Caption"), 0.5f) << button;
        EXPECT_FLOAT_EQ(alphaOf(std::string(button) + "/Coins/Icon"), 0.5f) << button;
    }
    EXPECT_EQ(label("Buttons/Plain/Coins/Amount"), "0");
    EXPECT_EQ(label("Buttons/Gems/Second/Amount"), "500");
    EXPECT_EQ(label("Buttons/Gems/Caption"), "+100% Shards");
}

TEST_F(PortalInfoTest, TheFirstRenewalsPayDoubleAndSayWhy) {
    reach(50);
    open(PortalInfoViewType::Renewal);
    const std::string reward = Utilities::DoubleExtensions::ToStringShort(director().GetRewardForReset(false), false);
    EXPECT_EQ(label("Description/Reward/Amount"), reward);
    EXPECT_EQ(label("Description/Reward/Bonus"), "(0% Bonus<#6EABF1> +100%</color>)");
    EXPECT_NE(label("Description/Words").find("Double Shard Event!"), std::string::npos);
    EXPECT_TRUE(usable("Buttons/Plain"));
    EXPECT_TRUE(usable("Buttons/Gems"));

    // Two renewals use up the doubling of the first ones. A bonus still showing after that comes
    // from a shard event, which is why the label checks compare against doubledToday instead of a
    // fixed text.
    renewals().Add(2, false);
    preview().Refresh();
    EXPECT_EQ(label("Description/Reward/Bonus") == "(0% Bonus)", !doubledToday());
    EXPECT_EQ(label("Description/Words").find("Double Shard Event!") == std::string::npos, !doubledToday());
    if (!doubledToday()) {
        // Exact amounts are compared only on a day without the event, which would change them: 3 *
        // 1225 = 3675, and the label must show that same number in short form.
        EXPECT_EQ(director().GetRewardForReset(false), 3 * 1225.0);
        EXPECT_EQ(label("Description/Reward/Amount"), Utilities::DoubleExtensions::ToStringShort(3675.0, false));
    }
}

TEST_F(PortalInfoTest, TrueDeathWantsStageOneThousandAndFiveThousandGemsForTheDouble) {
    reach(999);
    open(PortalInfoViewType::TrueDeath);
    EXPECT_EQ(label("Title"), "Portal of True Death");
    EXPECT_EQ(label("Description/Reward/Caption"), "Essence Gained:");
    EXPECT_EQ(label("Description/Reward/Amount"), "0");
    EXPECT_EQ(label("Description/Reward/Bonus"), "");
    EXPECT_EQ(label("Buttons/Gems/Second/Amount"), "5,000");
    EXPECT_FALSE(part(Preview, "Buttons/Video").IsActiveSelf());
    // The True Death has no video button, and the plain button takes up the room: 150 wide here,
    // against 100 on the Renewal, where all three are shown.
    EXPECT_FLOAT_EQ(width("Buttons/Plain"), 150);
    EXPECT_FALSE(usable("Buttons/Plain"));

    reach(1000);
    // One gem short of the price. The test calls no Refresh here, so the open preview has to
    // follow changes of stage and balance by itself.
    gems().SetValue(4999, true, false);
    EXPECT_EQ(label("Description/Reward/Amount"), Utilities::DoubleExtensions::ToStringShort(1000.0 * 999, false));
    EXPECT_TRUE(usable("Buttons/Plain"));
    EXPECT_FALSE(usable("Buttons/Gems"));
    // Exactly the price is enough here, unlike changing a challenge, where the balance has to be
    // higher than the price.
    gems().SetValue(5000, true, false);
    EXPECT_TRUE(usable("Buttons/Gems"));
    const double trueDeathsBefore = trueDeaths().CulmulativeValue();
    tap(Preview, "Buttons/Gems");
    // The gems are gone at once, while the true death itself is counted only after the passage has
    // played out.
    EXPECT_EQ(gems().Value(), 0);
    Play(6);
    EXPECT_EQ(trueDeaths().CulmulativeValue(), trueDeathsBefore + 1);

    // Back on the Renewal, its own words return.
    open(PortalInfoViewType::Renewal);
    EXPECT_EQ(label("Title"), "Portal of Renewal");
    EXPECT_EQ(label("Description/Reward/Caption"), "Shards Gained:");
}

TEST_F(PortalInfoTest, TwoQuickPressesMakeOneResetAndTheRunsItemCountGoesWithIt) {
    reach(60);
    open(PortalInfoViewType::Renewal);
    // A run's item count above 0, so that its return to 0 can be seen. It is cleared by the press
    // itself and not at the end of the passage.
    uniqueItemsThisRun() = 4;
    const double before = renewals().CulmulativeValue();
    tap(Preview, "Buttons/Plain");
    tap(Preview, "Buttons/Plain");
    // Calls the handler directly, past the button. Refusing a repeated press therefore cannot
    // depend on the button being shut.
    preview().ClickBtnUsePortal(UIPortalInfoView::PlainButton);
    EXPECT_EQ(uniqueItemsThisRun(), 0);
    Play(6);
    EXPECT_EQ(renewals().CulmulativeValue(), before + 1);
    EXPECT_EQ(GameManager::MainWorldLevel().CurrentLevel, 1);
    EXPECT_FALSE(preview().IsVisible());
    EXPECT_FALSE(director().IsUsingPortal);
}

TEST_F(PortalInfoTest, WithoutTheGemsTheStoreOpensAndNothingIsReset) {
    reach(60);
    open(PortalInfoViewType::Renewal);
    gems().SetValue(499, true, false);
    uniqueItemsThisRun() = 4;
    const double before = renewals().CulmulativeValue();
    tap(Preview, "Buttons/Gems");
    EXPECT_EQ(gems().Value(), 499);
    EXPECT_FALSE(director().IsUsingPortal);
    EXPECT_EQ(uniqueItemsThisRun(), 4) << "the dungeon run keeps its limit";
    Play(AnimationsDone);
    EXPECT_TRUE(hub().StoreView()->IsVisible());
    // Enough further time for a reset started by mistake to run to its end and be counted.
    Play(5);
    EXPECT_EQ(renewals().CulmulativeValue(), before);
}

TEST_F(PortalInfoTest, TheVideoWayResetsOnlyOnceTheVideoWasWatched) {
    Services::LocalAds& videos = Game().Use<Services::LocalAds>();
    // The button stays visible without a video but cannot be pressed. It must open up by itself
    // when content appears, as nothing reopens or refreshes the preview in between.
    videos.HasContent = false;
    reach(60);
    open(PortalInfoViewType::Renewal);
    EXPECT_TRUE(part(Preview, "Buttons/Video").IsActiveSelf());
    EXPECT_FLOAT_EQ(width("Buttons/Plain"), 100);
    EXPECT_FALSE(usable("Buttons/Video"));
    videos.HasContent = true;
    Play(3);
    EXPECT_TRUE(usable("Buttons/Video")) << "the availability event refreshes it";

    uniqueItemsThisRun() = 4;
    const double before = renewals().CulmulativeValue();
    tap(Preview, "Buttons/Video");
    // Closed before the end, so the video was not watched: no renewal may follow, and the run's
    // item count stays at 4.
    videos.Close();
    Play(3);
    EXPECT_EQ(renewals().CulmulativeValue(), before);
    EXPECT_EQ(uniqueItemsThisRun(), 4);

    // Balance and reward are read before the reset, because the reward depends on the stage
    // reached and the renewal takes that back to 1.
    const double shards = director().Balance(StatCode::ExtraCurrency1).Value();
    const double reward = director().GetRewardForReset(false);
    // The flag is cleared by hand so that the next press is not ignored as one made during a
    // passage.
    director().IsUsingPortal = false;
    preview().ClickBtnUsePortal(UIPortalInfoView::VideoButton);
    EXPECT_TRUE(videos.IsShowing());
    // The reset starts from this report and not from the press. The item count falls to 0 straight
    // away, and the shards arrive multiplied by the bonus for a watched video.
    AdManager::Instance()->SetAdWatched(true, std::string(AdManager::PlacementShards));
    EXPECT_EQ(uniqueItemsThisRun(), 0);
    Play(6);
    EXPECT_EQ(renewals().CulmulativeValue(), before + 1);
    EXPECT_DOUBLE_EQ(director().Balance(StatCode::ExtraCurrency1).Value(),
                     shards + reward * ConstantsManager::BonusShardsWatchedAd);
}

} // namespace
} // namespace Ravelnor::CurrentGame
