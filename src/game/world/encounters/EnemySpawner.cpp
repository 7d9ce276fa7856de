/*
 * Builds one enemy at a time for the area that the manager currently holds, so that area must be
 * set before a call. SpawnEnemy settles the race, then the class, then the gear, as each choice
 * limits the next, and applies them to a clone of the default enemy. SpawnFixedBoss clones an
 * authored unit instead and reads race and class off its attributes. Neither clones anything
 * before race and class are known, so a null result leaves no half-made unit behind. Scaling to
 * the location and choosing a slot are left to the caller.
 */
#include "game/world/encounters/EnemySpawner.h"

#include "framework/utilities/MonoFactoryManager.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"
#include "game/world/templates/TemplateBoss.h"
#include "game/world/templates/TemplateClass.h"
#include "game/world/templates/TemplateGear.h"
#include "game/world/templates/TemplateRace.h"
#include "game/world/templates/TemplateRaceClass.h"
#include "game/world/units/TemplateChoice.h"
#include "game/world/units/UnitParts.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

using Values = std::vector<AttributeValue>;

// These act on the same base HP as the factors of ScaleEnemy, so the two multiply.
constexpr double BossHpFactor = 5;
constexpr double MiniBossHpFactor = 2.5;

/// A creature that wears no armour shows its stars by its size.
constexpr float GrowthPerStar = 0.02f;

Values withoutEmpty(Values values) {
    std::erase(values, AttributeValue::Empty);
    return values;
}

// The entry's own list counts only when the entry names a boss and the list holds something. Other
// levels draw from the area.
Values offered(const AreaLevelBosses& entry, const Values& ofEntry, const Values& ofArea) {
    return withoutEmpty(entry.NamesBoss() && !ofEntry.empty() ? ofEntry : ofArea);
}

// Gear listed for the pair of race and class wins, whatever the stars. Otherwise a piece is drawn
// from the allowed types; with no types the unit goes without.
const TemplateGear* drawGear(const std::vector<Ref<TemplateGear>>* ofRaceClass, const Values& allowedTypes,
                             const TemplateRace& race, int stars) {
    if (ofRaceClass && !ofRaceClass->empty())
        return DrawFrom(*ofRaceClass).Get();
    Values types = withoutEmpty(allowedTypes);
    return types.empty() ? nullptr : WorldManager::GetTemplaceGear(std::move(types), race.AllowedGearSubTypes, stars);
}

struct Outfit {
    const TemplateGear* Armor = nullptr;
    const TemplateGear* Weapon = nullptr;
};

Outfit drawOutfit(const TemplateRace& race, const TemplateClass& unitClass, const TemplateRaceClass* raceClass,
                  int stars) {
    Outfit outfit;
    // Armour is looked up by the enemy's stars, the weapon below by any. The order of the two
    // draws is part of what a seed yields.
    if (race.CanUseArmor)
        outfit.Armor =
            drawGear(raceClass ? &raceClass->TemplateGearArmor : nullptr, unitClass.AllowedArmorTypes(), race, stars);
    if (race.CanUseWeapons)
        outfit.Weapon = drawGear(raceClass ? &raceClass->TemplateGearWeapons : nullptr, unitClass.AllowedWeapons(),
                                 race, WorldManager::AnyStars);
    return outfit;
}

void markStanding(Leveler& enemy, EnemySpawner::Standing standing) {
    if (standing == EnemySpawner::Standing::Regular)
        return;
    const bool isBoss = standing == EnemySpawner::Standing::Boss;
    // ScaleEnemy later recognises a boss by this attribute.
    enemy.Attributes.emplace_back(isBoss ? AttributeValue::ObjectType_Boss : AttributeValue::ObjectType_MiniBoss);
    MultiplyBaseValue(enemy, StatCode::HP, isBoss ? BossHpFactor : MiniBossHpFactor);
}

} // namespace

Leveler* EnemySpawner::SpawnEnemy(int stars, Standing standing, const TemplateBoss* templateBoss,
                                  const AreaLevelBosses& entry) const {
    const Area& area = *manager.ThisArea;
    const TemplateRace* race = templateBoss ? templateBoss->TemplateRace.Get() : nullptr;
    TemplateClass* unitClass = templateBoss ? templateBoss->TemplateClass.Get() : nullptr;
    // The race comes first because the class is chosen to go with it. A template may fix either
    // one and leave the other to be drawn.
    if (!race)
        race = WorldManager::GetTemplaceRace(offered(entry, entry.AllowedRaces, area.EnemyRaces));
    if (race && !unitClass)
        unitClass = ChooseClassForRace(ClassRegistry(), *race, offered(entry, entry.AllowedClasses, area.EnemyClasses));
    if (!race || !unitClass)
        return nullptr;

    TemplateRaceClass* raceClass = WorldManager::FindTemplateRaceClass(*race, *unitClass);
    // Tries again by names alone. The result can still be null, which drawOutfit allows for.
    if (!raceClass)
        raceClass = FindRaceClass(race->RaceName, AttributeValue::Null, unitClass->ClassName);
    // Works on the class template itself and not on a copy, and has to come before drawOutfit asks
    // that template for its allowed gear.
    unitClass->OverrideValues(raceClass);

    Leveler& enemy = Clone(*ConstantsManager::Instance()->DefaultEnemyForCloning, &manager.Owner());
    enemy.ReferenceName = race->Name() + ": " + unitClass->Name();
    markStanding(enemy, standing);
    // A boss template's gear is taken as it stands: an empty field means no piece, not a drawn
    // one.
    const Outfit outfit = templateBoss
                              ? Outfit{templateBoss->TemplateGearArmor.Get(), templateBoss->TemplateGearWeapons.Get()}
                              : drawOutfit(*race, *unitClass, raceClass, stars);
    manager.ApplyTemplates(true, enemy, *race, *unitClass, outfit.Armor, outfit.Weapon, raceClass, templateBoss,
                           manager.ThisWorld.Get(), &area);

    if (stars > 0)
        StarsLevelerOf(enemy).CurrentLevel = stars;
    // Three stars make 1.06 times the size. Bosses and mini-bosses are not enlarged.
    if (stars > 0 && standing == Standing::Regular && !race->CanUseArmor) {
        const float growth = 1 + GrowthPerStar * static_cast<float>(stars);
        ScaleFigure(enemy, {growth, growth});
    }
    return &enemy;
}

// Adds no mark of standing, HP factor or stars and hands over no gear, unlike SpawnEnemy: the
// authored unit has to bring its own.
Leveler* EnemySpawner::SpawnFixedBoss(const Leveler& boss) const {
    const Values values = Attribute::GetListOfAttributeValues(boss.Attributes);
    const TemplateRace* race = WorldManager::GetTemplaceRace(values);
    TemplateClass* unitClass = WorldManager::GetTemplaceClass(values);
    if (!race || !unitClass)
        return nullptr;

    TemplateRaceClass* raceClass = WorldManager::FindTemplateRaceClass(*race, *unitClass);
    unitClass->OverrideValues(raceClass);
    Leveler& enemy = MonoFactoryManager::Instance()->Clone(boss, &manager.Owner(), true, false, "");
    manager.ApplyTemplates(true, enemy, *race, *unitClass, nullptr, nullptr, raceClass, nullptr,
                           manager.ThisWorld.Get(), manager.ThisArea.Get());
    return &enemy;
}

} // namespace Ravelnor::CurrentGame
