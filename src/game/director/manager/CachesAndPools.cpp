/*
 * Returns pooled objects to a neutral state and merges bursts of cache invalidations into one
 * delayed pass. A request goes through one of two flags, local or global: the first to set it
 * starts a routine, and later ones are absorbed until that routine clears it. The pass then marks
 * cached values as stale for the global kind, and raises an event for both kinds.
 */
#include "engine/core/Strings.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "game/battle/loot/LootController.h"
#include "game/battle/party/Party.h"
#include "game/battle/visuals/Background.h"
#include "game/battle/visuals/SpellEffect.h"
#include "game/director/GameManager.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr float GatherSeconds = 0.25f;

// Compares exact types, so an object of a class derived from a listed kind is left alone.
template <class... Kinds>
void deinitializeIfOneOf(Component& object) {
    ((typeid(object) == typeid(Kinds) ? static_cast<Kinds&>(object).Deinitialize() : void()), ...);
}

void resetStar(SpriteRenderer& star) {
    const SpriteRenderer& original = *ConstantsManager::Instance()->DefaultSpriteStarForCloning;
    star.Owner().SetPosition(original.Owner().Position());
    star.Owner().SetLocalScale(original.Owner().LocalScale());
    star.Tint = original.Tint;
}

} // namespace

void GameManager::resetObjectForPool(Component* object, std::string_view name) {
    if (!object)
        return;
    deinitializeIfOneOf<LootController, SpellEffect, Background, Leveler, Stat, Unlockable>(*object);
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(object))
        if (Contains(name.empty() ? sprite->Name() : name, ConstantsManager::DefaultSpriteStarForCloningName))
            resetStar(*sprite);
}

// A burst of recalculations costs one invalidation of each kind.
void GameManager::invalidateCache(bool affectsGlobal) {
    if (!std::exchange(affectsGlobal ? invalidateCacheScheduledGlobal : invalidateCacheScheduled, true))
        StartRoutine(invalidateCacheInSeconds(GatherSeconds, affectsGlobal));
}

// The flag is cleared before the work, so a request made by a listener of the event below
// schedules a new pass instead of being dropped.
Routine GameManager::invalidateCacheInSeconds(float seconds, bool affectsGlobal) {
    if (seconds > 0)
        co_await WaitRealTime(seconds);
    (affectsGlobal ? invalidateCacheScheduledGlobal : invalidateCacheScheduled) = false;

    // A local pass resets no cache here; its listeners get the event and nothing more.
    if (affectsGlobal) {
        for (const Ref<Leveler>& bonus : ConstantsManager::Instance()->StatLevelers)
            bonus->SetCacheValid(false);
        for (const Ref<Leveler>& hero : Heroes)
            if (hero->IsActive || hero->IsUnlocked)
                hero->SetCacheValid(false);
        GuardiansActive->InvalidateCache();
    }
    OnCacheInvalidated.Raise(*this, affectsGlobal);
}

} // namespace Ravelnor::CurrentGame
