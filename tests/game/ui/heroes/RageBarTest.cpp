/*
 * Tests the row of rage buttons against a running game: their order, the wiggle at full rage,
 * taps, effect marks and the HP bar. Most tests first call lineUp, which rebuilds the party in
 * chosen slots, and then change a hero's rage, HP or effects and read the button that shows that
 * hero. Some checks follow a change directly, because the bar must react at once; others come
 * after Play, which lets animations or the battle advance. The pause on wiggling is set through
 * the hub or on a single button, apart from the rage itself.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "game/battle/BattleController.h"
#include "game/battle/TestAbility.h"
#include "game/battle/party/Party.h"
#include "game/battle/party/PartyMember.h"
#include "game/battle/visuals/UIEnergyBar.h"
#include "game/battle/visuals/WorldEnergyBar.h"
#include "game/ui/heroes/UIRageBarView.h"
#include "game/ui/heroes/UIRagePartial.h"
#include "game/ui/shell/ShellScene.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

#include <gmock/gmock.h>

namespace Ravelnor::CurrentGame {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// The game with its rage bar, and a party made up as each test needs.
class RageBarTest : public ShellScene {
protected:
    UIRageBarView& bar() { return *hub().RageBarView(); }
    Party& party() { return *director().HeroesActive; }
    UIRagePartial& button(int index) { return *At(bar().RageContainers(), index); }

    // Asking for a hero who is not active hires it, and that also puts it into the party. After
    // lineUp, use only indices it has covered, or the party changes under the test.
    Leveler& hero(int index) {
        Leveler& hero = *At(director().Heroes, index);
        if (!hero.IsActive)
            hero.SetLevel(1, true, true);
        return hero;
    }

    /// Hero i of the game at slot i of the list.
    void lineUp(const std::vector<int>& slots) {
        // A hero who is hired joins the party by itself, at its own slot.
        for (std::size_t i = 0; i < slots.size(); ++i)
            hero(static_cast<int>(i));
        // This must stand between the two loops: earlier, the heroes would join again when hired;
        // later, it would undo the chosen slots. For an empty list it leaves the party empty.
        party().RemoveAll(false, false, true);
        for (std::size_t i = 0; i < slots.size(); ++i)
            party().Add(hero(static_cast<int>(i)), slots[i], true, true);
    }

    /// The heroes of the buttons that show, in order; "-" for one that shows without a hero.
    std::vector<std::string> shown() {
        std::vector<std::string> ids;
        for (const Ref<UIRagePartial>& each : bar().RageContainers())
            if (each->Owner().IsActiveSelf())
                ids.push_back(each->Leveler() ? each->Leveler()->Id : "-");
        return ids;
    }

    // ResetRage takes an amount, so the share is scaled by the hero's own maximum; 1 means exactly
    // full.
    void fillRage(Leveler& hero, double share) { ResetRage(hero, GetMaxRage(hero) * share); }

    bool battleRuns() { return WorldManager::Instance()->BattleController->IsBattleActive; }
};

TEST_F(RageBarTest, ButtonsFollowTheFormationOrderWithoutGaps) {
    struct Case {
        std::vector<int> Slots;
        std::vector<int> Expected; ///< the heroes shown, by their index in the list of slots
    };
    // The buttons follow the slots in the order 600, 500, 700, 200, 300. For {300, 500, 700} that
    // gives 500, 700, 300, which are the indices 1, 2, 0.
    const Case cases[] = {
        {{300, 500, 700}, {1, 2, 0}},
        {{200, 300, 500, 600, 700}, {3, 2, 4, 0, 1}},
        {{100, 400, 600}, {2}}, // slots outside the five get no button
        {{}, {}},
    };
    for (const Case& each : cases) {
        lineUp(each.Slots);
        std::vector<std::string> expected;
        for (const int index : each.Expected)
            expected.push_back(hero(index).Id);
        EXPECT_THAT(shown(), ElementsAreArray(expected)) << each.Slots.size() << " heroes";
        // The cases share one bar, so buttons filled by a larger party before must let go of their
        // heroes. After five heroes, the case with one button has to empty the rest.
        for (std::size_t k = expected.size(); k < bar().RageContainers().size(); ++k)
            EXPECT_FALSE(button(static_cast<int>(k)).Leveler()) << "button " << k << " keeps a hero";
    }
}

TEST_F(RageBarTest, MovingOrRemovingAHeroReordersTheBarAtOnce) {
    lineUp({200, 300, 500});
    EXPECT_THAT(shown(), ElementsAre(hero(2).Id, hero(0).Id, hero(1).Id));

    // The hero at 200 stood second, behind the one at 500. Slot 600 comes before 500, so the move
    // puts it first.
    party().ChangeBattleSlot(*party().GetPartyMember(hero(0)), 600);
    EXPECT_THAT(shown(), ElementsAre(hero(0).Id, hero(2).Id, hero(1).Id));

    UIRagePartial& first = button(0);
    fillRage(hero(0), 1);
    // Full rage does not wiggle while the button is paused, so the pause is lifted here to have a
    // wiggle running when the hero leaves.
    first.PauseWiggle(false);
    ASSERT_TRUE(first.IsWiggling());
    party().Remove(hero(0), false, true);
    EXPECT_THAT(shown(), ElementsAre(hero(2).Id, hero(1).Id));
    EXPECT_FALSE(button(2).Leveler());
    EXPECT_FALSE(button(2).IsWiggling()) << "the removed hero's wiggle runs on";
}

TEST_F(RageBarTest, FullRageColoursTheBarAndWigglesOnlyWhileNotPaused) {
    lineUp({500});
    UIRagePartial& only = button(0);
    // Kept from before any rage is given, to check at the end that the icon gets its own colour
    // back.
    const Color ground = only.IconContainer->Tint;
    hub().PauseRageWiggle(true);
    fillRage(hero(0), 0.5);
    Play(0.2);

    // There is no Play before the next checks: the bar must take the full colour and the full
    // length at once, even though the wiggle is paused.
    fillRage(hero(0), 1);
    EXPECT_EQ(only.EnergyBarRage->Fill->Tint, ConstantsManager::ColorRageBarFull);
    EXPECT_FALSE(only.IsWiggling()) << "it wiggles between battles";
    EXPECT_DOUBLE_EQ(only.EnergyBarRage->FillPercentage(), 1);

    hub().PauseRageWiggle(false);
    EXPECT_TRUE(only.IsWiggling());
    // The wiggle starts at once, but the icon's tint is only compared after some time has been
    // played.
    Play(0.3);
    EXPECT_EQ(only.IconContainer->Tint, ConstantsManager::ColorRageBarFull);

    hub().PauseRageWiggle(true);
    EXPECT_FALSE(only.IsWiggling());
    // The pause is lifted again so that rage just below full is the only thing left to hold the
    // wiggle back.
    hub().PauseRageWiggle(false);
    fillRage(hero(0), 0.999);
    EXPECT_FALSE(only.IsWiggling()) << "rage below full keeps the wiggle";
    Play(0.3);
    EXPECT_EQ(only.IconContainer->Tint, ground);
}

TEST_F(RageBarTest, ATapFiresTheRageAbilityOnlyAtFullRageOfALivingHeroInBattle) {
    lineUp({500});
    UIRagePartial& only = button(0);
    Leveler& fighter = hero(0);
    // Gives the battle time to start. The assertion after it matters, because outside a battle a
    // refused tap would say nothing about the rage.
    Play(2);
    ASSERT_TRUE(battleRuns());

    fillRage(fighter, 0.999);
    only.OnPointerClick({});
    Play(0.5);
    // The battle goes on while time is played, so the check asks only that the rage was not
    // emptied, not that it is unchanged.
    EXPECT_GT(GetCurrentRage(fighter), 0) << "a tap short of full rage fired the ability";

    fillRage(fighter, 1);
    only.OnPointerClick({});
    Play(1);
    EXPECT_LT(GetRagePercentage(fighter), 1) << "the rage was not spent";

    fillRage(fighter, 1);
    // The rage is filled first and stays full, so the hero's death is the only reason left for the
    // tap to do nothing.
    SetCurrentHP(fighter, 0, true);
    only.OnPointerClick({});
    Play(0.5);
    EXPECT_DOUBLE_EQ(GetRagePercentage(fighter), 1) << "a fallen hero fired the ability";
}

TEST_F(RageBarTest, EffectMarksShowHelpFirstThenHarmUpToTheMarksThereAre) {
    lineUp({500});
    Leveler& target = hero(0);
    UIRagePartial& only = button(0);
    // Adds one effect of 30 seconds for each tag. The use type is set after the effect has been
    // added, so the event is raised once more by hand at the end to make the button count again.
    // With no tags, only the event is raised.
    const auto affect = [&](std::vector<Tag> kinds, InUseType use = InUseType::InUse) {
        for (const Tag kind : kinds) {
            Unlockable& effect =
                target.AddTemporaryUnlockable(TestAbility{.Tags = {kind}, .Seconds = 30}.GiveTo(target));
            effect.CurrentUseType = use;
        }
        target.OnTemporaryUnlockableAdded.Raise(target, true);
    };
    // If the container is hidden the list is empty, whatever state the marks inside it were left
    // in.
    const auto marks = [&] {
        std::vector<std::string> texts;
        if (!only.BuffContainer->Owner().IsActiveSelf())
            return texts;
        for (const Ref<Label>& mark : only.BuffIcons)
            if (mark->Owner().IsActiveSelf())
                texts.push_back(mark->Text());
        return texts;
    };

    affect({});
    EXPECT_TRUE(marks().empty());

    using enum Tag;
    // In use are four helpful effects (heal, buff, protected, blessed) and three harmful ones
    // (stun, debuff, damage); the paused pair does not count. Six marks hold the four helpful ones
    // and two harmful ones, and the third harmful one is dropped.
    affect({EffectType_Stun, EffectType_Heal, EffectType_Debuff, EffectType_Buff, EffectType_Protected});
    affect({EffectType_Enraged, EffectType_Damage}, InUseType::Paused);
    affect({EffectType_Blessed, EffectType_Damage});
    EXPECT_THAT(marks(), ElementsAre("+", "+", "+", "+", "-", "-"));
    EXPECT_EQ(only.BuffIcons.front()->Tint, ConstantsManager::ColorPositiveEffect);
    EXPECT_EQ(only.BuffIcons.back()->Tint, ConstantsManager::ColorNegativeEffect);

    // Seven helpful effects now compete for six marks, so the harmful ones lose theirs entirely.
    affect({EffectType_Heal, EffectType_Heal, EffectType_Heal});
    EXPECT_THAT(marks(), ElementsAre("+", "+", "+", "+", "+", "+"));

    target.EndTemporaryUnlockables();
    EXPECT_TRUE(marks().empty());
}

TEST_F(RageBarTest, TheHPBarFollowsTheHerosBarOnTheBattlefield) {
    lineUp({500});
    Play(2);
    UIRagePartial& only = button(0);
    // The change is made on the battlefield's bar and not on the hero's HP, so the button can
    // reach one half only by following that bar.
    EnergyBarOf(hero(0))->Change(0.5, 0, 0, true);
    Play(0.5);
    EXPECT_NEAR(only.EnergyBarHP->FillPercentage(), 0.5, 0.01);
    EXPECT_TRUE(only.EnergyBarHP->IsVisible);
    EXPECT_TRUE(only.EnergyBarRage->IsVisible);
}

} // namespace
} // namespace Ravelnor::CurrentGame
