/*
 * Saves and restores the hero party with its ranks and worn gear, and switches the party in and
 * out of the special rules of some areas. Loadouts are stored by id; loading one empties the
 * party, adds the heroes, buys their ranks again and then changes the gear. Rank-only mode records
 * levels and unlockables on the way in and needs that record to undo itself on the way out. Stats
 * are recalculated once at the end of a load or a mode change, when everything is in place.
 */
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "game/battle/party/Party.h"
#include "game/battle/party/PartyMember.h"
#include "game/director/GameManager.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {

namespace {

bool isEquipped(const Leveler& item) {
    return HasValue(item.Attributes, AttributeValue::ObjectType_Equipped);
}

// The loop runs over a copy of the hero list, so a change to the party during recalculation cannot
// invalidate it.
void recalculate(const Party& party) {
    for (const Ref<Leveler>& hero : std::vector(party.Levelers()))
        hero->RecalculateAllStatsAndCostsForCurrentLevel(true, false);
}

/// The challenge lends every hero its star tiers for free. They go again, and are not refunded.
void takeBackFreeRanks(const Party& party) {
    for (const Ref<Leveler>& hero : std::vector(party.Levelers())) {
        if (hero->PrestigeLevelers.size() < 2)
            continue;
        // Currencies is not touched, unlike with ReclaimAllShards, because these ranks cost
        // nothing.
        Leveler& rank = *hero->PrestigeLevelers[1];
        for (const Ref<Unlockable>& unlockable : rank.GetUnlockables())
            if (unlockable->UnlockableType == UnlockType::Passive)
                unlockable->AutoUnlock = true;
        rank.SetLevel(0, true, true);
        rank.SetActive(false);
    }
}

} // namespace

// Keeps the current party under the manual id, replacing the one kept before. An empty party
// returns early, so it cannot overwrite a good loadout.
void GameManager::SaveLoadout() {
    if (HeroesActive->Count() == 0)
        return;
    SavedLoadout loadout;
    loadout.Id = SavedLoadout::ManualId;
    for (const Ref<PartyMember>& member : HeroesActive->PartyMembers()) {
        const Leveler& hero = *member->Leveler;
        // A hero without a rank leveler is stored with rank 0, which LoadLoadout takes as nothing
        // to buy.
        const int rank = hero.PrestigeLevelers.size() > 1 ? hero.PrestigeLevelers[1]->CurrentLevel : 0;
        loadout.HeroInfo.push_back({hero.Id, rank, member->BattleSlot});
    }
    std::vector<std::string> equipped;
    for (const Ref<Leveler>& item : Gear)
        if (isEquipped(*item))
            equipped.push_back(item->Id);
    // The list is set even when nothing is worn. LoadLoadout tells the two apart: an empty list
    // means no gear, while an unset one leaves the gear as it is.
    loadout.EquippedItemIds = std::move(equipped);
    AddSavedLoadout(std::move(loadout));
}

// There is one loadout per id. A known id is overwritten in its place, so the order of the list
// stays the same.
void GameManager::AddSavedLoadout(SavedLoadout savedLoadout) {
    if (!savedLoadouts)
        savedLoadouts.emplace();
    const auto same = std::find_if(savedLoadouts->begin(), savedLoadouts->end(),
                                   [&](const SavedLoadout& stored) { return stored.Id == savedLoadout.Id; });
    if (same != savedLoadouts->end())
        *same = std::move(savedLoadout);
    else
        savedLoadouts->push_back(std::move(savedLoadout));
}

// Returns a copy, or nothing if no id fits. An exact match anywhere beats a prefix match: asking
// for "a1" finds "a1" even if "a10" is stored before it. With partial, the first stored id that
// starts with the text is taken.
std::optional<SavedLoadout> GameManager::GetSavedLoadout(std::string_view id, bool partial) const {
    if (!savedLoadouts)
        return std::nullopt;
    for (const SavedLoadout& stored : *savedLoadouts)
        if (stored.Id && *stored.Id == id)
            return stored;
    if (partial)
        for (const SavedLoadout& stored : *savedLoadouts)
            if (stored.Id && stored.Id->starts_with(id))
                return stored;
    return std::nullopt;
}

