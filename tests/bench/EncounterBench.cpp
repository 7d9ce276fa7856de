#include "bench/Figures.h"
#include "engine/core/Random.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/director/DirectorTest.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {
namespace {

constexpr int TimedEncounters = 200;
constexpr int SettlingEncounters = 500;
constexpr int WatchedEncounters = 500;
constexpr std::uint64_t EncounterSeed = 5;

/// A late raid: its fifth level, a boss and five companions, at a high rank.
class EncounterBench : public DirectorTest {
protected:
    EncounterBench() {
        Play(1);
        WorldManager& worlds = *WorldManager::Instance();
        worlds.CurrentLocation = worlds.CurrentRaid;
        CurrentGame::World& raid = worlds.GetThisWorld();
        raid.Rank().SetLevel(40, true, true);
        raid.Level->SetLevel(5, true, false);
        worlds.ThisWorld = raid;
        worlds.ThisArea = worlds.GetThisArea(raid);
    }

    /// The copies kept for reuse, with their parts.
    int pooled() {
        const std::function<int(const SceneObject&)> count = [&count](const SceneObject& object) {
            int all = 1;
            for (const auto& child : object.Children())
                all += count(*child);
            return all;
        };
        return count(Require(Stage().Find("Managers/Pools", Search::IncludeInactive)));
    }

    /// As between two battles: the old party goes, the new one is built, and a frame passes. With the same seed each
    /// time the same party comes, so whatever is made for it is the same too.
    void encounter() {
        Random::Current().Seed(EncounterSeed);
        WorldManager::Instance()->SpawnEnemies();
        Frame();
    }
};

TEST_F(EncounterBench, BuildingALateRaidEncounter) {
    for (int i = 0; i < 20; ++i)
        encounter();
    ASSERT_EQ(WorldManager::Instance()->Enemies->Count(), 6);
    const double taken = Bench::CpuMilliseconds([] {
        for (int i = 0; i < TimedEncounters; ++i)
            WorldManager::Instance()->SpawnEnemies();
    });
    Bench::Report("building a raid's encounter of six enemies", taken / TimedEncounters, 3, "ms");
}

TEST_F(EncounterBench, AThousandEncountersLeaveNothingBehind) {
    for (int i = 0; i < SettlingEncounters; ++i)
        encounter();
    const int settled = Stage().ObjectCount();
    const int settledPooled = pooled();
    for (int i = 0; i < WatchedEncounters; ++i)
        encounter();
    Bench::Report("pooled copies gained over the last 500 of 1,000 encounters", pooled() - settledPooled, 0, "copies");
    Bench::Report("objects gained over the last 500 of 1,000 encounters", Stage().ObjectCount() - settled, 0,
                  "objects");
}

} // namespace
} // namespace Ravelnor::CurrentGame
