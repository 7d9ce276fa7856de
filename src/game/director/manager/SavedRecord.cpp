/*
 * Writes the director's state into its saved record, reads it back, and repairs what can be
 * settled only after the whole load. Reading has an order: stats, levelers, quests and the
 * guardian come first, then the portal slots, timers, counters and loadouts. The last step
 * registers repairAfterLoad for the end of the persist manager's load, since health, equipped
 * items and the party lock also hang on what other records bring. A record without stats or
 * levelers is refused with an error, while many smaller gaps leave the present state as it is.
 */
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/NotificationsManager.h"
#include "framework/utilities/PersistManager.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/director/records/GameManagerPersistableData.h"
#include "game/director/screens/DirectorScreens.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {

namespace {

using Record = GameManagerPersistableData;

template <class Records>
void checkPresent(const std::optional<Records>& records, const char* what) {
    // An empty list passes; an absent one throws. That is why writeProgress puts in empty lists of
    // stats and levelers when there is nothing to write.
    if (!records)
        throw RecordError(std::string("the director's record has no ") + what);
}

/// Only a volume's being on or off is saved.
void writeSettings(Record& record) {
    record.VolumeMusic = AudioManager::Instance()->VolumeMusic() == 0 ? 0 : 1;
    record.VolumeSound = AudioManager::Instance()->VolumeSound() == 0 ? 0 : 1;
    record.NotificationsEnabled = NotificationsManager::Instance()->NotificationsEnabled;
}

void readSettings(const Record& record) {
    AudioManager& audio = *AudioManager::Instance();
    // Any stored value but 0 brings back the default volume. A volume of 0.3 is saved as 1 and
    // returns as the default, not as 0.3.
    audio.SetVolumeMusic(record.VolumeMusic != 0 ? audio.DefaultVolumeMusic : 0);
    audio.SetVolumeSound(record.VolumeSound != 0 ? audio.DefaultVolumeSound : 0);
    NotificationsManager::Instance()->SetEnabled(record.NotificationsEnabled);
}

void readLevelers(const std::vector<LevelerPersistableData>& records, const LevelerList& levelers) {
    for (const LevelerPersistableData& record : records) {
        Leveler* leveler = FindById(levelers, record.Id);
        // A record whose id the roster no longer knows is skipped, so the rest of the save still
        // loads.
        if (!leveler)
            continue;
        leveler->Load(record);
        // Asked after Load, which may have just made the leveler active.
        if (leveler->IsActive)
            for (const Ref<Quest>& quest : leveler->GameQuests)
                quest->SetActive(true);
    }
}

/// An item that the content, or the game before a load from the cloud, has as owned stays so only if the save agrees.
void dropUnsavedGear(const std::vector<LevelerPersistableData>& records, const LevelerList& gear) {
    for (const Ref<Leveler>& item : gear) {
        // A record at level 0 does not count as owning the item; it takes a level above 0.
        const auto isOwned = [&](const auto& record) { return record.Id == item->Id && record.CurrentLevel > 0; };
        if (!item->IsActive || std::any_of(records.begin(), records.end(), isOwned))
            continue;
        // The item comes off while it still has its level, so that it does not stay equipped once
        // inactive.
        if (ConstantsManager::IsItemEquipped(*item))
            ConstantsManager::EquipItem(*item, true);
        item->CurrentLevel = 0;
        item->SetActive(false);
    }
}

/// What is absent, or no number of ticks or seconds that a clock could have reached, leaves the clock as it is.
void readClock(std::int64_t& clock, std::int64_t stored) {
    if (stored > 0 && stored <= DateTime::MaxTicks)
        clock = stored;
}

} // namespace

