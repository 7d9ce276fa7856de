#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/director/screens/DirectorScreens.h"
#include "game/world/ConstantsManager.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

// The badges that the cloud's record brought describe another game; those of chests still hold.
constexpr BadgeType StaleBadges[] = {BadgeType::Hero,   BadgeType::Upgrade, BadgeType::Gear,
                                     BadgeType::Portal, BadgeType::Quest,   BadgeType::Shop};

bool anyUnlocked(const UnlockableList& bonuses) {
    return std::any_of(bonuses.begin(), bonuses.end(), [](const Ref<Unlockable>& bonus) { return bonus->Unlocked; });
}

void keepOneTag(AttributeList& tags, const Attribute& tag) {
    bool seen = false;
    std::erase_if(tags, [&](const Attribute& each) {
        if (each.Name != tag.Name || each.Value != tag.Value)
            return false;
        return std::exchange(seen, true);
    });
}

void takeOff(Leveler& item, const Attribute& tag) {
    for (const Ref<Unlockable>& bonus : GetItemEquipUnlockable(item))
        if (bonus->Unlocked)
            bonus->Lock(true);
    std::erase_if(item.Attributes,
                  [&](const Attribute& each) { return each.Name == tag.Name && each.Value == tag.Value; });
}

} // namespace

// The records have replaced the state, but the running game still holds routines, timers, flags and screens of the
// state before. This brings them in line and restarts the battle in the main world.
void GameManager::applyCloudSave() {
    Log::LogMessage("GameManager: OnLoadFromPersistedDataCloudComplete raised");
    recheckUnlocks();
    restoreRankOnlyFlag();

    Stat& gold = Balance(StatCode::Gold);
    if (currentGoldAfterOfflineGainScreen > gold.Value())
        gold.SetValue(currentGoldAfterOfflineGainScreen, false, false);
    if (MainWorldLevel().CurrentLevel < currentStageAfterOfflineGainScreen)
        MainWorldLevel().SetLevel(currentStageAfterOfflineGainScreen, true, true);
    if (MainWorldLevel().CurrentLevel < 1) // a stage record that damage emptied
        MainWorldLevel().SetLevel(1, true, true);

    fillEmptyHeroParty();
    fixHeroHp();
    setHeroMaxLevels();
    DirectorScreens& screens = DirectorScreens::Current();
    screens.ShowOfflineStagingAllowed(OfflineStagingAllowed);
    for (const BadgeType type : StaleBadges)
        screens.ClearBadges(type);
    screens.RefreshCurrencyBar();
    screens.ShowHeroesView();

    equipItemsOfCloudSave();
    stopCurrentBattle();
    killHeroTimers();
    if (RankOnlyMode)
        limitPartyBonuses(AreaType::Dungeon, true);
    prepareBattle(true, WorldManager::Instance()->World->Id, false);
    fixPostLaunchQuests();
    addChestBadgeIfWaiting();
}

// The items that the cloud's record has worn are worn again. An item that is no longer owned is taken off, no item
// carries the tag twice, and only the first ones in gear order up to the limit stay on, as after a local load.
void GameManager::equipItemsOfCloudSave() {
    const Attribute tag(AttributeName::ObjectType, AttributeValue::ObjectType_Equipped);
    const int limit = ToInt(ConstantsManager::MaxEquippableItems);
    int equipped = 0;
    for (const Ref<Leveler>& item : Gear) {
        const UnlockableList bonuses = GetItemEquipUnlockable(*item);
        const bool isWorn = anyUnlocked(bonuses) || HasAttribute(item->Attributes, tag.Name, tag.Value);
        if (!isWorn)
            continue;
        if (!item->IsActive || bonuses.empty() || !anyUnlocked(bonuses) || equipped >= limit) {
            takeOff(*item, tag);
            continue;
        }
        keepOneTag(item->Attributes, tag);
        if (!HasAttribute(item->Attributes, tag.Name, tag.Value))
            item->Attributes.push_back(tag);
        for (const Ref<Unlockable>& bonus : bonuses)
            if (!bonus->Unlocked)
                bonus->Unlock(true);
        ++equipped;
    }
}

} // namespace Ravelnor::CurrentGame
