/*
 * Keeps the records of highest values and decides when progress is saved. Highest stats are raised
 * when passed and otherwise left alone. Cloud saves depend on the cloud copy having been loaded,
 * and the monitor routines run without end in real time, to measure the time since the last cloud
 * save or to save at long intervals.
 */
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "framework/utilities/PersistManager.h"
#include "game/director/GameManager.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr float SaveAfterEvolvingSeconds = 5;
constexpr std::int64_t CloudTickSeconds = 5;
constexpr double EmergencySaveSeconds = 1800;
constexpr double EmergencyCloudSaveSeconds = 3000;

} // namespace

void GameManager::heroLevelRankEvolveUp(Leveler& parentLeveler, LevelerBase& leveler, HeroGain type, int oldLevel,
                                        int newLevel) {
    const AttributeValue tag = type == HeroGain::Level  ? AttributeValue::Faction_1
                               : type == HeroGain::Rank ? AttributeValue::Faction_2
                                                        : AttributeValue::Faction_3;
    // Heroes without such a stat are passed over.
    if (Stat* highest = FindStat(parentLeveler.GameStats, StatCode::Highest, tag);
        highest && highest->Value() < leveler.CurrentLevel)
        highest->SetValue(leveler.CurrentLevel, true, false);

    // Going from level 10 to 25 adds 15. A fall in level, as in a reset, adds nothing.
    if (type == HeroGain::Level && oldLevel < newLevel) {
        if (Stat* gained = FindStat(parentLeveler.GameStats, StatCode::Total, AttributeValue::ObjectType_Misc))
            gained->Add(newLevel - oldLevel, true);
    } else if (type == HeroGain::Evolution) {
        PersistManager::Instance()->PersistData(SaveAfterEvolvingSeconds);
    }
}

void GameManager::CheckHighestGameStat(AttributeValue attributeValue, int value) {
    if (Stat* highest = FindStat(GameStats, StatCode::Highest, attributeValue); highest && highest->Value() < value)
        highest->SetValue(value, true, false);
}

void GameManager::persistToCloud() {
    if (!mayPersistToCloud())
        return;
    Log::LogMessage("Persisting to cloud");
    PersistManager::Instance()->PersistDataToCloud();
    lastTimePersistedToCloud = 0;
}

// A game that has not read the cloud copy must not write over it.
bool GameManager::mayPersistToCloud() {
    return PersistManager::Instance()->LoadedFromPersistedCloud;
}

Routine GameManager::persistAfterDelay(float delay, bool saveToCloud) {
    co_await Wait(delay);
    PersistManager::Instance()->PersistData();
    if (saveToCloud)
        persistToCloud();
}

Routine GameManager::monitorTimeSinceLastCloudSave() {
    while (true) {
        co_await WaitRealTime(CloudTickSeconds);
        // Counts in whole ticks, so the figure is up to five seconds off: after a save 2 seconds
        // into a tick, it reads 5 only 3 seconds later.
        lastTimePersistedToCloud += CloudTickSeconds;
    }
}

Routine GameManager::monitorEmergencyPersist() {
    while (true) {
        co_await WaitRealTime(EmergencySaveSeconds);
        PersistManager::Instance()->PersistData();
    }
}

Routine GameManager::monitorEmergencyPersistCloud() {
    while (true) {
        // Waits first, so a session shorter than this makes no emergency save.
        co_await WaitRealTime(EmergencyCloudSaveSeconds);
        if (mayPersistToCloud())
            PersistManager::Instance()->PersistDataToCloud();
    }
}

} // namespace Ravelnor::CurrentGame