std::unique_ptr<PersistableData> GameManager::GetPersistableData() {
    auto record = std::make_unique<Record>();
    record->Key = PersistKey;
    writeProgress(*record);
    writeSettings(*record);
    record->OfflineStagingAllowed = OfflineStagingAllowed;
    record->GameVersionCode = gameVersionCode;

    record->TimerGuardian = RecordOf<TimerPersistableData>(*timerGuardian);
    record->TimerPortalCoinRecharge = RecordOf<TimerPersistableData>(*TimerPortalCoinRecharge);
    record->TimerPortalTrueDeathRecharge = RecordOf<TimerPersistableData>(*TimerPortalTrueDeathRecharge);
    record->TimerPortalRenewalRecharge = RecordOf<TimerPersistableData>(*TimerPortalRenewalRecharge);
    record->TimerDailyChest = RecordOf<TimerPersistableData>(*TimerDailyChest);

    record->TimeFirstSession = TimeFirstSession;
    record->TimePlayedRealTime = TimePlayedRealTime;
    record->TimePlayedGameTime = TimePlayedGameTime;
    record->TimePlayedGameTimeThisReset = TimePlayedGameTimeThisReset;
    record->TimePlayedRealTimeThisReset = TimePlayedRealTimeThisReset;
    record->SessionCount = sessionCount;

    record->RankOnlyModeSettings = rankOnlyModeSettings;
    record->SavedLoadouts = savedLoadouts;
    record->CurrentLoadoutAreaType = CurrentLoadoutAreaType;
    record->ChallengeDungeonInfo = ChallengeDungeonInfo;

    record->GoldBuysThisReset = GoldBuysThisReset;
    record->PortalSlotsBought = portalSlotsBought;
    record->HasPermanentBoosts = HasPermanentBoosts;
    record->CanShowStarterOffer = CanShowStarterOffer;
    record->LastTimeShownStarterOffer = LastTimeShownStarterOffer;
    record->TipsShown = TipsShown;
    return record;
}

void GameManager::writeProgress(Record& record) const {
    // A stat is worth saving if it holds or has ever held something, or if it starts with an
    // amount. The last case matters at zero: a stat that starts at 10 and now stands at 0 must be
    // written, or the next start would show 10 again.
    const auto differsFromNew = [this](Stat& stat) {
        return stat.Value() != 0 || stat.CulmulativeValue() != 0 ||
               std::count(statsWithStartingAmount.begin(), statsWithStartingAmount.end(), Ref<Stat>(stat)) > 0;
    };
    // Levelers that have never been active are left out, which keeps untouched content out of the
    // save.
    const auto wasPlayed = [](const Leveler& leveler) { return leveler.HasBeenActive && leveler.NeedsPersist; };

    record.GameStats = RecordsOf<StatPersistableData>(GameStats, differsFromNew);
    // Owed amounts are written without a filter.
    record.OwedStats = RecordsOf<StatPersistableData>(owedStats, [](const Stat&) { return true; });
    record.Quests = RecordsOf<QuestPersistableData>(Quests, std::mem_fn(&Quest::NeedsToBePersisted));
    record.GlobalLevelers = RecordsOf<LevelerPersistableData>(GlobalLevelers, wasPlayed);
    if (!record.GameStats)
        record.GameStats.emplace();
    if (!record.GlobalLevelers)
        record.GlobalLevelers.emplace();
    // Without a guardian on the field the id keeps its default, and readProgress then summons one
    // only if that id matches.
    if (const Leveler* guardian = GetActiveGuardian())
        record.CurrentGuardianId = guardian->Id;
}

