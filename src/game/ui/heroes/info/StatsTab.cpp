/*
 * Fills the labels of the hero view's stats container from the hero's list of global stats. Two
 * helpers each look a stat up by code and return text, one the bracketed bonus and the other the
 * percentage, and the view method joins them for each label. Both accept a stat the hero lacks, so
 * the method can ask for a fixed set of codes without checking first. It reads the view's current
 * hero unchecked, so one must be set before it runs; Refresh sees to that.
 */
#include "engine/canvas/Label.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/utilities/DoubleExtensions.h"
#include "game/ui/heroes/UIHeroInfoView.h"
#include "game/ui/widgets/StringHelpers.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"

// The Stats tab: each number is the hero's global value, with how much the global bonuses add over its own value.

namespace Ravelnor::CurrentGame {
namespace {

namespace Numbers = Utilities::DoubleExtensions;
using Utilities::PercentageShowType;

constexpr double PercentageOffset = 0.05;
constexpr const char* NoBonuses = "none";

/// What a line shows for a stat that the hero lacks: nothing to add over nothing.
constexpr const char* MissingBonus = "0%";

// The leading space and the plus sign belong to the result, so callers append it directly to a
// number. A missing stat gives " (+0%)".
std::string bonusPart(const StatList& stats, StatCode code) {
    const Stat* stat = FindStat(stats, code);
    return " (+" + (stat ? StringHelpers::GetBonusPercentage(*stat) : std::string(MissingBonus)) + ")";
}

// A missing stat enters the offset calculation as 0, so it is formatted by the same path as a real
// one.
std::string percentageValue(const StatList& stats, StatCode code) {
    const Stat* stat = FindStat(stats, code);
    const double value = stat ? stat->ValueComputedGlobal() : 0;
    return Numbers::ToStringPercent(ConstantsManager::CalculatePercentageWithOffset(value, PercentageOffset),
                                    PercentageShowType::Actual);
}

} // namespace

void UIHeroInfoView::setStatsView() {
    GameSystems::Leveler& hero = *leveler;
    const StatList& stats = hero.StatsGlobal();
    WidgetParts::SetText(TxtDps, Numbers::ToStringShort(GetDps(hero)) + bonusPart(stats, StatCode::Damage));
    WidgetParts::SetText(TxtHP, Numbers::ToStringShort(GetMaxHP(hero)) + bonusPart(stats, StatCode::HP));
    // Looked up here because this value is shown as a short number, without the percentage offset
    // that the table below applies.
    const Stat* critical = FindStat(stats, StatCode::CritDamageBonus);
    WidgetParts::SetText(TxtCriticalBonus, Numbers::ToStringShort(critical ? critical->ValueComputedGlobal() : 0) +
                                               bonusPart(stats, StatCode::CritDamageBonus));

    // Holds pointers to the label members, so the table copies no references. A further percentage
    // line needs only a new pair here.
    const std::pair<const Ref<Label>*, StatCode> percentages[] = {
        {&TxtCriticalPercentage, StatCode::CriticalChance}, {&TxtEvadePercentage, StatCode::EvadeChance},
        {&TxtResistDark, StatCode::ResistanceDark},         {&TxtResistEarth, StatCode::ResistanceEarth},
        {&TxtResistEnergy, StatCode::ResistanceEnergy},     {&TxtResistFire, StatCode::ResistanceFire},
        {&TxtResistIce, StatCode::ResistanceIce},           {&TxtResistLight, StatCode::ResistanceLight},
        {&TxtResistPoison, StatCode::ResistancePoison},     {&TxtResistWind, StatCode::ResistanceWind},
        {&TxtResistPhysical, StatCode::ResistancePhysical}, {&TxtResistMagical, StatCode::ResistanceMagical},
    };
    for (const auto& [label, code] : percentages)
        WidgetParts::SetText(*label, percentageValue(stats, code) + bonusPart(stats, code));

    const AttributeList attributes = hero.GetAttributesComputed(nullptr, StatCode::Null);
    const std::string bonuses = StringHelpers::GetBonusesAgainst(attributes, true, true, true) +
                                StringHelpers::GetBonusesResistance(attributes, true, true);
    // The fallback word appears only when both the against and the resistance texts are empty,
    // since they were joined first.
    WidgetParts::SetText(TxtBonusAgainst, bonuses.empty() ? std::string(NoBonuses) : bonuses);
}

} // namespace Ravelnor::CurrentGame
