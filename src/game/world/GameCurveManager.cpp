/*
 * Chooses one rule for a leveler from an ordered table and puts that rule's formulas into the
 * leveler's curve slots. SetCurves looks the rule up by reference name or id, then fills the slots
 * that are still empty, so curves set beforehand outrank the table. Gear is the exception: its
 * unlockable curve is chosen by an attribute and always overwritten. The table is constant, so the
 * only thing changed is the leveler's CurveInfo.
 */
#include "game/world/GameCurveManager.h"

#include "engine/core/Strings.h"
#include "framework/gamesystems/levelers/LevelerBase.h"
#include "game/world/Curves.h"
#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

using namespace Curves;

// A name must match whole and in exact case; an id needs only to start with the text, in any case.
enum class By { Name, IdPrefix };

struct CurveRule {
    By Match;
    // Must be lower-case for an id prefix, because the id is lowered before the comparison.
    std::string_view Text;
    // A null formula here or below leaves the leveler's slot untouched.
    Formula* Cost = nullptr;
    Formula* Stat = nullptr;
    Formula* Activate = nullptr;
    UnlockableFormula* UnlockableStat = nullptr;
};

// Named because SetCurves also recognizes the gear rule by this text.
constexpr std::string_view GearPrefix = "ge";

/// The first rule that fits is used. The last fits everything.
constexpr CurveRule CurveRules[] = {
    {By::Name, "World Leveler", worldCostCurve, worldStatCurve},
    {By::Name, "Dungeon World Leveler", dungeonCostCurve, dungeonStatCurve},
    {By::Name, "Raid World Leveler", heroStatCurve, raidStatCurve},
    {By::Name, "Challenge World Leveler", heroStatCurve, raidStatCurve},
    {By::Name, "Ability Leveler", abilityCostCurve, abilityStatCurve},
    {By::Name, "Ability Leveler Costs Only", abilityCostCurve, abilityStatCurveCostsOnly},
    {By::Name, "Essence Upgrades Upgrade Leveler", essenceUpgradeCostCurve, essenceUpgradeStatCurve},
    {By::Name, "Hero Stars Prestige Leveler", heroesPrestigeCostCurveStars, heroesPrestigeStatCurveStars},
    {By::Name, "Guardian Stars Prestige Leveler", guardianPrestigeCostCurveStars, guardianPrestigeStatCurveStars},
    {By::IdPrefix, "gu", guardianCostCurve, nullptr, nullptr, guardianUnlockableStatCurve},
    {By::Name, "Hero Rank Prestige Leveler", heroesPrestigeCostCurveRank, heroesPrestigeStatCurveRank},
    {By::Name, "Raid Rank Prestige Leveler", raidPrestigeStatCurveRank, raidPrestigeStatCurveRank},
    {By::Name, "Gear Stars Prestige Leveler", nullptr, gearPrestigeStatCurveStars},
    {By::Name, "Unique Gear Stars Prestige Leveler", nullptr, gearUniquePrestigeStatCurveStars},
    {By::Name, "Enemy Stars Prestige Leveler", nullptr, enemyPrestigeStatCurveStars},
    {By::IdPrefix, GearPrefix},
    {By::IdPrefix, "h", heroCostCurve, heroStatCurve, heroActivateCurve},
    {By::IdPrefix, "enemy", heroCostCurve, heroStatCurve, heroActivateCurve},
    {By::IdPrefix, "", defaultCostCurve, defaultStatCurve},
};

const CurveRule& ruleFor(const LevelerBase& leveler) {
    const std::string id = ToLower(leveler.Id);
    // Order decides where two rules fit: a leveler named "Hero Rank Prestige Leveler" whose id
    // starts with "h" gets the rank curves, as that rule stands above the "h" one. The result is
    // dereferenced without a check, so the table must keep a last rule that fits everything.
    return *std::find_if(std::begin(CurveRules), std::end(CurveRules), [&](const CurveRule& rule) {
        return rule.Match == By::Name ? leveler.ReferenceName == rule.Text : id.starts_with(rule.Text);
    });
}

template <class Function, class Pointer>
void fillIn(Function& curve, Pointer formula) {
    // Testing the formula as well keeps a null pointer from being assigned to the slot.
    if (!curve && formula)
        curve = formula;
}

} // namespace

void GameCurveManager::SetCurves(LevelerBase& leveler) {
    const CurveRule& rule = ruleFor(leveler);
    CurveInfo& curves = leveler.CurveInfo;
    fillIn(curves.CostCurve, rule.Cost);
    fillIn(curves.StatCurve, rule.Stat);
    fillIn(curves.CostCurveActivate, rule.Activate);
    fillIn(curves.UnlockableStatCurve, rule.UnlockableStat);
    // A gear leveler caught by an earlier name rule, such as the one for gear stars, does not get
    // here.
    if (rule.Text == GearPrefix) {
        // The id prefix is the same for both sorts of gear, so the attribute has to tell them
        // apart.
        const bool isUnique = HasValue(leveler.Attributes, AttributeValue::ObjectType_Special);
        curves.UnlockableStatCurve = isUnique ? gearUniqueUnlockableStatCurve : gearUnlockableStatCurve;
    }
}

} // namespace Ravelnor::CurrentGame
