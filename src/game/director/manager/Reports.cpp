/*
 * Turns what the player owns and has finished into leaderboard scores, achievements and backend
 * statistics. The totals are counted afresh from the gear and quest lists at every report, so
 * there is no running count to keep in step. Scores and achievements go through one helper that is
 * given the platform, while statistics go to the cloud backend and need a login.
 */
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/quests/Quest.h"
#include "game/director/GameManager.h"
#include "game/world/ChestId.h"
#include "game/world/constants/GameIdentifiers.h"
#include "game/world/constants/ScoreReports.h"
#include "services/CloudBackend.h"

#include <algorithm>
#include <stdexcept>

namespace Ravelnor::CurrentGame {

namespace {

using Android = GameIdentifiers::AndroidConstants;
using IOS = GameIdentifiers::IOSConstants;
using Portal = GameIdentifiers::Brastovane;
using ScoreReports::Achievement;
using ScoreReports::Leaderboard;

constexpr const char* StatisticItemsFound = "Items Found";
constexpr const char* StatisticUniqueItemsFound = "Items Found Unique";
constexpr const char* StatisticChestsBought = "Chests Bought";
constexpr const char* StatisticTotalQuests = "Total Quests";

// One leaderboard under its three identifiers, in the order portal, iOS, Android.
constexpr Leaderboard ItemsFound{Portal::StatItemsFound, IOS::LeaderboardTotalItemsFound,
                                 Android::LeaderboardTotalItemsFound};
constexpr Leaderboard QuestsCompleted{Portal::StatQuestsCompleted, IOS::LeaderboardTotalQuestsCompleted,
                                      Android::LeaderboardTotalQuestsCompleted};
// Pairs of a count and the Android achievement that belongs to it, in rising order.
constexpr Achievement ItemMilestones[] = {{10, Android::AchievementItemsFound10},
                                          {25, Android::AchievementItemsFound25},
                                          {50, Android::AchievementItemsFound50},
                                          {75, Android::AchievementItemsFound75},
                                          {100, Android::AchievementItemsFound100}};
constexpr Achievement QuestMilestones[] = {
    {10, Android::AchievementQuestsCompleted10},   {25, Android::AchievementQuestsCompleted25},
    {50, Android::AchievementQuestsCompleted50},   {75, Android::AchievementQuestsCompleted75},
    {100, Android::AchievementQuestsCompleted100}, {200, Android::AchievementQuestsCompleted200}};

/// To the games service of the edition, or to the portal in the browser.
void reportCount(GamePlatform platform, const Leaderboard& leaderboard, int count,
                 std::span<const Achievement> milestones) {
    ScoreReports::ReportScore(platform, leaderboard, count);
    ScoreReports::ReportAchievements(platform, milestones, count);
}

} // namespace

void GameManager::sendStatistic(const char* name, int value) {
    Services::CloudBackend& backend = Services::CloudBackend::Current();
    // Nothing is queued while logged out: the value is dropped, and the next report that counts a
    // list sends the figure of that moment.
    if (!backend.IsLoggedIn())
        return;
    // A failed update is logged and changes nothing in the game.
    const auto onError = [](const Services::ServiceError& error) {
        Log::LogException(error.Report(), std::runtime_error(error.Report()));
    };
    backend.UpdatePlayerStatistics({{name, value}}, {*this, [] {}, onError});
}

void GameManager::reportItemsFound(const Leveler& item) {
    const auto isOwned = [](const Ref<Leveler>& each) { return each->IsActive; };
    const int found = static_cast<int>(std::count_if(Gear.begin(), Gear.end(), isOwned));
    reportCount(GamePlatform, ItemsFound, found, ItemMilestones);
    sendStatistic(StatisticItemsFound, found);
    // The number of special items can have grown only if the item just found is special, so other
    // finds skip the second count. With 12 owned items, 3 of them special, a special find sends 12
    // and then 3.
    if (HasValue(item.Attributes, AttributeValue::ObjectType_Special)) {
        const int unique = static_cast<int>(std::count_if(Gear.begin(), Gear.end(), [](const Ref<Leveler>& each) {
            return each->IsActive && HasValue(each->Attributes, AttributeValue::ObjectType_Special);
        }));
        sendStatistic(StatisticUniqueItemsFound, unique);
    }
}

void GameManager::reportChestGained(const Leveler& chest) {
    // Sends 1 per premium chest, unlike the other statistics, which carry a whole count.
    if (std::find(std::begin(ChestId::Premium), std::end(ChestId::Premium), chest.Id) != std::end(ChestId::Premium))
        sendStatistic(StatisticChestsBought, 1);
}

void GameManager::reportQuestsCompleted() {
    // The two counts differ on purpose of use: the leaderboard and achievements take completed
    // quests that are still active, the statistic takes completed ones that do not hide on
    // completion, active or not.
    const int completed =
        static_cast<int>(std::count_if(AllQuests.begin(), AllQuests.end(),
                                       [](const Ref<Quest>& quest) { return quest->IsComplete && quest->IsActive; }));
    reportCount(GamePlatform, QuestsCompleted, completed, QuestMilestones);
    const int total = static_cast<int>(std::count_if(AllQuests.begin(), AllQuests.end(), [](const Ref<Quest>& quest) {
        return quest->IsComplete && !quest->HiddenOnComplete;
    }));
    sendStatistic(StatisticTotalQuests, total);
}

} // namespace Ravelnor::CurrentGame
