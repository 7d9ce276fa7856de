/*
 * Fits an assembled enemy to the place where it is met, by changing its curves, levels and base
 * values. ScaleEnemy takes over the world's curves, then sets level, stars and rank, then
 * multiplies HP and damage for the location and, for a boss, once more. The factors build on what
 * the base values already hold, so a second run on the same enemy would apply them twice.
 * Immunities are separate: they set a resistance to a fixed value, so naming one twice changes
 * nothing.
 */
#include "game/world/encounters/EnemyScaling.h"

#include "game/world/Area.h"
#include "game/world/Curves.h"
#include "game/world/World.h"
#include "game/world/constants/GameConstants.h"
#include "game/world/templates/ResistanceMultipliers.h"
#include "game/world/units/UnitParts.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

constexpr double Immune = 100;
constexpr double RaidHpFactor = 10;
constexpr double BossDamageFactor = 1.25;

/// Until the main world has been past this stage, no boss is a wall.
constexpr int LastStageWithoutWalls = 100;

/// The early stages ease a new player in.
constexpr struct {
    int LastStage;
    float Hp;
    float Damage;
} StageRamp[] = {
    {10, 0.02f, 0.08f}, {20, 0.07f, 0.18f}, {25, 0.11f, 0.22f}, {35, 0.15f, 0.32f},  {51, 0.22f, 0.36f},
    {65, 0.25f, 0.45f}, {80, 0.3f, 0.55f},  {90, 0.38f, 0.65f}, {100, 0.42f, 0.75f}, {110, 0.5f, 0.85f},
    {120, 0.55f, 0.9f}, {130, 0.6f, 0.9f},  {140, 0.75f, 0.9f}, {150, 0.85f, 0.95f},
};

// Matched by exact level before the round walls, and so overrides them: 2750 gives 2160, not the
// 360 of a late multiple of 250.
constexpr struct {
    int Level;
    int Factor;
} FixedWalls[] = {
    {1750, 360},   {2000, 1200},  {2250, 2160},  {2500, 2880},   {2750, 2160},   {3000, 10800},
    {3250, 12960}, {3500, 17280}, {3750, 12960}, {4000, 14400},  {4250, 12960},  {4500, 17280},
    {4750, 2160},  {5000, 18000}, {5500, 2880},  {6000, 129600}, {7000, 151200},
};

constexpr int FirstMiddleWall = 500; // a dungeon has no early ones
constexpr int FirstLateWall = 1500;
// Ordered from the coarsest step down, since the first divisor that fits decides. Were 50 to come
// first, level 1000 would get 5 instead of 50.
constexpr struct {
    int Every;
    int Early;
    int Middle;
    int Late;
} RoundWalls[] = {{1000, 6, 50, 1200}, {500, 6, 25, 480}, {250, 6, 15, 360}, {100, 4, 10, 20}, {50, 2, 5, 5}};

// Passes over an immunity that has no resistance stat, or whose stat this enemy lacks.
void makeImmune(Leveler& enemy, const std::vector<AttributeValue>& immunities) {
    for (const AttributeValue immunity : immunities)
        if (const StatCode code = ResistanceTo(immunity); code != StatCode::Null)
            if (Stat* resistance = FindStat(enemy.Stats, code))
                resistance->BaseValue = Immune;
}

/// Crossed on purpose: what a level of the world costs is the strength of its enemies.
void takeCurves(Leveler& enemy, const Leveler& worldLevel) {
    enemy.BaseLevelForCurveCosts = worldLevel.BaseLevelForCurveStats;
    enemy.BaseLevelForCurveStats = worldLevel.BaseLevelForCurveCosts;
    enemy.CurveInfo.StatCurve = worldLevel.CurveInfo.CostCurve;
    enemy.CurveInfo.CostCurve = worldLevel.CurveInfo.StatCurve;
}

