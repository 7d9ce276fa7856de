/*
 * Builds the manager's worlds from content, once. Init picks the battlefield that suits the screen
 * and turns its sprites into battle slots, then prepares the main world, dungeons, challenge
 * dungeons and raids. Each world passes through addWorld, which initialises it and puts its
 * leveler on the list that saving and loading use. Handlers attached on the way keep raids and
 * challenge dungeons up to date when their levels change.
 */
#include "game/world/WorldManager.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/ScreenUtility.h"
#include "game/battle/party/Party.h"
#include "game/battle/party/WorldBattleSlot.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/world/Battlefield.h"
#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

using ScreenUtility::AspectRatio;

// The names must match objects below the owner, since initBattlefield looks them up there.
std::string_view battlefieldFor(AspectRatio shape) {
    switch (shape) {
    case AspectRatio::Ratio_9_16:
    case AspectRatio::Ratio_10_16:
    case AspectRatio::Ratio_3_4:
    case AspectRatio::Ratio_75_128:
    case AspectRatio::Ratio_9_17: return "Battlefields/Battlefield - 9:16";
    case AspectRatio::Ratio_4_3: return "Battlefields/Battlefield - 4:3";
    default: return "Battlefields/Battlefield - Default";
    }
}

// The problem is logged, not thrown, so set-up goes on with the content as it is.
void reportBadContent(const std::string& problem) {
    Log::LogException(problem, std::runtime_error(problem));
}

/// Progress is saved under the leveler's id, and locations are looked up by the world's.
void checkId(const World& world, const std::string& kind) {
    if (world.Id != world.Level->Id)
        reportBadContent(kind + " World Id does not match World.Level Id: " + world.Id);
}

} // namespace

void WorldManager::Describe(Fields& fields) {
    PersistableObject::Describe(fields);
    fields("logBattleMessages", LogBattleMessages).Required("world", World);
    fields("dungeons", Dungeons)("challengeDungeons", ChallengeDungeons)("raids", Raids).Required("enemies", Enemies);
    fields("fadeSprite", FadeSprite)("fadeSpriteRage", FadeSpriteRage)("portalSprite", PortalSprite);
}

void WorldManager::Init() {
    // A second run would list every leveler twice and attach the handlers again.
    if (IsInitialized)
        return;
    initBattlefield();
    Enemies->IsHeroes = false;
    addWorld(*World);
    initDungeons();
    initChallengeDungeons();
    initRaids();
    // This resets raid levels, so the raids must be initialised by now.
    initCurrentRaid();
    IsInitialized = true;
}

void WorldManager::initBattlefield() {
    aspectRatio = ScreenUtility::GetAspectRatio();
    SceneObject& battlefield = Require(Owner().Find(battlefieldFor(aspectRatio)));
    BattlefieldCenter = battlefield.Position() + Require(battlefield.Get<Battlefield>()).Center;

    std::vector<WorldBattleSlot> slots;
    // Every sprite found here becomes a slot, even one added just for looks.
    for (const Ref<SpriteRenderer>& marker : battlefield.GetAllInChildren<SpriteRenderer>())
        slots.emplace_back(*marker);
    RenderManager::Instance()->BattleSlots = std::move(slots);
}

void WorldManager::initDungeons() {
    std::erase(Dungeons, nullptr);
    // GetAvailableDungeonId picks by index, so this order decides which dungeon opens when; equal
    // ranks keep their content order. The nulls are gone by now, as the comparison reads both
    // dungeons.
    std::stable_sort(Dungeons.begin(), Dungeons.end(), [](auto a, auto b) { return a->SortRank < b->SortRank; });
    for (const auto& dungeon : Dungeons) {
        checkId(*dungeon, "Dungeon");
        addWorld(*dungeon);
    }
}

void WorldManager::initChallengeDungeons() {
    if (ChallengeDungeons.empty())
        return;
    std::erase(ChallengeDungeons, nullptr);
    // A short list is reported but still used. One that held only nulls passes the empty test
    // above and ends up here.
    if (ChallengeDungeons.size() < 2)
        reportBadContent("Need at least 2 challenge dungeons.");
    for (const auto& dungeon : ChallengeDungeons) {
        checkId(*dungeon, "Challenge Dungeon");
        dungeon->Level->OnLevelChanged.Add(*this, [dungeon] { initCurrentChallengeDungeon(*dungeon); });
        addWorld(*dungeon);
    }
}

void WorldManager::initRaids() {
    std::erase(Raids, nullptr);
    for (const auto& raid : Raids) {
        // A new rank moves the base levels, so stats and costs worked out from the old ones must
        // be redone.
        raid->Rank().OnLevelChanged.Add(*this, [raid] {
            setRaidBaseLevels(*raid);
            raid->Level->RecalculateAllStatsAndCostsForCurrentLevel(false, true);
        });
        // Comes before addWorld, so that the base levels are in place when the world is
        // initialised.
        setRaidBaseLevels(*raid);
        checkId(*raid, "Raid");
        addWorld(*raid);
    }
}

void WorldManager::addWorld(CurrentGame::World& world) {
    world.Initialize();
    worldLevelers.push_back(world.Level);
}

} // namespace Ravelnor::CurrentGame
