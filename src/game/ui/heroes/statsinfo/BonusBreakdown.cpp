#include "engine/canvas/Label.h"
#include "engine/core/Strings.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/utilities/DoubleExtensions.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/UIStatsInfoView.h"
#include "game/ui/widgets/StringHelpers.h"

#include <algorithm>

// The Info tab's account of where the party's bonuses to one stat come from: the multipliers that act on it, split by
// source, and the conditional bonuses in words.

namespace Ravelnor::CurrentGame {

namespace {

/// A multiplier that counts in the lines by source: a plain factor on the stat, with no condition attached.
bool isPlainModifierOf(const Unlockable& unlockable, StatCode statCode, bool global) {
    const StatModifier& modifier = unlockable.StatModifier;
    return modifier.StatType && modifier.StatType.Code() == statCode && modifier.IsGlobal == global &&
           modifier.Attributes.List().empty();
}

bool passesGlobal(const Unlockable& unlockable, StatCode statCode) {
    return unlockable.UnlockableType == UnlockType::Passive && isPlainModifierOf(unlockable, statCode, true);
}

bool passesLocal(const Unlockable& unlockable, StatCode statCode) {
    return unlockable.UnlockableType == UnlockType::Passive && isPlainModifierOf(unlockable, statCode, false);
}

/// A boost counts while it runs, or for good when it is a passive one that stands for more than its looks.
bool passesBoost(const Unlockable& unlockable, StatCode statCode) {
    const bool running =
        unlockable.UnlockableType == UnlockType::Active && unlockable.CurrentUseType == InUseType::InUse;
    const bool lasting = unlockable.UnlockableType == UnlockType::Passive && !unlockable.UseForDisplay;
    return (running || lasting) && isPlainModifierOf(unlockable, statCode, true);
}

using Filter = bool (*)(const Unlockable&, StatCode);

/// The product of the effective multiples, taken on `on`, of the unlocked unlockables of `of` that pass the filter.
double productOf(const Leveler& on, const Leveler& of, StatCode statCode, Filter filter) {
    double product = 1.0;
    for (const Ref<Unlockable>& unlockable : of.GetUnlockedUnlockables(true))
        if (filter(*unlockable, statCode)) {
            const StatModifier& modifier = unlockable->StatModifier;
            product *=
                on.GetUnlockableMultiple(*unlockable, nullptr, modifier.StatType.Code(), modifier.ModifyCostsOnly);
        }
    return product;
}

double productOfFirstPrestige(const Leveler& leveler, StatCode statCode) {
    if (leveler.PrestigeLevelers.empty())
        return 1.0;
    return productOf(leveler, *leveler.PrestigeLevelers.front(), statCode, passesGlobal);
}

std::string line(double multiplier, std::string_view source) {
    return "+" + DoubleExtensions::ToStringPercent(multiplier, PercentageShowType::Increase) + " from " +
           std::string(source) + "\n";
}

bool isEquipped(const Leveler& item) {
    return std::any_of(item.Attributes.begin(), item.Attributes.end(), [](const Attribute& each) {
        return each.Name == AttributeName::ObjectType && each.Value == AttributeValue::ObjectType_Equipped;
    });
}

/// Bonuses of the same kind from several levelers become one entry whose factor is their product.
void merge(AttributeList& merged, const Attribute& bonus) {
    const auto same = std::find(merged.begin(), merged.end(), bonus);
    if (same != merged.end()) {
        same->ValueNumber *= bonus.ValueNumberGlobal;
        same->ValueNumberGlobal *= bonus.ValueNumberGlobal;
        return;
    }
    Attribute entry(bonus.Name, bonus.Value);
    entry.ValueNumber = entry.ValueNumberGlobal = bonus.ValueNumberGlobal;
    merged.push_back(entry);
}

} // namespace

void UIStatsInfoView::setInfoBonusData(StatCode statCode, Label& txtBonuses, Label& txtPotentialBonuses) {
    // Every hero's own multiplier, times the product of all heroes' global ones, averaged over the heroes.
    double heroFactor = 1.0;
    for (const Ref<Leveler>& hero : heroes)
        for (const Ref<Unlockable>& unlockable : hero->GetUnlockedUnlockables(true))
            if (passesGlobal(*unlockable, statCode))
                heroFactor *= static_cast<double>(unlockable->StatModifier.Multiple);
    double heroSum = 0.0;
    for (const Ref<Leveler>& hero : heroes)
        heroSum += heroFactor * productOf(*hero, *hero, statCode, passesLocal);
    // Without heroes there is nothing to average, and nothing gained.
    const double heroAverage = heroes.empty() ? 1.0 : heroSum / static_cast<double>(heroes.size());

    double other = 1.0;
    for (const Ref<Leveler>& leveler : otherLevelers)
        other *= productOf(*leveler, *leveler, statCode, passesGlobal) * productOfFirstPrestige(*leveler, statCode);
    for (const Ref<Leveler>& guardian : Guardians)
        other *= productOfFirstPrestige(*guardian, statCode);

    if (GameManager::Instance()->RankOnlyMode)
        std::erase_if(Items, [](const Ref<Leveler>& item) { return !isEquipped(*item); });
    double items = 1.0;
    for (const Ref<Leveler>& item : Items)
        items *= productOf(*item, *item, statCode, passesGlobal);

    double boostFactor = 1.0;
    for (const Ref<Leveler>& boost : boosts)
        boostFactor *= productOf(*boost, *boost, statCode, passesBoost);

    const std::string bySource = line(heroAverage, "hero upgrades") + line(other, "other upgrades") +
                                 line(items, "items") + line(boostFactor, "boosts");

    AttributeList bonuses;
    for (const Ref<Leveler>& leveler : globalLevelersForStats)
        if (leveler->IsActive)
            for (const Attribute& bonus : leveler->GetAttributesComputed(nullptr, statCode))
                if (bonus.ValueNumberGlobal > 1.0)
                    merge(bonuses, bonus);
    const std::string conditional = StringHelpers::GetBonusesFor(bonuses, false, true, true) +
                                    StringHelpers::GetBonusesAgainst(bonuses, false, false, true);

    txtBonuses.SetText(bySource);
    txtPotentialBonuses.SetText(ReplaceAll(conditional, "damage ", "dmg "));
}

} // namespace Ravelnor::CurrentGame
