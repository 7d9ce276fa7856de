#pragma once

#include "framework/gamesystems/stats/Attribute.h"
#include "game/Rules.h"

/// The formulas by which prices and stats grow with the level. GameCurveManager hands them out.
namespace Ravelnor::CurrentGame::Curves {

constexpr float HeroCostRateOfGrowth = 1.07f;
constexpr float HeroStatRateOfGrowth = 1.05f;

using Formula = double(int level, int baseLevel, double baseValue, StatCode code);
using UnlockableFormula = double(int level, int baseLevel, double baseValue, StatCode code, const AttributeList&);

// Heroes and enemies
Formula heroCostCurve;
Formula heroStatCurve;
Formula heroActivateCurve;

// Worlds. Enemies grow along their world's cost curve.
Formula worldCostCurve;
Formula worldStatCurve;
Formula dungeonCostCurve;
Formula dungeonStatCurve;
Formula raidCostCurve;
Formula raidStatCurve;

// Guardians, abilities and essence upgrades
Formula guardianCostCurve;
Formula abilityCostCurve;
Formula abilityStatCurve;
Formula abilityStatCurveCostsOnly;
Formula essenceUpgradeCostCurve;
Formula essenceUpgradeStatCurve;

// Stars and ranks
Formula heroesPrestigeCostCurveStars;
Formula heroesPrestigeStatCurveStars;
Formula heroesPrestigeCostCurveRank;
Formula heroesPrestigeStatCurveRank;
Formula guardianPrestigeCostCurveStars;
Formula guardianPrestigeStatCurveStars;
Formula raidPrestigeStatCurveRank;
Formula gearPrestigeStatCurveStars;
Formula gearUniquePrestigeStatCurveStars;
Formula enemyPrestigeStatCurveStars;

// Everything else
Formula defaultCostCurve;
Formula defaultStatCurve;

// The bonuses that guardians and gear give
UnlockableFormula guardianUnlockableStatCurve;
UnlockableFormula gearUnlockableStatCurve;
UnlockableFormula gearUniqueUnlockableStatCurve;

} // namespace Ravelnor::CurrentGame::Curves
