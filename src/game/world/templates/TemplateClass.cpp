/*
 * Answers which style and upgrades a class has at this moment. OverrideValues stores one
 * race-class template, and the style getters go through styled, which decides field by field
 * whether that template or the class's own style supplies the value. The rank and rage getters
 * then choose by the weapon types among the unit's tags. So OverrideValues must run before the
 * getters are read, and the unit must be tagged before it asks for upgrades.
 */
#include "game/world/templates/TemplateClass.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/visuals/SpellEffect.h"
#include "game/world/templates/TemplateRaceClass.h"

namespace Ravelnor::CurrentGame {

namespace {

template <class T>
bool isGiven(const std::vector<T>& list) {
    return !list.empty();
}
bool isGiven(const Ref<SpellEffect>& effect) {
    return static_cast<bool>(effect);
}
bool isGiven(SkeletonType shape) {
    return shape != SkeletonType::Null;
}

// The unit's tags form the outer loop, so their order outranks the table's: with tags A, B and
// entries for B, then A, the entry for A wins. The first match ends the search. If its Upgrades
// are absent, the usual list is returned even when a later tag has a list, whereas a present but
// empty list is returned as it is.
const UnlockableList& getUpgradesForWeapons(const Leveler& unit, const UnlockableList& usual,
                                            const std::vector<UpgradesWeapons>& table) {
    for (const Attribute& attribute : unit.Attributes)
        for (const UpgradesWeapons& entry : table)
            if (attribute.Name == AttributeName::WeaponType && Attribute::ValueExists(entry.Weapons, attribute.Value))
                return entry.Upgrades ? *entry.Upgrades : usual;
    return usual;
}

} // namespace

void TemplateClass::Describe(Fields& fields) {
    fields.Required("className", ClassName)("multipliers", Multipliers)("damageType", DamageType);
    fields("weaponType", WeaponType)("damageSubType", DamageSubType)("multipleTarget", MultipleTarget);
    fields("baseAttributes", BaseAttributes)("upgradesBase", UpgradesBase)("upgradesRank", UpgradesRank);
    fields("upgradesRankWeapons", UpgradesRankWeapons)("upgradesStars", UpgradesStars);
    AuthoredStyle.Describe(fields);
}

// Only a reference is kept and AuthoredStyle is never written, so null brings the class's own
// style back in full.
void TemplateClass::OverrideValues(TemplateRaceClass* raceClass) {
    overrides = raceClass;
}

// Returns a reference into one of the two templates, not a copy. When neither gives the field, the
// result is the class's own ungiven value.
template <class T>
const T& TemplateClass::styled(T ClassStyle::*field) const {
    return overrides && isGiven(overrides->Style.*field) ? overrides->Style.*field : AuthoredStyle.*field;
}

SkeletonType TemplateClass::SkeletonType() const {
    return styled(&ClassStyle::SkeletonType);
}

const std::vector<AttributeValue>& TemplateClass::AllowedWeapons() const {
    return styled(&ClassStyle::AllowedWeapons);
}

const std::vector<AttributeValue>& TemplateClass::AllowedArmorTypes() const {
    return styled(&ClassStyle::AllowedArmorTypes);
}

SpellEffect* TemplateClass::BasicAttackEffectsCast() const {
    return styled(&ClassStyle::BasicAttackEffectsCast).Get();
}

SpellEffect* TemplateClass::BasicAttackEffectsHit() const {
    return styled(&ClassStyle::BasicAttackEffectsHit).Get();
}

const UnlockableList& TemplateClass::UpgradesRage() const {
    return styled(&ClassStyle::UpgradesRage);
}

const std::vector<UpgradesWeapons>& TemplateClass::UpgradesRageWeapons() const {
    return styled(&ClassStyle::UpgradesRageWeapons);
}

const UnlockableList& TemplateClass::GetUpgradesRank(const Leveler& leveler) const {
    return getUpgradesForWeapons(leveler, UpgradesRank, UpgradesRankWeapons);
}

// The usual list and the table are overridden separately. If the race-class template gives only
// UpgradesRage, the class's own table still applies, and a matching entry there that has upgrades
// wins over the race's list.
const UnlockableList& TemplateClass::GetUpgradesRage(const Leveler& leveler) const {
    return getUpgradesForWeapons(leveler, UpgradesRage(), UpgradesRageWeapons());
}

} // namespace Ravelnor::CurrentGame
