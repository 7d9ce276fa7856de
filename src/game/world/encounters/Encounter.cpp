/*
 * Replaces the enemy party with the one that the current level calls for. SpawnEnemies describes
 * the place as an EncounterSite, and Encounter turns that into a plan and carries it out, boss
 * first and then companions. Each enemy made goes through enter, which scales it, adds it to the
 * party and takes its slot off the list that later companions choose from. The stars left over are
 * likewise passed along from one companion to the next.
 */
#include "game/battle/party/Party.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"
#include "game/world/encounters/EncounterPlan.h"
#include "game/world/encounters/EnemyNumbers.h"
#include "game/world/encounters/EnemyScaling.h"
#include "game/world/encounters/EnemySlots.h"
#include "game/world/encounters/EnemySpawner.h"
#include "game/world/templates/TemplateBoss.h"
#include "game/world/units/UnitParts.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

using Standing = EnemySpawner::Standing;

constexpr int DungeonBossStars = 4;
constexpr int UsualBossStars = 3;

constexpr float BossSize = 1.5f;
constexpr float MiniBossSize = 1.2f;
constexpr float MiniBossSizeBesideBoss = 1.1f;

constexpr float EnemyCacheSeconds = 120;

/// A challenge's enemies have no gear on its first level, this many items on its second, and then all.
constexpr int ItemsOnSecondLevel = 2;

/// The list that the enemies share their bonuses through; null where they share none.
std::shared_ptr<LevelerList> gearOfEnemies(const EncounterSite& site) {
    if (site.Kind != AreaType::Challenge && site.Kind != AreaType::PvP)
        return nullptr;
    // A new list, so that shortening it for the early levels does not take items away from the
    // area.
    auto gear = std::make_shared<LevelerList>(site.ThisArea.EquippedItems);
    // The minimum keeps resize from growing the list: with a single item, level 2 has one, not a
    // null second entry.
    if (site.Level <= 2)
        gear->resize(site.Level == 2 ? std::min(Count(*gear), ItemsOnSecondLevel) : 0);
    return gear;
}

void giveName(Leveler& enemy, const TemplateBoss& recipe) {
    Unlockable* shown = enemy.GetUnlockableForDisplay();
    (shown ? *shown : MainCharacterOf(enemy)).ReferenceName = recipe.BossName;
}

/// Carries out a plan: makes the enemies one by one and enters them in the party.
class Encounter {
public:
    Encounter(const WorldManager& manager, const EncounterSite& site)
        : manager(manager), site(site), plan(EncounterPlan::For(site, *manager.ThisArea, manager.GameStats,
                                                                ConstantsManager::Instance()->SpecialBosses)),
          spawner(manager), slots(GetAvailableBattleSlots(plan.Count, plan.IsBossLevel)), starsLeft(plan.StarBudget) {}

    // On a boss level, index 0 is the boss and the rest are companions: a count of 3 gives a boss
    // and two others. A boss who stands alone ends the filling whatever the count.
    void Fill() {
        for (int index = 0; index < plan.Count; ++index) {
            if (index > 0 || !plan.IsBossLevel) {
                addCompanion(index);
                continue;
            }
            addBoss();
            if (plan.Entry.BossAlone)
                return;
        }
    }

private:
    int bossStars() const {
        // The dungeon's value wins even where the world sets its own stars; world stars of 0 mean
        // that none are set.
        if (site.Kind == AreaType::Dungeon)
            return DungeonBossStars;
        return site.WorldStars > 0 ? site.WorldStars : UsualBossStars;
    }

    void addBoss() {
        const AreaLevelBosses& entry = plan.Entry;
        // A fixed boss keeps the size it was made with; one made from a template or at random is
        // enlarged below.
        const bool isFixed = !entry.RandomBoss && !entry.TemplateBoss;
        Leveler* boss = isFixed ? spawner.SpawnFixedBoss(*entry.Boss)
                                : spawner.SpawnEnemy(bossStars(), Standing::Boss, entry.TemplateBoss.Get(), entry);
        if (!boss)
            return;
        if (!isFixed)
            ScaleFigure(*boss, {BossSize, BossSize});
        if (entry.ShowName)
            boss->Attributes.emplace_back(AttributeValue::ObjectType_Named);
        if (entry.ShowName && entry.TemplateBoss)
            giveName(*boss, *entry.TemplateBoss);
        // SpawnFixedBoss is given no star count, so the stars are written here for both kinds,
        // before enter scales the enemy.
        StarsLevelerOf(*boss).CurrentLevel = bossStars();
        enter(*boss, 0, entry.BossAlone ? BattleSlot::EnemyFront3 : BattleSlot::EnemyBackCenter);
    }

