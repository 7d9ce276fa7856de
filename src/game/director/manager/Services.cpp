#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "framework/utilities/PersistManager.h"
#include "game/director/GameManager.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr float SaveAfterEvolvingSeconds = 5;
constexpr double CloudTickSeconds = 1;

} // namespace

void GameManager::heroLevelRankEvolveUp(Leveler& parentLeveler, LevelerBase& leveler, HeroGain type, int oldLevel,
                                        int newLevel) {
    const AttributeValue tag = type == HeroGain::Level  ? AttributeValue::Faction_1
                               : type == HeroGain::Rank ? AttributeValue::Faction_2
                                                        : AttributeValue::Faction_3;
    if (Stat* highest = FindStat(parentLeveler.GameStats, StatCode::Highest, tag);
        highest && highest->Value() < leveler.CurrentLevel)
        highest->SetValue(leveler.CurrentLevel, true, false);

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

// Analytics, the cloud login, purchases and tips belong to the game services, which are built apart from the
// director. The director calls them at the right moments, and plays the same without them.
void GameManager::setAnalytics() {}
void GameManager::handdlePurchaseSuccess(IAPProduct&) {}
void GameManager::ShowTip(ShowTipType) {}
void GameManager::GooglePlayGameServicesAuthenticateThenCloudLogin() {}

void GameManager::persistToCloud() {
    PersistManager::Instance()->PersistDataToCloud();
    lastTimePersistedToCloud = 0;
}

Routine GameManager::monitorTimeSinceLastCloudSave() {
    while (true) {
        co_await WaitRealTime(CloudTickSeconds);
        ++lastTimePersistedToCloud;
    }
}

Routine GameManager::monitorEmergencyPersist() {
    co_return;
}

Routine GameManager::monitorEmergencyPersistCloud() {
    co_return;
}

} // namespace Ravelnor::CurrentGame
