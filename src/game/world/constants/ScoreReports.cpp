/*
 * Sends scores and earned achievements to the service that belongs to the edition, checking
 * sign-in on phones first. The id functions in a Leaderboard or Achievement are called only when a
 * report is really sent.
 */
#include "game/world/constants/ScoreReports.h"

#include "services/GamesService.h"
#include "services/PortalPage.h"

namespace Ravelnor::CurrentGame::ScoreReports {

namespace {

constexpr double Unlocked = 100;

bool isSignedIn() {
    return Services::GamesService::Current().IsAuthenticated();
}

} // namespace

void ReportScore(GamePlatform edition, const Leaderboard& leaderboard, std::int64_t score) {
    if (edition == GamePlatform::Brastovane)
        Services::PortalPage::Current().SubmitStatistic(leaderboard.OnPortal, score);
    else if (edition == GamePlatform::IOS && isSignedIn())
        Services::GamesService::Current().ReportScore(score, leaderboard.OnIOS());
    else if (edition == GamePlatform::Android && isSignedIn())
        Services::GamesService::Current().ReportScore(score, leaderboard.OnAndroid());
}

void ReportAchievements(GamePlatform edition, std::span<const Achievement> ladder, double count) {
    if (edition != GamePlatform::Android || !isSignedIn())
        return;
    for (const Achievement& achievement : ladder) {
        // The ladder must run from the smallest count up, because the first one not reached ends
        // the walk. With 10, 25, 50 and a count of 30, two are reported.
        if (count < achievement.Count)
            return;
        Services::GamesService::Current().ReportProgress(achievement.Id(), Unlocked);
    }
}

} // namespace Ravelnor::CurrentGame::ScoreReports
