/*
 * Decides what an encounter consists of: which entry describes it, whether it has a boss, how many
 * enemies there are and how many stars they share. The entry starts as the one for the level's
 * position in the cycle, may give way to a special boss, and is filled in from the area's boss
 * entry if it names none. The counts come last because they depend on the entry finally chosen.
 */
#include "game/world/encounters/EncounterPlan.h"

#include "engine/core/Strings.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/world/Area.h"
#include "game/world/World.h"
#include "game/world/encounters/EnemyNumbers.h"
#include "game/world/encounters/EnemySlots.h"
#include "game/world/templates/TemplateBoss.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

/// The boss that shows a new player what a boss is, and is not met again.
constexpr std::string_view FirstBossName = "big mean boss";
constexpr int FirstBossStage = 5;

AreaLevelBosses entryFor(const Area& area, int position) {
    for (const AreaLevelBosses& entry : area.AreaLevelBosses)
        if (entry.Level == position)
            return entry;
    return {};
}

void retireFirstBoss(Area& area, const StatList& gameStats) {
    const Stat* highestStage = FindStat(gameStats, StatCode::Highest, AttributeValue::ObjectType_Stage);
    // A highest stage of 5 still keeps the first boss; 6 removes it. Without the stat it stays.
    if (!highestStage || highestStage->Value() <= FirstBossStage)
        return;
    std::vector<AreaLevelBosses>& entries = area.AreaLevelBosses;
    // The entry's name is lowered before comparing, so the constant itself must be in lower case.
    const auto found = std::find_if(entries.begin(), entries.end(), [](const AreaLevelBosses& entry) {
        return entry.TemplateBoss && ToLower(entry.TemplateBoss->BossName) == FirstBossName;
    });
    if (found != entries.end())
        entries.erase(found);
}

const SpecialBosses* findSpecialBoss(const std::vector<SpecialBosses>& specialBosses, const World& world, int level) {
    // The boss appears while the world's highest boss level is below its own: for level 50, a
    // record of 49 shows it and 50 does not.
    for (const SpecialBosses& special : specialBosses)
        if (special.Level == level && special.WorldId == world.Id && special.TemplateBoss &&
            world.HighestBossLevel().Value() < level)
            return &special;
    return nullptr;
}

/// Its companions come from the area's own lists.
AreaLevelBosses entryOf(const SpecialBosses& special, const Area& area) {
    AreaLevelBosses entry;
    entry.TemplateBoss = special.TemplateBoss;
    entry.BossAlone = special.BossAlone;
    entry.ShowName = true;
    entry.AllowedRaces = area.EnemyRaces;
    entry.AllowedClasses = area.EnemyClasses;
    return entry;
}

} // namespace

// An entry may match by applying everywhere, by the exact level or by the position in the cycle.
// List order settles ties, so an earlier general entry hides a later exact one. The pointer leads
// into the area's list and is good until that list changes.
const AreaLevelBosses* FindBossOfLevel(const Area& area, AreaType kind, int level) {
    const int position = PositionInCycle(kind, level);
    for (const AreaLevelBosses& entry : area.AreaLevelBosses)
        if (entry.NamesBoss() &&
            (entry.Level == AreaLevelBosses::EveryLevel || entry.Level == level || entry.Level == position))
            return &entry;
    return nullptr;
}

EncounterPlan EncounterPlan::For(const EncounterSite& site, Area& area, const StatList& gameStats,
                                 const std::vector<SpecialBosses>& specialBosses) {
    const AreaType kind = site.Kind;
    const int level = site.Level;

    EncounterPlan plan;
    plan.Entry = entryFor(area, PositionInCycle(kind, level));
    if (kind == AreaType::Challenge && !plan.Entry.NamesBoss() && plan.Entry.MiniBosses.empty())
        plan.Entry = entryFor(area, AreaLevelBosses::EveryLevel);
    // Must come before FindBossOfLevel, which would otherwise still find the retired boss and
    // return a pointer that the erasure spoils. plan.Entry is a copy and is unaffected.
    if (kind == AreaType::Stage)
        retireFirstBoss(area, gameStats);
    if (const SpecialBosses* special = findSpecialBoss(specialBosses, site.ThisWorld, level))
        plan.Entry = entryOf(*special, area);

    const AreaLevelBosses* bossEntry = FindBossOfLevel(area, kind, level);
    plan.IsBossLevel = bossEntry != nullptr;
    // A boss already named, such as a special one, is kept.
    if (bossEntry && !plan.Entry.NamesBoss())
        plan.Entry = *bossEntry;

    const int miniBosses = Engine::Count(plan.Entry.MiniBosses);
    // Three mini bosses with a boss make 4 wanted; the usual enemy count applies when there are
    // none. The star budget is reckoned from this number, before the cap on the count.
    const int wanted = miniBosses > 0 ? miniBosses + (plan.IsBossLevel ? 1 : 0) : GetEnemyCount(kind, level);
    plan.StarBudget = GetTotalAvailableStars(kind, wanted);
    plan.Count = std::min(wanted, plan.IsBossLevel ? MostEnemiesWithBoss : MostEnemies);
    return plan;
}

} // namespace Ravelnor::CurrentGame
