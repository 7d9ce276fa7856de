/*
 * Turns a stream of events from the bot into pacing figures and one JSON report. Look samples the
 * game and updates the current run, the last element of runs; Renewed closes that run, copies it
 * to finished and opens the next with the old best as its target. So finished stays one shorter
 * than runs, with equal indices for the same run. Times passed in must not decrease, since gaps
 * and durations are differences between them. Report changes nothing and can be called midway
 * through a run.
 */
#include "playtest/bot/Diary.h"

#include "engine/scene/Scene.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"

#include <algorithm>
#include <cmath>

namespace Ravelnor::Playtest {

namespace {

constexpr double EarlySeconds = 20 * 60;
constexpr int FirstMilestone = 50;
constexpr int LateMilestone = 1000;
constexpr std::size_t RenewalsFollowed = 5;

// An empty value becomes JSON null, so the key stays in the report and shows that the event never
// came.
template <class T>
nlohmann::ordered_json orNull(const std::optional<T>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json();
}

} // namespace

void Diary::Look(double played, int day, bool canBuy) {
    last = played;
    // The measure is the game's own record, which the bot's choices never read.
    // The stage of the main world counts, not the level of a dungeon.
    using namespace CurrentGame;
    const World* world = WorldManager::Instance()->ThisWorld.Get();
    const bool isOnStages = world && AreaTypeOf(world->Id) == AreaType::Stage;
    // Away from the stages this falls back on the run's own best, so a dungeon level can neither
    // raise nor reset it.
    const int highestStage = std::max(runs.back().Best, isOnStages ? GameManager::MainWorldLevel().CurrentLevel : 0);
    if (canBuy) {
        if (!firstOffer)
            firstOffer = played;
        // Gaps are cut off at twenty minutes: offers at 1000 and 1500 seconds count as a gap of
        // 200 from 1000. Later offers give a negative gap and change nothing. As lastOffer starts
        // at 0, the wait for the first offer counts too.
        const double gapEnd = std::min(played, EarlySeconds);
        if (gapEnd - lastOffer > longestEarlyGap) {
            longestEarlyGap = gapEnd - lastOffer;
            longestEarlyGapAt = lastOffer;
        }
        lastOffer = played;
    }

    Run& run = runs.back();
    if (highestStage > run.Best) {
        run.Best = highestStage;
        run.BestAt = played;
        bestOverTime.emplace_back(played, highestStage);
    }
    if (run.Target > 0 && !run.Regained && highestStage >= run.Target)
        run.Regained = played - run.Start;
    best = std::max(best, highestStage);
    if (!stage50 && highestStage >= FirstMilestone)
        stage50 = played;
    // Only the first run can set the wall. It is dated to when the best was reached, not to this
    // look, which comes at least WallSeconds later.
    if (!wall && finished.empty() && run.Best > 1 && played - run.BestAt >= WallSeconds)
        markWall(run);
    if (highestStage >= LateMilestone) {
        // A thousand first reached after a true death leaves thousandFirst empty and counts only
        // as thousandAgain, timed from the first true death.
        if (!trueDeathAt && !thousandFirst)
            thousandFirst = played;
        else if (trueDeathAt && !thousandAgain)
            thousandAgain = played - *trueDeathAt;
    }
    if (!days.contains("first")) {
        days["first"] = day;
    }
}

void Diary::Bought(double played) {
    ++purchases;
    if (!firstPurchase)
        firstPurchase = played;
}

void Diary::markWall(const Run& run) {
    wall = run.Best;
    wallAt = run.BestAt;
    using CurrentGame::GameManager;
    if (const GameManager* director = Scene::Current().FindFirst<GameManager>())
        heroesBeforeWall = static_cast<int>(director->HeroesActive->Levelers().size());
}

void Diary::Renewed(double played, bool isTrueDeath, int day) {
    // A copy, because the push_back on runs below may move its elements.
    const Run ended = runs.back();
    // The bot renews only once its run stands still, by its own clock, which may run a look ahead of this one.
    if (!wall && finished.empty())
        markWall(ended);
    finished.push_back(ended);
    Run next{.Start = played, .Target = ended.Best, .TargetTime = ended.BestAt - ended.Start};
    if (isTrueDeath) {
        if (!trueDeathAt)
            trueDeathAt = played;
        // With no target, Look never sets Regained for this run, and Report ends its list of
        // renewals here.
        next.Target = 0;
    }
    runs.push_back(next);
    bestOverTime.emplace_back(played, 0);
    Entered(played, day, isTrueDeath ? "trueDeath" : "renewal");
}

void Diary::Entered(double, int day, const std::string& kind) {
    if (!days.contains(kind))
        days[kind] = day;
}

nlohmann::ordered_json Diary::Report() const {
    nlohmann::ordered_json report;
    report["playedSeconds"] = last;
    report["purchases"] = purchases;
    report["firstOffer"] = orNull(firstOffer);
    report["firstPurchase"] = orNull(firstPurchase);
    double gap = longestEarlyGap;
    double gapAt = longestEarlyGapAt;
    // The gap still open at the last look counts as well; it is worked out in locals, as no offer
    // has closed it.
    if (std::min(last, EarlySeconds) - lastOffer > gap) {
        gap = std::min(last, EarlySeconds) - lastOffer;
        gapAt = lastOffer;
    }
    report["longestEarlyGap"] = gap;
    report["longestEarlyGapFrom"] = gapAt;
    report["stage50"] = orNull(stage50);
    report["wall"] = orNull(wall);
    report["wallAt"] = orNull(wallAt);
    report["heroesBeforeWall"] = heroesBeforeWall;
    report["best"] = best;

    // Each renewal against the run that set the best it had to regain.
    nlohmann::ordered_json renewals = nlohmann::ordered_json::array();
    for (std::size_t i = 1; i < runs.size() && renewals.size() < RenewalsFollowed; ++i) {
        const Run& run = runs[i];
        if (run.Target == 0)
            break;
        const bool isOver = i < finished.size();
        renewals.push_back({{"oldBest", run.Target},
                            {"setIn", run.TargetTime},
                            {"regainedIn", orNull(run.Regained)},
                            {"endedAt", run.Best},
                            {"isOver", isOver}});
    }
    report["renewals"] = renewals;
    // Index 0 is the run before any renewal, so index 5 is the run after the fifth, true deaths
    // included.
    const std::size_t sixth = RenewalsFollowed;
    report["bestAfterFifth"] =
        sixth < runs.size() ? nlohmann::ordered_json(runs[sixth].Best) : nlohmann::ordered_json();
    report["days"] = days;
    report["thousandFirst"] = orNull(thousandFirst);
    report["trueDeathAt"] = orNull(trueDeathAt);
    report["thousandAgain"] = orNull(thousandAgain);

    nlohmann::ordered_json chart = nlohmann::ordered_json::array();
    for (const auto& [time, stage] : bestOverTime)
        chart.push_back({std::round(time), stage});
    report["highestOverTime"] = chart;
    return report;
}

} // namespace Ravelnor::Playtest
