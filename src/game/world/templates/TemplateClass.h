#pragma once

#include "game/world/templates/ClassStyle.h"
#include "game/world/templates/TemplateMultipliers.h"

namespace Ravelnor::CurrentGame {

class TemplateRaceClass;

/// What a unit does: how it attacks, its factors and bonuses, and the upgrades that it gains.
///
/// Every unit of the class shares the template. Before one is assembled, OverrideValues lays its race's own style over
/// the class's, and that holds until the next call.
class TemplateClass : public Component {
public:
    using UpgradeList = std::vector<Ref<Unlockable>>;

    AttributeValue ClassName = AttributeValue::Null;
    AttributeValue DamageType = AttributeValue::Null;
    AttributeValue DamageSubType = AttributeValue::Null; ///< the element of a variant; Null for the plain class
    AttributeValue WeaponType = AttributeValue::Null;
    bool MultipleTarget = false;

    TemplateMultipliers Multipliers;
    UpgradeList BaseAttributes;
    UpgradeList UpgradesBase; ///< each of the first four becomes a ladder of tiers
    UpgradeList UpgradesRank;
    std::vector<UpgradesWeapons> UpgradesRankWeapons;
    UpgradeList UpgradesStars; ///< for a hero's rank leveler

    ClassStyle AuthoredStyle;

    void Describe(Fields& fields) override;

    /// What the race-class template leaves empty stays as the class has it. With null, all does.
    void OverrideValues(TemplateRaceClass* raceClass);

    // The style with the present overrides
    CurrentGame::SkeletonType SkeletonType() const;
    const std::vector<AttributeValue>& AllowedWeapons() const;
    const std::vector<AttributeValue>& AllowedArmorTypes() const;
    SpellEffect* BasicAttackEffectsCast() const;
    SpellEffect* BasicAttackEffectsHit() const;
    const UpgradeList& UpgradesRage() const;
    const std::vector<UpgradesWeapons>& UpgradesRageWeapons() const;

    /// The list for the first of the unit's weapon types that has one of its own, or else the usual list.
    const UpgradeList& GetUpgradesRank(const Leveler& leveler) const;
    const UpgradeList& GetUpgradesRage(const Leveler& leveler) const;

private:
    template <class T>
    const T& styled(T ClassStyle::*field) const;

    Ref<TemplateRaceClass> overrides;
};

} // namespace Ravelnor::CurrentGame
