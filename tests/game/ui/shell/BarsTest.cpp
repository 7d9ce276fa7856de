/*
 * Checks the currency counters, the points where loot lands on them and the stage bar with its
 * retreat button. Tests change a balance, the current world or the retreat flag directly, then
 * read labels, icons and buttons back from the scene. Where no time is played between a change and
 * its check, the display has to follow at once; Play is used where an animation must be caught
 * midway or at rest.
 */
#include "ShellScene.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Camera.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/utilities/DoubleExtensions.h"
#include "game/battle/loot/LootPlacement.h"
#include "game/ui/shell/bars/UICurrencyBarView.h"
#include "game/ui/shell/bars/UICurrencyPartial.h"
#include "game/ui/shell/bars/UIStagePartial.h"
#include "game/ui/shell/bars/UIStageView.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {
namespace {

constexpr std::size_t GoldCounter = 0;
// ExtraCurrency1 stands fifth in the bar, behind Gold and ExtraCurrency2 to 4, hence index 4. The
// first test below pins that order.
constexpr std::size_t ShardsCounter = 4;

class BarsTest : public ShellScene {
protected:
    UICurrencyPartial& counter(std::size_t index) { return *hub().CurrencyBarView()->CurrencyPartials.at(index); }
    std::string amountShown(std::size_t index) { return counter(index).Owner().Find("Amount")->Get<Label>()->Text(); }
    Stat& gold() { return director().Balance(StatCode::Gold); }
    // Refreshes the bar before reading, since playAt() changes the world without telling it.
    std::string stageLabel() {
        hub().RefreshStageBar();
        return hub().StageView()->StagePartial->TxtLabel->Text();
    }
    // Sets the place by hand, without travelling. Location, world and level are set together so
    // that the label is made from one consistent state.
    void playAt(World& world, int level) {
        WorldManager& worlds = *WorldManager::Instance();
        worlds.CurrentLocation = world.Id;
        worlds.ThisWorld = world;
        world.Level->CurrentLevel = level;
    }
};

TEST_F(BarsTest, EachCounterShowsItsCurrencyInTheBarsOrder) {
    const StatCode order[] = {StatCode::Gold,           StatCode::ExtraCurrency2, StatCode::ExtraCurrency3,
                              StatCode::ExtraCurrency4, StatCode::ExtraCurrency1, StatCode::Gems};
    // Stops here if the numbers differ, as counter() would throw on an index past the end.
    ASSERT_EQ(hub().CurrencyBarView()->CurrencyPartials.size(), std::size(order));
    for (std::size_t i = 0; i < std::size(order); ++i) {
        EXPECT_EQ(counter(i).Stat->Code(), order[i]) << i;
        EXPECT_EQ(counter(i).Icon->Picture, counter(i).Stat->StatType->Icon) << i;
    }
    // The message is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(Warnings.empty()) << Warnings.front();
}

TEST_F(BarsTest, ABurstOfGoldEndsOnTheLastAmountWithTheIconAtRest) {
    // Lets the opening animations end, so that the pulse seen later comes from the gold.
    Play(1);
    gold().Add(1000, true);
    gold().Add(2000, true);
    gold().Add(2500, true);
    EXPECT_EQ(amountShown(GoldCounter), DoubleExtensions::ToStringShort(gold().Value()));
    Play(0.15);
    EXPECT_GT(counter(GoldCounter).Icon->Owner().LocalScale().X, 1.01f) << "the last change pulses";
    Play(1);
    // Three pulses started on top of each other must still end at exactly the normal size.
    EXPECT_EQ(counter(GoldCounter).Icon->Owner().LocalScale(), (Vec2{1, 1}));
}

TEST_F(BarsTest, AHiddenBarCatchesUpWhenShown) {
    Play(1);
    const std::string before = amountShown(GoldCounter);
    hub().CurrencyBarView()->Hide(0);
    Play(1);
    gold().Add(123456, true);
    EXPECT_EQ(amountShown(GoldCounter), before);
    hub().CurrencyBarView()->Show();
    // Read without playing any time, so Show itself has to bring the amount up to date.
    EXPECT_EQ(amountShown(GoldCounter), DoubleExtensions::ToStringShort(gold().Value()));
}

TEST_F(BarsTest, LootLandsOnItsCounterAndEssenceOnTheShards) {
    const Camera& camera = *Camera::Main();
    const auto landing = [&](StatCode code) {
        return LootPlacement({.PlayerStat = director().Balance(code), .StatAmount = 1}, nullptr, 1).CollectTo;
    };
    // Loot lies in the world and counters on the screen, so the icon's middle is converted through
    // the camera before the two are compared.
    const auto iconOf = [&](std::size_t index) {
        return camera.ScreenToWorld(RectTransform::Of(counter(index).Icon->Owner()).ScreenRect().Center());
    };
    const Vec2 shards = iconOf(ShardsCounter);
    EXPECT_EQ(landing(StatCode::ExtraCurrency1), shards);
    // ExtraCurrency5 has no counter among the six, so its loot flies to that of ExtraCurrency1.
    EXPECT_EQ(landing(StatCode::ExtraCurrency5), shards);
    EXPECT_EQ(landing(StatCode::Gold), iconOf(GoldCounter));
    EXPECT_NE(landing(StatCode::Gold), shards);

    const double shardsBefore = director().Balance(StatCode::ExtraCurrency1).Value();
    director().Balance(StatCode::ExtraCurrency5).Add(10, true);
    // Only the landing place is shared; the two balances stay apart.
    EXPECT_EQ(director().Balance(StatCode::ExtraCurrency1).Value(), shardsBefore);
}

TEST_F(BarsTest, TheLabelNamesTheKindOfPlaceAndItsLevel) {
    WorldManager& worlds = *WorldManager::Instance();
    World& main = *worlds.World;
    playAt(main, 12345);
    EXPECT_EQ(stageLabel(), "STAGE 12,345");
    ASSERT_FALSE(worlds.Dungeons.empty());
    playAt(*worlds.Dungeons.front(), 7);
    EXPECT_EQ(stageLabel(), "DUNGEON LEVEL 7");
    worlds.CurrentLocation = "areapvp_01";
    // Only the location id has changed, so the level is still the dungeon's 7. The id yields no
    // name for the kind of place, which leaves just the space and the number.
    EXPECT_EQ(stageLabel(), " 7");
    EXPECT_FALSE(hub().StageView()->StagePartial->TxtLabelIdle->Owner().IsActiveSelf());
}

TEST_F(BarsTest, TheRetreatButtonSaysWhatAPressWouldDo) {
    UIStageView& bar = *hub().StageView();
    SceneObject& button = bar.BtnRetreat()->Owner();
    const auto caption = [&] { return button.Find("Caption")->Get<Label>()->Text(); };
    EXPECT_FALSE(button.IsActiveSelf());

    director().HasRetreated = false;
    hub().ShowRetreat(true);
    EXPECT_TRUE(button.IsActiveSelf());
    EXPECT_EQ(caption(), "Retreat");
    Play(0.1);
    // Caught 0.1 seconds in, while still growing; half a second more brings it to full size.
    EXPECT_LT(button.LocalScale().X, 1) << "it scales in";
    Play(0.5);
    EXPECT_EQ(button.LocalScale(), (Vec2{1, 1}));

    director().HasRetreated = true;
    hub().ShowRetreat(true);
    // The same call gives the other caption because the flag was turned first.
    EXPECT_EQ(caption(), "Fight Boss");
    bar.ClickBtnRetreat();
    EXPECT_FALSE(director().HasRetreated) << "back to the boss";

    hub().ShowRetreat(false);
    // Hiding an already hidden button must change nothing.
    hub().ShowRetreat(false);
    EXPECT_FALSE(button.IsActiveSelf());
    EXPECT_FALSE(bar.BtnRetreat()->Interactable());
}

TEST_F(BarsTest, StartsWithTheBadgeAndTheLeaderboardOff) {
    const UIStageView& bar = *hub().StageView();
    EXPECT_FALSE(bar.BadgeChests->Owner().IsActiveSelf());
    EXPECT_FALSE(bar.BtnLeaderboard->Owner().IsActiveSelf());
    EXPECT_TRUE(bar.IsVisible());
    EXPECT_TRUE(bar.AdjustedForNotch());
}

} // namespace
} // namespace Ravelnor::CurrentGame
