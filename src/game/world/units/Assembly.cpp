/*
 * Turns a bare unit into a finished one from a race, a class and optional gear, boss and area.
 * ApplyTemplates dresses and tags it, applies factors and bonuses, adds upgrades along the enemy
 * or the hero path, and ends with boss abilities and the area's theme. Tags link the steps: the
 * class picks rank and rage upgrades by the weapon types already on the unit. The steps add to the
 * unit or multiply its values, so they are meant to run once per unit.
 */
#include "engine/core/Format.h"
#include "game/world/WorldManager.h"
#include "game/world/templates/TemplateBoss.h"
#include "game/world/templates/TemplateClass.h"
#include "game/world/templates/TemplateGear.h"
#include "game/world/templates/TemplateRace.h"
#include "game/world/units/UnitLook.h"
#include "game/world/units/UnitParts.h"
#include "game/world/units/UnitUpgrades.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

constexpr int LastDungeonLevelWithoutRage = 50;

// Tags. Their order counts: the first weapon type that has an upgrade list of its own decides the unit's.

void tag(Leveler& unit, AttributeName name, AttributeValue value) {
    // Filtering here lets callers pass optional fields unchecked. Repeats are not filtered.
    if (value != AttributeValue::Null && value != AttributeValue::Empty)
        unit.Attributes.emplace_back(name, value);
}

// Looks for the value under any attribute name, not just the given one. The result tells the
// caller whether to try a substitute.
bool tagIfAbsent(Leveler& unit, AttributeName name, AttributeValue value) {
    const bool isNew = value != AttributeValue::Null && !HasValue(unit.Attributes, value);
    if (isNew)
        tag(unit, name, value);
    return isNew;
}

void tagWithGear(Leveler& unit, AttributeName name, const TemplateGear* gear, bool applyWeaponDamageType) {
    if (!gear)
        return;
    tag(unit, name, gear->GearName);
    // The damage type is stored as a WeaponType tag, so it too can select a weapon-specific
    // upgrade list.
    if (applyWeaponDamageType)
        tag(unit, AttributeName::WeaponType, gear->GearDamageType);
}

void tagWithRaceAndClass(Leveler& unit, const TemplateRace& race, const TemplateClass& unitClass) {
    tagIfAbsent(unit, AttributeName::Race, race.RaceName);
    // The class's element gets its turn when the race gives no damage type or the unit already has
    // that value.
    if (!tagIfAbsent(unit, AttributeName::DamageType, race.DamageType))
        tagIfAbsent(unit, AttributeName::DamageType, unitClass.DamageSubType);
    tagIfAbsent(unit, AttributeName::Race, race.RaceSubType);
    for (const AttributeValue characteristic : race.RaceCharacteristics)
        tag(unit, AttributeName::Race, characteristic);

    tagIfAbsent(unit, AttributeName::Class, unitClass.ClassName);
    tag(unit, AttributeName::DamageType, unitClass.DamageType);
    tag(unit, AttributeName::WeaponType, unitClass.WeaponType);
    if (unitClass.MultipleTarget)
        tag(unit, AttributeName::DamageType, AttributeValue::DamageType_MultipleTarget);
}

/// A bonus of the same scope as one that the unit had before this call multiplies into that one.
void addBaseAttributes(Leveler& unit, const UnlockableList& baseAttributes) {
    if (baseAttributes.empty())
        return;
    UnlockableList existing = unit.Owner().GetAllInChildren<Unlockable>();
    // Bonuses without a scope can't be matched, and the comparison below reads Attributes[0],
    // which needs at least one attribute.
    std::erase_if(existing, [](const Ref<Unlockable>& each) { return each->StatModifier.Attributes.empty(); });

    // Copies continue the count of the scoped bonuses: with two already there, the next is
    // "Attribute 3" with the id "ua3".
    int number = Count(existing);
    for (const Ref<Unlockable>& bonus : baseAttributes) {
        const SharedAttributes& scope = bonus->StatModifier.Attributes;
        // New copies don't join this list, so two bonuses of one scope within the same template
        // both stay separate. A later call can merge into them.
        const auto same = std::find_if(existing.begin(), existing.end(), [&](const Ref<Unlockable>& each) {
            return !scope.empty() && each->StatModifier.Attributes[0] == scope[0];
        });
        if (same != existing.end()) {
            // Only the unit's own bonus is changed, as the template is shared. Factors of 1.2 and
            // 1.5 give 1.8.
            StatModifier& merged = (*same)->StatModifier;
            merged.Multiple *= bonus->StatModifier.Multiple;
            merged.StatType = nullptr;
            merged.CountAttributes = 0;
            continue;
        }
        // The unit needs this child object as soon as one bonus finds no partner to merge with.
        Unlockable& copy = Clone(*bonus, &Require(unit.Owner().Find("Unlockables/BaseAttributes")));
        copy.ReferenceName = Format("Attribute {}", ++number);
        copy.Id = Format("ua{}", number);
    }
}

