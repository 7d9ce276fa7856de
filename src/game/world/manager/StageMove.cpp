#include "game/world/WorldManager.h"

#include "engine/core/Host.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/WorldLabel.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/BattleController.h"
#include "game/battle/visuals/Background.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/battle/visuals/WorldEnergyBar.h"
#include "game/world/ConstantsManager.h"
#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

// How far the outer layers scroll, against the middle one
constexpr float BottomLayerParallax = 1.5f;
constexpr float TopLayerParallax = 0.5f;

constexpr float FullBarShownSeconds = 1;
constexpr float NameLingersSeconds = 1;
constexpr float NameOffsetY = -0.0355f;
constexpr Color NameColor{1, 0, 0};
/// How far a name keeps from the screen's sides, in world units.
constexpr float NameScreenMargin = 0.1f;

/// A long name over an enemy at the edge of the field would run off the screen; it moves sideways so that it ends
/// inside it once the enemy has reached its place, that far to the side.
void keepNameOnScreen(WorldLabel& name, float walk) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Rect bounds = name.Bounds();
    const float left = camera->ScreenToWorld({0, 0}).X + NameScreenMargin;
    const float right = camera->ScreenToWorld(Screen::Current().Size()).X - NameScreenMargin;
    const float start = bounds.Min.X + walk;
    const float end = bounds.Max.X + walk;
    float shift = 0;
    if (end - start > right - left)
        shift = (left + right) / 2 - (start + end) / 2;
    else if (end > right)
        shift = right - end;
    else if (start < left)
        shift = left - start;
    if (shift != 0)
        name.Owner().SetPosition(name.Owner().Position() + Vec2{shift, 0});
}

} // namespace

Routine WorldManager::MoveToNextStage(bool newArea) {
    // The enemies must exist before they can walk in.
    co_await loading;

    const float seconds = newArea ? ConstantsManager::TimeMoveToNextArea : ConstantsManager::TimeMoveToNextStage;
    const float headStart = newArea ? ConstantsManager::TimeHeroesMoveIntoView : 0;
    if (!newArea)
        ++thisIndex;
    BattleController->MoveMeleeHeroesToAvailableSlots(0, true);
    const float latestStart = startHeroesWalking(seconds + headStart);
    if (newArea)
        co_await Wait(headStart);

    for (const Ref<Leveler>& hero : Heroes->Levelers())
        EnergyBarOf(*hero)->Change(1, ConstantsManager::TimeWorldEnergyBarAnimateFullHealth, FullBarShownSeconds,
                                   !newArea);
    scrollScenery(seconds);
    startEnemiesWalking(seconds);
    co_await Wait(seconds + latestStart);

    for (const Ref<Leveler>& hero : Heroes->Levelers())
        RenderManager::SetShadowWalking(*hero, false);
    destroyEnemyCorpses();
    OnReadyForBattle.Raise();
}

// The first hero sets off at once and the others a little later. The result is the longest of those delays.
float WorldManager::startHeroesWalking(float seconds) {
    float latestStart = 0;
    bool isFollower = false;
    for (const Ref<PartyMember>& member : Heroes->PartyMembers()) {
        const float delay = RenderManager::Instance()->MoveHeroToBattlePosition(*member, seconds, isFollower);
        latestStart = std::max(latestStart, delay);
        isFollower = true;

        Leveler& hero = *member->Leveler;
        hero.AssetsGame().ResetShadow();
        RenderManager::SetShadowWalking(hero, true);
        hero.AssetsGame().FlipX(true);
    }
    return latestStart;
}

void WorldManager::scrollScenery(float seconds) {
    const float distance = RenderManager::Instance()->PosStagingOffsetXEnemy();
    RenderManager::ScrollTransform(thisBackground->ImageBottom->Owner(), seconds, distance * BottomLayerParallax);
    RenderManager::ScrollTransform(thisBackground->ImageMiddle->Owner(), seconds, distance);
    RenderManager::ScrollTransform(thisBackground->ImageTop->Owner(), seconds, distance * TopLayerParallax);
    for (const Ref<Leveler>& corpse : BattleController->EnemyCorpses)
        if (corpse)
            RenderManager::ScrollTransform(corpse->Owner(), seconds, distance);
}

void WorldManager::startEnemiesWalking(float seconds) {
    const float walk = -RenderManager::Instance()->PosStagingOffsetXEnemy();
    for (const Ref<PartyMember>& member : Enemies->PartyMembers()) {
        RenderManager::Instance()->MoveEnemyFromStagingToBattle(*member, seconds);
        Leveler& enemy = *member->Leveler;
        enemy.AssetsGame().FlipX(false);
        if (HasValue(enemy.Attributes, AttributeValue::ObjectType_Named))
            keepNameOnScreen(EnergyBarOf(enemy)->ShowText(Require(enemy.GetUnlockableForDisplay()).ReferenceName,
                                                          NameColor, NameOffsetY, seconds + NameLingersSeconds),
                             walk);
    }
}

} // namespace Ravelnor::CurrentGame