    void addCompanion(int index) {
        // Without world stars, the remaining budget is shared among the enemies still to come,
        // this one included: with a count of 4, index 1 passes 3.
        const int stars = site.WorldStars > 0 ? site.WorldStars : GetStarsForEnemy(starsLeft, plan.Count - index);
        // On a boss level index 1 takes mini boss 0, hence the subtraction. The plan counts at
        // most one enemy per mini boss plus the boss, so the index stays within the list.
        const auto& miniBosses = plan.Entry.MiniBosses;
        Leveler* enemy = miniBosses.empty() ? spawner.SpawnEnemy(stars, Standing::Regular, nullptr, plan.Entry)
                                            : spawnMiniBoss(*At(miniBosses, index - (plan.IsBossLevel ? 1 : 0)), stars);
        if (!enemy)
            return;
        // Reached only when an enemy was made, so a failed spawn leaves its stars to the others.
        starsLeft -= stars;
        enter(*enemy, index, GetBestBattleSlot(HasValue(enemy->Attributes, AttributeValue::WeaponType_Melee), slots));
    }

    Leveler* spawnMiniBoss(const TemplateBoss& recipe, int stars) const {
        Leveler* enemy =
            spawner.SpawnEnemy(stars, recipe.IsNormalEnemy ? Standing::Regular : Standing::MiniBoss, &recipe, {});
        if (enemy)
            giveName(*enemy, recipe);
        // A recipe marked as a normal enemy keeps its given name but gets neither the Named
        // attribute nor the larger size.
        if (!enemy || recipe.IsNormalEnemy)
            return enemy;
        if (plan.Entry.ShowName)
            enemy->Attributes.emplace_back(AttributeValue::ObjectType_Named);
        const float size = plan.IsBossLevel ? MiniBossSizeBesideBoss : MiniBossSize;
        ScaleFigure(*enemy, {size, size});
        return enemy;
    }

    void enter(Leveler& enemy, int index, int slot) {
        // Ordinary stage levels are the one case without these immunities.
        if (plan.IsBossLevel || site.Kind != AreaType::Stage)
            AddRequiredImmunities(enemy, site);
        ScaleEnemy(enemy, site);

        enemy.Id = "enemy" + std::to_string(index);
        enemy.Owner().SetActive(true);
        enemy.CacheTimeout = EnemyCacheSeconds;
        // A world that starts high on the curves counts those levels as reached.
        for (const Ref<Unlockable>& unlockable : enemy.GetUnlockables())
            if (unlockable->UnlockLevel <= site.ThisWorld.Level->BaseLevelForCurveStats)
                unlockable->UnlockLevel = 1;

        manager.Enemies->Add(enemy, slot, false, true);
        // Without this the next companion could be given the same slot.
        std::erase(slots, slot);
        enemy.Owner().SetLocalScale(enemy.Owner().LocalScale() * manager.ScaleMultiplier);
    }

    const WorldManager& manager;
    const EncounterSite& site;
    // Members are initialised in the order declared here, and slots and starsLeft are both
    // computed from plan, so plan must stay above them.
    const EncounterPlan plan;
    const EnemySpawner spawner;
    std::vector<int> slots;
    int starsLeft;
};

} // namespace

void WorldManager::SpawnEnemies() {
    const EncounterSite site{GetAreaType(), *ThisWorld,         *ThisArea,
                             *World,        GetLevelForWorld(), ThisWorld->GetStarsFromAttributes()};
    Enemies->RemoveAll(true, false, true);
    // Set before the party is filled, and on every spawn: outside challenges and PvP the null
    // clears gear left from an earlier encounter.
    Enemies->GlobalLevelersForStats = gearOfEnemies(site);
    Encounter(*this, site).Fill();
    Enemies->RefreshStillAlive();
}

bool WorldManager::IsBossLevel(int level) const {
    // Level 0 stands for the current level.
    return FindBossOfLevel(*ThisArea, GetAreaType(), level != 0 ? level : GetLevelForWorld()) != nullptr;
}

} // namespace Ravelnor::CurrentGame