// Race comes before class, so a class bonus can merge into one copied from the race. Only the boss
// template may resize a boss evenly. Whether the unit is a boss is asked of the unit, not the
// recipe, so a boss template on an ordinary enemy applies its HP factor too.
void applyFactorsAndBonuses(Leveler& unit, const UnitRecipe& recipe) {
    const bool isBoss = IsBoss(unit);
    recipe.Race.Multipliers.ApplyTo(unit, isBoss, false);
    addBaseAttributes(unit, recipe.Race.BaseAttributes);
    recipe.Class.Multipliers.ApplyTo(unit, isBoss, false);
    addBaseAttributes(unit, recipe.Class.BaseAttributes);
    if (recipe.Boss)
        recipe.Boss->Multipliers.ApplyTo(unit, isBoss, true);
}

// Rank upgrades come in every area type, but base and rage upgrades only in dungeons, raids and
// challenges.
void upgradeEnemy(Leveler& enemy, const TemplateClass& unitClass, AreaType areaType, const World* world) {
    const UnitUpgrades upgrades(enemy, true);
    upgrades.AddUpgradesRank(enemy, unitClass.GetUpgradesRank(enemy), areaType);
    if (areaType != AreaType::Dungeon && areaType != AreaType::Raid && areaType != AreaType::Challenge)
        return;
    upgrades.AddUpgradesWithAddExtra(unitClass.UpgradesBase);
    // In a dungeon, level 50 still gives no rage upgrades and 51 does; without a world there are
    // none. Raids and challenges give them at any level.
    if (areaType != AreaType::Dungeon || (world && world->Level->CurrentLevel > LastDungeonLevelWithoutRage))
        upgrades.AddUpgrades(enemy, unitClass.GetUpgradesRage(enemy), false);
}

// Upgrades go to three levelers: the hero's own, the one for stars and the one for rank. The
// weapon lists are still chosen by the hero's own tags, even for the rank leveler. Unlike for
// enemies, base and rage upgrades don't depend on the area.
void upgradeHero(Leveler& hero, const UnitRecipe& recipe, AreaType areaType) {
    const UnitUpgrades upgrades(hero, false);
    upgrades.AddUpgrades(StarsLevelerOf(hero), recipe.Race.UpgradesStars, true);
    upgrades.AddUpgradesWithAddExtra(recipe.Class.UpgradesBase);
    upgrades.AddUpgrades(RankLevelerOf(hero), recipe.Class.UpgradesStars, false);
    upgrades.AddUpgradesRank(RankLevelerOf(hero), recipe.Class.GetUpgradesRank(hero), areaType);
    upgrades.AddUpgrades(hero, recipe.Class.GetUpgradesRage(hero), false);
}

void applyTheme(Leveler& unit, const Area& area) {
    if (IsBoss(unit))
        AddExtraAbilities(unit, area.ThemeExtraAbilities);
    // Matches name and value together, unlike tagIfAbsent, so the same value under another name
    // does not block the faction.
    if (!HasAttribute(unit.Attributes, AttributeName::Faction, area.ThemeFaction))
        tag(unit, AttributeName::Faction, area.ThemeFaction);
}

} // namespace

// The class arrives const and is read as it stands, so OverrideValues must already have been
// called for this unit's race. Armour, weapon, boss and area may be null.
void WorldManager::ApplyTemplates(bool isEnemy, Leveler& leveler, const TemplateRace& templateRace,
                                  const TemplateClass& templateClass, const TemplateGear* templateGearArmor,
                                  const TemplateGear* templateGearWeapons, const TemplateRaceClass* templateRaceClass,
                                  const TemplateBoss* templateBoss, const CurrentGame::World* thisWorld,
                                  const Area* thisArea) const {
    const UnitRecipe recipe{templateRace,        templateClass,     templateGearArmor,
                            templateGearWeapons, templateRaceClass, templateBoss};
    DressUnit(leveler, recipe);
    // Armour is tagged before the weapon, so its damage type comes ahead of the weapon's types
    // when an upgrade list is chosen. The class's own weapon type comes after both.
    tagWithGear(leveler, AttributeName::ArmorType, recipe.Armor, true);
    tagWithGear(leveler, AttributeName::WeaponType, recipe.Weapon,
                templateClass.DamageType == AttributeValue::DamageType_Physical);
    // Adds one tag for each unit of the returned count: 2 gives two equal tags, 0 none.
    for (int flying = BuildFigure(leveler, recipe); flying > 0; --flying)
        tag(leveler, AttributeName::WeaponType, AttributeValue::WeaponType_Projectile);
    tagWithRaceAndClass(leveler, templateRace, templateClass);
    applyFactorsAndBonuses(leveler, recipe);

    // Must follow the tagging above, because both paths look up upgrades by the unit's weapon
    // types.
    if (isEnemy)
        upgradeEnemy(leveler, templateClass, GetAreaType(), thisWorld);
    else
        upgradeHero(leveler, recipe, GetAreaType());
    if (templateBoss)
        AddExtraAbilities(leveler, templateBoss->ExtraAbilities);
    if (thisArea)
        applyTheme(leveler, *thisArea);
}

} // namespace Ravelnor::CurrentGame