// The party is cleared once any loadout is kept, so that an id that names none loads as an empty party; with no
// loadouts at all it stays as it is.
void GameManager::LoadLoadout(std::string_view id) {
    if (!savedLoadouts || savedLoadouts->empty())
        return;
    HeroesActive->RemoveAll(false, false, false);
    const std::optional<SavedLoadout> loadout = GetSavedLoadout(id, false);
    if (!loadout)
        return;

    for (const SavedLoadoutHeroInfo& info : loadout->HeroInfo) {
        Leveler* hero = FindById(Heroes, info.HeroId);
        if (!hero)
            continue;
        // Slot 0 means that none was saved. The slot is then chosen from the party as built so
        // far, so heroes earlier in the list affect where later ones go.
        const int slot = info.BattleSlot != 0
                             ? info.BattleSlot
                             : ConstantsManager::GetBattleSlotForHeroAddingToActiveParty(*hero, *HeroesActive);
        HeroesActive->Add(*hero, slot, true, false);
        // The rank is paid for from Currencies, so shards spent on ranks should be reclaimed
        // before a load, as SetToStagingLoadout does for dungeons and raids.
        if (info.Rank > 0 && hero->PrestigeLevelers.size() > 1)
            ConstantsManager::BuyPrestigeLevel(*hero->PrestigeLevelers[1], info.Rank, Currencies, false);
    }

    if (loadout->EquippedItemIds) {
        // What is worn now is dealt with before the saved items, so that the old gear does not
        // compete with them for places.
        for (const Ref<Leveler>& item : Gear)
            if (isEquipped(*item))
                ConstantsManager::EquipItem(*item, true);
        // An item that a true death took away is not worn again: the gear screen lists only what is owned, so it
        // would hold one of the five places with no way to take it off.
        for (const std::string& itemId : *loadout->EquippedItemIds)
            if (Leveler* item = FindById(Gear, itemId); item && item->IsActive)
                ConstantsManager::EquipItem(*item, true);
    }
    recalculate(*HeroesActive);
}

// Brings back the staging party after a special area. CurrentLoadoutAreaType must still name the
// area being left, as it decides how ranks are undone; it becomes Stage last, so a further call
// does nothing.
void GameManager::SetToStagingLoadout() {
    const bool hasStaging = GetSavedLoadout(SavedLoadout::StagingId, false).has_value();
    switch (CurrentLoadoutAreaType) {
    case AreaType::Dungeon:
    case AreaType::Raid:
        if (!hasStaging)
            return;
        // These ranks were bought, so their shards go back to Currencies, from which LoadLoadout
        // then buys the staging ranks. Without a staging loadout the party keeps its ranks.
        ConstantsManager::ReclaimAllShards(*HeroesActive, Currencies, false);
        break;
    case AreaType::PvP:
    case AreaType::Challenge:
        // Also without a party to go back to: the challenge's ranks were lent, not bought, and heroes who kept them
        // on the stages would fight far above what the player paid for, and a reclaim would pay out their shards.
        takeBackFreeRanks(*HeroesActive);
        if (!hasStaging)
            return;
        break;
    default: return;
    }
    LoadLoadout(SavedLoadout::StagingId);
    CurrentLoadoutAreaType = AreaType::Stage;
}

// Narrows the levelers whose bonuses reach the party. Dungeons and raids drop just the items that
// are not worn; a challenge keeps only heroes and worn items. The result is a new list, so
// GlobalLevelersForStats stays whole and can be handed back afterwards.
void GameManager::limitPartyBonuses(AreaType areaType, bool recalculateStats) {
    if (areaType != AreaType::Dungeon && areaType != AreaType::Raid && areaType != AreaType::Challenge)
        return;
    auto counted = std::make_shared<std::vector<Ref<Leveler>>>();
    for (const Ref<Leveler>& leveler : *GlobalLevelersForStats) {
        const AttributeList& tags = leveler->Attributes;
        const bool isItem = HasAttribute(tags, AttributeName::ObjectType, AttributeValue::ObjectType_Item);
        const bool isWorn =
            isItem && HasAttribute(tags, AttributeName::ObjectType, AttributeValue::ObjectType_Equipped);
        const bool counts = areaType == AreaType::Challenge ? isWorn || HasAttribute(tags, AttributeName::ObjectType,
                                                                                     AttributeValue::ObjectType_Hero)
                                                            : !isItem || isWorn;
        if (counts)
            counted->push_back(leveler);
    }
    HeroesActive->SetGlobalLevelersForStats(std::move(counted), recalculateStats);
}