void setLevels(Leveler& enemy, const EncounterSite& site) {
    // The level of a challenge is not that of its enemies, which comes from the rank table below.
    if (site.Kind != AreaType::Challenge)
        enemy.CurrentLevel = site.Level;
    if (site.WorldStars == 0 && site.Kind != AreaType::Challenge && site.Kind != AreaType::Dungeon)
        return;

    // Beyond the stages, stars and ranks count for an enemy as they do for a hero.
    Leveler& stars = StarsLevelerOf(enemy);
    Leveler& rank = RankLevelerOf(enemy);
    stars.CurveInfo.StatCurve = Curves::heroesPrestigeStatCurveStars;
    rank.CurveInfo.StatCurve = Curves::heroesPrestigeStatCurveRank;
    // World stars take precedence over the kind of place: one star reads the first entry of the
    // table, and nothing further down applies.
    if (site.WorldStars > 0) {
        rank.CurrentLevel = At(GameConstants::RaidRankLevelForCostsStars, site.WorldStars - 1);
        return;
    }

    // Crossed in the same way as in takeCurves.
    rank.BaseLevelForCurveStats = site.ThisWorld.Level->BaseLevelForCurveCosts;
    if (site.Kind == AreaType::Dungeon) {
        rank.CurrentLevel = site.Level;
        return;
    }
    const auto& challengeRanks = GameConstants::DefaultLevelRankChallengeDungeonsStars;
    // Level 3 gives 2 stars and the third rank of the table, which is also the enemy's level.
    // Outside the table, rank and level stay as they were assembled.
    stars.CurrentLevel = site.Level - 1;
    if (site.Level >= 1 && site.Level <= Count(challengeRanks))
        rank.CurrentLevel = enemy.CurrentLevel = challengeRanks[site.Level - 1];
}

void applyLocationFactors(Leveler& enemy, const EncounterSite& site) {
    if (site.Kind == AreaType::Raid)
        MultiplyBaseValue(enemy, StatCode::HP, RaidHpFactor);
    if (site.Kind != AreaType::Stage)
        return;
    // The bands rise, and the first to reach the level counts: stage 22 falls in the band up to
    // 25, so HP is multiplied by 0.11 and damage by 0.22. Past stage 150 nothing is eased.
    for (const auto& band : StageRamp) {
        if (site.Level <= band.LastStage) {
            MultiplyBaseValue(enemy, StatCode::HP, band.Hp);
            MultiplyBaseValue(enemy, StatCode::Damage, band.Damage);
            return;
        }
    }
}

void applyBossFactors(Leveler& boss, const EncounterSite& site) {
    // Only a stage remembers its beaten bosses. Elsewhere this is 0, so beating a boss there does
    // not take its wall away.
    const int beaten = site.Kind == AreaType::Stage ? ToInt(site.ThisWorld.HighestBossLevel().Value()) : 0;
    // For an unbeaten boss of stage 100, with the main world's highest at 120, the ramp's 0.42 and
    // a wall of 4 make 1.68 times the HP. Its damage gets 0.75 times 1.25.
    if (ToInt(site.MainWorld.HighestLevel().Value()) > LastStageWithoutWalls && beaten < site.Level)
        MultiplyBaseValue(boss, StatCode::HP, BossHpFactor(site.Kind, site.Level));
    MultiplyBaseValue(boss, StatCode::Damage, BossDamageFactor);
}

} // namespace

void AddRequiredImmunities(Leveler& enemy, const EncounterSite& site) {
    makeImmune(enemy, site.ThisArea.RequiredImmunities);
    // Both ends of a range are included, and ranges that overlap all apply.
    for (const ImmunitiesLevelRange& range : site.ThisWorld.ImmunitiesLevelRange)
        if (range.LevelMin <= site.Level && site.Level <= range.LevelMax)
            makeImmune(enemy, range.Immunities);
}

void ScaleEnemy(Leveler& enemy, const EncounterSite& site) {
    takeCurves(enemy, *site.ThisWorld.Level);
    setLevels(enemy, site);
    applyLocationFactors(enemy, site);
    // The spawner marks a mini-boss with another attribute, which alone earns it no wall.
    if (HasValue(enemy.Attributes, AttributeValue::ObjectType_Boss))
        applyBossFactors(enemy, site);
}

// Level 750 is a multiple of 250 but not of 500, so its middle column gives 15. Level 300 gives 4,
// or 10 in a dungeon. A level that is no multiple of 50 gives 1.
int BossHpFactor(AreaType kind, int level) {
    for (const auto& wall : FixedWalls)
        if (wall.Level == level)
            return wall.Factor;
    for (const auto& wall : RoundWalls) {
        if (level % wall.Every != 0)
            continue;
        if (level >= FirstLateWall)
            return wall.Late;
        return level >= FirstMiddleWall || kind == AreaType::Dungeon ? wall.Middle : wall.Early;
    }
    return 1;
}

} // namespace Ravelnor::CurrentGame