void GameManager::LoadFromPersistedData(const PersistableData* data, std::string_view json) {
    const auto record = RecordFrom<Record>(data, json);
    // With no record to read, the state that Init has prepared stands, as for a new player.
    if (!record)
        return;

    readProgress(*record);
    // A negative number of bought slots counts as none. The limit is set before the timers load,
    // because a timer's catch-up for the time away may already hand out coins.
    portalSlotsBought = std::max(0, record->PortalSlotsBought);
    setMaxPortalCoinSlots();
    readTimers(*record);
    readCounters(*record);
    readLoadouts(*record);

    WorldManager::Instance()->HealHeroesToProperAmount();
    for (const Ref<Leveler>& hero : Heroes) {
        // Active heroes come out of a load as they come out of a reset, with full timers that are
        // paused.
        if (hero->IsActive) {
            SetTimersTimeLeftToDefaultDuration(*hero, true);
            PauseTimers(*hero, true);
        }
    }
    readSettings(*record);
    // The world's and the screens' records may load after this one, so the repairs wait until all
    // are in.
    PersistManager::Instance()->OnLoadFromPersistedDataComplete.Add(*this, &GameManager::repairAfterLoad);
}

void GameManager::readProgress(const Record& record) {
    checkPresent(record.GameStats, "stats");
    LoadById(record.GameStats, GameStats);
    // A balance below nothing, which only damage can bring, would swallow all that the player earns: it loads as none.
    for (const Ref<Stat>& currency : Currencies)
        if (currency->Value() < 0)
            currency->SetValue(0, false, true);
    LoadById(record.OwedStats, owedStats);

    checkPresent(record.GlobalLevelers, "levelers");
    // The levelers load before the gear is compared with the same records, so the check sees what
    // the save has made active.
    readLevelers(*record.GlobalLevelers, GlobalLevelers);
    dropUnsavedGear(*record.GlobalLevelers, Gear);
    LoadById(record.Quests, Quests);

    // Comes after the levelers, so the guardian enters with its saved level and upgrades. An id
    // that matches no guardian summons none.
    if (Leveler* guardian = FindById(Guardians, record.CurrentGuardianId))
        summonGuardian(*guardian);
}

void GameManager::readTimers(const Record& record) {
    timerGuardian->Load(record.TimerGuardian);
    TimerPortalCoinRecharge->Load(record.TimerPortalCoinRecharge);
    TimerPortalTrueDeathRecharge->Load(record.TimerPortalTrueDeathRecharge);
    TimerPortalRenewalRecharge->Load(record.TimerPortalRenewalRecharge);
    TimerDailyChest->Load(record.TimerDailyChest);
}

void GameManager::readCounters(const Record& record) {
    // Init has set this clock to the present, which stands if the record holds no usable time.
    readClock(TimeFirstSession, record.TimeFirstSession);
    readClock(TimePlayedRealTime, record.TimePlayedRealTime);
    readClock(TimePlayedGameTime, record.TimePlayedGameTime);
    readClock(TimePlayedGameTimeThisReset, record.TimePlayedGameTimeThisReset);
    readClock(TimePlayedRealTimeThisReset, record.TimePlayedRealTimeThisReset);
    // Init has already counted the present session, so the saved number is added to it: 1 now and
    // 7 saved make 8. The sum is made as a double, so it cannot overflow an int before ToInt sees
    // it.
    sessionCount = ToInt(static_cast<double>(sessionCount) + record.SessionCount);
    // A stored 0 leaves the present count as it is.
    if (record.GoldBuysThisReset != 0)
        GoldBuysThisReset = record.GoldBuysThisReset;

    OfflineStagingAllowed = record.OfflineStagingAllowed;
    ChallengeDungeonInfo = record.ChallengeDungeonInfo;
    TipsShown = record.TipsShown;
    HasPermanentBoosts = record.HasPermanentBoosts;
    CanShowStarterOffer = record.CanShowStarterOffer;
    LastTimeShownStarterOffer = record.LastTimeShownStarterOffer;
}

void GameManager::readLoadouts(const Record& record) {
    // Only the settings are read here. Whether the mode is on follows from their presence, which
    // restoreRankOnlyFlag works out after the load.
    rankOnlyModeSettings = record.RankOnlyModeSettings;
    CurrentLoadoutAreaType = record.CurrentLoadoutAreaType;
    savedLoadouts = record.SavedLoadouts;
    // The first saves had room for one loadout, and no name for it.
    if (savedLoadouts && savedLoadouts->size() == 1 && !savedLoadouts->front().Id)
        savedLoadouts->front().Id = SavedLoadout::ManualId;

    // The world's record brings the party next, which a locked one would refuse. The repair locks it again.
    HeroesActive->PartyLocked = false;
}