void GameManager::DoRankOnlyMode(bool rankOnlyMode) {
    HasRetreated = false;
    currentlyChangingRankOnlyMode = true;
    const std::vector<Ref<Leveler>> party = HeroesActive->Levelers();

    if (rankOnlyMode) {
        rankOnlyModeSettings.emplace();
        // All heroes are recorded before the first level changes. Display unlockables are left out
        // here and skipped again on the way back, so the mode never locks or unlocks them itself.
        for (const Ref<Leveler>& hero : party) {
            RankOnlyModeSettings settings{hero->Id, hero->CurrentLevel, {}};
            for (const Ref<Unlockable>& unlockable : hero->GetUnlockedUnlockables(true))
                if (!unlockable->UseForDisplay)
                    settings.UnlockedUnlockableIds.push_back(unlockable->Id);
            rankOnlyModeSettings->push_back(std::move(settings));
        }
        for (const Ref<Leveler>& hero : party) {
            // A rank of 340 becomes both the cap and the level. Without a rank the hero is set to
            // level 1 and keeps its cap.
            const int rank = hero->PrestigeLevelers.size() > 1 ? hero->PrestigeLevelers[1]->CurrentLevel : 0;
            if (rank == 0) {
                hero->SetLevel(1, true, false);
                continue;
            }
            hero->MaxLevels = rank;
            hero->SetLevel(rank, true, false);
            for (const Ref<Unlockable>& unlockable : hero->GetUnlockedUnlockables(false))
                if (!unlockable->UseForDisplay && unlockable->IsUnlockable())
                    unlockable->Unlock(false);
        }
        RankOnlyMode = true;
        HeroesActive->PartyLocked = true;
        limitPartyBonuses(CurrentLoadoutAreaType, false);
        for (const Ref<Leveler>& hero : party)
            ResetRage(*hero, 0);
    } else {
        // The caps come first, so that each saved level is set under the hero's own cap and not
        // under the rank that replaced it on entry.
        setHeroMaxLevels();
        // Leaving without a record from an earlier entry restores no hero.
        for (const RankOnlyModeSettings& settings :
             rankOnlyModeSettings.value_or(std::vector<RankOnlyModeSettings>{})) {
            Leveler* hero = FindById(Heroes, settings.HeroId);
            if (!hero)
                continue;
            hero->SetLevel(settings.Level, true, false);
            const auto& ids = settings.UnlockedUnlockableIds;
            for (const Ref<Unlockable>& unlockable : hero->GetUnlockables()) {
                if (unlockable->UseForDisplay)
                    continue;
                // Unlockables that were gained during the mode are not in the record, so they are
                // locked again.
                if (std::find(ids.begin(), ids.end(), unlockable->Id) != ids.end())
                    unlockable->Unlock(false);
                else
                    unlockable->Lock(false);
            }
        }
        // The flag falls only after the levels are back, so onHeroLevelUp ignores any level event
        // that the restoring raises.
        RankOnlyMode = false;
        rankOnlyModeSettings.reset();
        HeroesActive->PartyLocked = false;
        // Hands the full list back and so undoes limitPartyBonuses.
        HeroesActive->SetGlobalLevelersForStats(GlobalLevelersForStats, false);
    }

    // The calls above pass false for recalculation, so this one pass covers both directions.
    recalculate(*HeroesActive);
    currentlyChangingRankOnlyMode = false;
    StartRoutine(invalidateCacheInSeconds(0, true));
    OnRankOnlyModeChanged.Raise(*this, rankOnlyMode);
}

} // namespace Ravelnor::CurrentGame
