/*
 * Checks the sorting numbers that FixDrawOrder gives to fighters, corpses and coins: the higher
 * something stands, the lower its number and the further back it is drawn. Each test places units
 * with Unit, sorts, and reads the numbers back with Order. The numbers stay in place between
 * sorts, so a unit that a sort leaves out still shows its former one.
 */
#include "game/battle/flow/DrawOrder.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "game/battle/party/Party.h"
#include "support/ProgressionTest.h"

namespace Ravelnor::CurrentGame {
namespace {

class DrawOrderTest : public ProgressionTest {
protected:
    /// Alive, with its feet at this height. Its fall is a rise of the test skeleton, which takes 2 s.
    Leveler& Unit(Party& party, int slot, float feet) {
        Leveler& unit = NewEnemy();
        unit.Initialize();
        unit.SetLevel(1, true, false);
        Heal(unit, 0, true, false);
        unit.Owner().SetPosition({0, feet});
        AssetInfoGame& look = unit.AssetsGame();
        look.SkeletonAnimation = unit.Owner().Add<SkeletonAnimation>(
            [](SkeletonAnimation& figure) { figure.SetData(&Assets::Current().Get<SkeletonData>("stick")); });
        look.SortingGroup = unit.Owner().Add<SortingGroup>();
        look.DefaultAnimations.Death = "Rise";
        party.Add(unit, slot, true, false);
        return unit;
    }

    void Sort() { FixDrawOrder(Heroes, Enemies, Corpses, {}); }
    static int Order(Leveler& unit) { return unit.AssetsGame().SortingGroup->SortingOrder; }

    Party& Heroes = Make<Party>();
    Party& Enemies = Make<Party>();
    LevelerList Corpses;
};

TEST_F(DrawOrderTest, LowerIsInFrontAndOfTwoLevelTheHeroIsBehind) {
    Leveler& high = Unit(Heroes, BattleSlot::HeroFrontTop, 2);
    Leveler& low = Unit(Heroes, BattleSlot::HeroFrontBottom, 0.5f);
    // Level with the high hero at 2, so only the tie rule separates the two.
    Leveler& foe = Unit(Enemies, BattleSlot::EnemyFront1, 2);
    Leveler& fallen = Unit(Enemies, BattleSlot::EnemyFront4, 0.4f);
    SetCurrentHP(fallen, 0, false);
    Enemies.RefreshStillAlive();
    Sort();
    EXPECT_EQ(Order(high), 0);
    EXPECT_EQ(Order(foe), 1);
    EXPECT_EQ(Order(low), 2);
    // Still the starting value: had the sort counted it, its feet at 0.4 would have given it 3.
    EXPECT_EQ(Order(fallen), 0) << "a dead enemy counts only as a corpse";

    Corpses.push_back(fallen);
    SpriteRenderer& coin = Stage().Create("Coin").Add<SpriteRenderer>(
        [](SpriteRenderer& sprite) { sprite.Picture = &Assets::Current().Get<Sprite>("shapes/blocks/square"); });
    coin.Owner().SetPosition({0, -5});
    FixDrawOrder(Heroes, Enemies, Corpses, {coin});
    EXPECT_EQ(Order(fallen), 3);
    EXPECT_EQ(coin.SortingOrder, 4);
}

TEST_F(DrawOrderTest, AFallingHeroKeepsItsPlaceUntilItLies) {
    Leveler& falling = Unit(Heroes, BattleSlot::HeroFrontTop, 1);
    Unit(Heroes, BattleSlot::HeroFrontCenter, 0.5f);
    Sort();
    ASSERT_EQ(Order(falling), 0);

    Leveler& foe = Unit(Enemies, BattleSlot::EnemyFront1, 3);
    // Health is left untouched: playing the animation named as its death is what makes this hero
    // count as falling.
    falling.AssetsGame().SkeletonAnimation->SetAnimation("Rise", false);
    Play(0.5);
    Sort();
    EXPECT_EQ(Order(falling), 0) << "halfway up, it would come after the foe";
    // The falling hero is passed over in the numbering, so the foe at 3 starts from 0 as well.
    EXPECT_EQ(Order(foe), 0);
    // Makes 2.5 s in all, past the 2 s of the rise, so the hero is sorted by height again.
    Play(2);
    Sort();
    EXPECT_EQ(Order(falling), 0) << "risen above the foe";
    EXPECT_EQ(Order(foe), 1);
}

} // namespace
} // namespace Ravelnor::CurrentGame