// The flag comes first because the bonus limit further down depends on it, and because it locks
// the party that readLoadouts had opened.
void GameManager::repairAfterLoad() {
    restoreRankOnlyFlag();
    fixHeroHp();
    setHeroMaxLevels();
    DirectorScreens::Current().ShowOfflineStagingAllowed(OfflineStagingAllowed);
    restoreEquippedItems(ToInt(ConstantsManager::MaxEquippableItems));
    killHeroTimers();
    if (RankOnlyMode)
        limitPartyBonuses(AreaType::Dungeon, true);
    adjustEarlyGameSpeedMultiplier();
    addChestBadgeIfWaiting();
}

void GameManager::recheckUnlocks() {
    // The answers are dropped: the call is made for what the check itself sets off.
    for (const Ref<Leveler>& leveler : GlobalLevelers)
        leveler->IsUnlockable();
}

void GameManager::restoreRankOnlyFlag() {
    // There is no separate flag in the save. Stored settings mean that the mode is on and the
    // party locked; their absence clears both.
    HeroesActive->PartyLocked = RankOnlyMode = rankOnlyModeSettings.has_value();
}

void GameManager::fixHeroHp() {
    // Health is only ever lowered here: 120 of 100 becomes 100, and 80 of 100 stays.
    for (const Ref<Leveler>& hero : Heroes)
        if (GetCurrentHP(*hero) > GetMaxHP(*hero))
            SetCurrentHP(*hero, GetMaxHP(*hero), false);
}

// Rebuilds the equipped state from the bonuses. An item with at least one unlocked equip bonus
// counts as worn, gets its tag back if it has lost it, and has all its equip bonuses unlocked.
void GameManager::restoreEquippedItems(int limit) {
    const Attribute equippedTag(AttributeName::ObjectType, AttributeValue::ObjectType_Equipped);
    int equipped = 0;
    for (const Ref<Leveler>& item : Gear) {
        const UnlockableList bonuses = item->IsActive ? GetItemEquipUnlockable(*item) : UnlockableList();
        // An inactive item has an empty list here, for which none_of is true, so it is skipped.
        if (std::none_of(bonuses.begin(), bonuses.end(), [](const auto& bonus) { return bonus->Unlocked; }))
            continue;
        if (!HasAttribute(item->Attributes, equippedTag.Name, equippedTag.Value))
            item->Attributes.push_back(equippedTag);
        for (const Ref<Unlockable>& bonus : bonuses)
            bonus->Unlock(true);
        // Items count in the order of the gear list. With a limit of 4 and five worn items, the
        // fifth is taken off, after its tag and bonuses are complete.
        if (++equipped > limit)
            ConstantsManager::EquipItem(*item, true);
    }
}

// The load leaves the timers of active heroes full but paused. This ends them for the whole
// roster, together with those of the heroes' abilities.
void GameManager::killHeroTimers() {
    for (const Ref<Leveler>& hero : Heroes) {
        hero->TimerInfo.KillAllTimers();
        for (const Ref<Unlockable>& unlockable : hero->GetUnlockables())
            unlockable->TimerInfo.KillAllTimers();
    }
}

void GameManager::addChestBadgeIfWaiting() {
    const auto isOwned = [](const Ref<Leveler>& chest) { return chest->CurrentLevel > 0; };
    // A chest in hand earns the badge, and so does a daily chest timer that is not running.
    if (std::any_of(Chests.begin(), Chests.end(), isOwned) || !TimerDailyChest->HasStarted)
        DirectorScreens::Current().AddBadge(BadgeType::Chest, "0");
}

} // namespace Ravelnor::CurrentGame
