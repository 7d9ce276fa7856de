/*
 * Builds a SavedLoadout from the chosen heroes and items, stores it through GameManager and looks
 * it up again by id. createSavedLoadout walks a class table and lets addHeroInfo hand out battle
 * slots from one shared pool, so the table's order decides who picks first. getSavedLoadout
 * follows the same id scheme, world id plus guardian id in raids and dungeons, and then falls back
 * to other ids. stagingLoadout copies the slots that the party members already hold and stores
 * nothing itself.
 */
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Attribute.h"
#include "game/battle/party/Party.h"
#include "game/battle/party/PartyMember.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/portals/UIPortalInfoBattleView.h"

#include <algorithm>

// The set-up that each area remembers: built from the choice, named for the area and the guardian, found again for the
// next visit; and the stage party, kept as "staging" while another fights in the area.

namespace Ravelnor::CurrentGame {

namespace {

// The pool of slots to give away. Its order has no effect here, because addHeroInfo goes by the
// preferences of the class and merely checks that a slot is still in the pool.
constexpr int FreeSlotOrder[] = {700, 600, 500, 300, 200};
constexpr int FrontFirst[] = {300, 200, 500, 700, 600};
constexpr int HunterSlots[] = {500, 700, 600, 200, 300};
constexpr int BackFirst[] = {600, 500, 700, 200, 300};

struct ClassSlots {
    AttributeValue Class;
    // A reference to an array of exactly five, so a preference list of another length does not
    // compile.
    const int (&Slots)[5];
};

/// The classes in the order they are placed, each with its preferred battle slots. A hero of another class is left out.
constexpr ClassSlots ClassOrder[] = {
    {AttributeValue::ClassType_Warrior, FrontFirst}, {AttributeValue::ClassType_Paladin, FrontFirst},
    {AttributeValue::ClassType_Druid, FrontFirst},   {AttributeValue::ClassType_Assassin, FrontFirst},
    {AttributeValue::ClassType_Hunter, HunterSlots}, {AttributeValue::ClassType_Necromancer, BackFirst},
    {AttributeValue::ClassType_Mage, BackFirst},     {AttributeValue::ClassType_Wizard, BackFirst},
    {AttributeValue::ClassType_Cleric, BackFirst},   {AttributeValue::ClassType_Bard, BackFirst},
    {AttributeValue::ClassType_Shaman, BackFirst},
};

constexpr std::string_view FirstGuardian = "gu1";
constexpr std::string_view SecondGuardian = "gu2";
constexpr std::string_view ChallengePrefix = "areachall";

// True guarantees at least one guardian, which the callers rely on when they take
// Levelers().front().
bool usesGuardian(AreaType areaType, const Party* guardiansActive) {
    return guardiansActive && guardiansActive->Count() > 0 &&
           (areaType == AreaType::Raid || areaType == AreaType::Dungeon);
}

int rankOf(const Leveler& hero) {
    return HeroScreenParts::PrestigeLevel(hero, HeroScreenParts::RankLeveler);
}

} // namespace

// battleSlots shrinks across calls and carries the state from class to class. With two warriors
// and a hunter, the warriors take 300 and 200 and the hunter then takes 500.
void UIPortalInfoBattleView::addHeroInfo(SavedLoadout& savedLoadout, const std::vector<Ref<Leveler>>& levelers,
                                         std::vector<int>& battleSlots, const std::vector<int>& bestBattleSlots) {
    for (const Ref<Leveler>& leveler : levelers) {
        const auto slot = std::find_if(bestBattleSlots.begin(), bestBattleSlots.end(), [&](int preferred) {
            return std::find(battleSlots.begin(), battleSlots.end(), preferred) != battleSlots.end();
        });
        if (slot == bestBattleSlots.end())
            continue;
        // The slot leaves the pool so that no later hero gets it. The iterator points into
        // bestBattleSlots, so *slot stays valid after this erase.
        battleSlots.erase(std::find(battleSlots.begin(), battleSlots.end(), *slot));
        savedLoadout.HeroInfo.push_back({leveler->Id, 0, *slot});
    }
}

std::optional<SavedLoadout> UIPortalInfoBattleView::createSavedLoadout() {
    if (Count(levelersSelectedHeroesHeroes) != HeroesInParty)
        return std::nullopt;
    // Nothing is stored unless the party is complete, so an unfinished choice does not replace an
    // earlier set-up.
    SavedLoadout loadout;
    // World "w1" with guardian "gu2" gives "w1gu2"; getSavedLoadout must join the two in the same
    // order.
    loadout.Id =
        usesGuardian(areaType, GuardiansActive.Get()) ? WorldId + GuardiansActive->Levelers().front()->Id : WorldId;
    std::vector<int> free(std::begin(FreeSlotOrder), std::end(FreeSlotOrder));
    for (const ClassSlots& row : ClassOrder) {
        std::vector<Ref<Leveler>> ofClass;
        for (const Ref<Leveler>& hero : levelersSelectedHeroesHeroes)
            if (HasAttribute(hero->Attributes, AttributeName::Class, row.Class))
                ofClass.push_back(hero);
        addHeroInfo(loadout, ofClass, free, std::vector<int>(std::begin(row.Slots), std::end(row.Slots)));
    }
    std::vector<std::string> items;
    for (const Ref<Leveler>& item : levelersSelectedHeroesItems)
        items.push_back(item->Id);
    loadout.EquippedItemIds = std::move(items);
    GameManager::Instance()->AddSavedLoadout(loadout);
    return loadout;
}

std::optional<SavedLoadout> UIPortalInfoBattleView::getSavedLoadout(AreaType areaType, const std::string& worldId,
                                                                    const Party* guardiansActive) {
    const GameManager& director = *GameManager::Instance();
    if (usesGuardian(areaType, guardiansActive)) {
        const std::string& guardian = guardiansActive->Levelers().front()->Id;
        // A guardian other than the first, whatever its id, has the first as its alternative.
        const std::string_view other = guardian == FirstGuardian ? SecondGuardian : FirstGuardian;
        if (std::optional<SavedLoadout> own = director.GetSavedLoadout(worldId + guardian, false))
            return own;
        if (std::optional<SavedLoadout> withOther = director.GetSavedLoadout(worldId + std::string(other), false))
            return withOther;
        // The last resort is the bare world id, under which createSavedLoadout stores a set-up
        // made without a guardian.
        return director.GetSavedLoadout(worldId, false);
    }
    if (areaType == AreaType::Challenge) {
        if (std::optional<SavedLoadout> own = director.GetSavedLoadout(worldId, false))
            return own;
        // This is the one lookup here that passes true, and it asks by the shared challenge prefix
        // instead of the world's own id.
        return director.GetSavedLoadout(ChallengePrefix, true);
    }
    return director.GetSavedLoadout(worldId, false);
}

SavedLoadout UIPortalInfoBattleView::stagingLoadout(const Party& heroesActive, const std::vector<Ref<Leveler>>& gear) {
    SavedLoadout loadout;
    loadout.Id = SavedLoadout::StagingId;
    // Rank and slot come from the party as it stands, whereas addHeroInfo writes rank 0 and works
    // out the slot.
    for (const Ref<PartyMember>& member : heroesActive.PartyMembers())
        loadout.HeroInfo.push_back({member->Leveler->Id, rankOf(*member->Leveler), member->BattleSlot});
    std::vector<std::string> equipped;
    for (const Ref<Leveler>& item : gear)
        if (HasValue(item->Attributes, AttributeValue::ObjectType_Equipped))
            equipped.push_back(item->Id);
    loadout.EquippedItemIds = std::move(equipped);
    return loadout;
}

} // namespace Ravelnor::CurrentGame
