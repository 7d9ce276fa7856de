/*
 * Collects a pointer to each picture's sorting order together with the height of its lower edge,
 * sorts by height and numbers the result from 0. The numbers are written through the pointers
 * straight into the pictures, so the list is needed only for the length of one call.
 */
#include "game/battle/flow/DrawOrder.h"

#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/party/Party.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

// Only saves reallocations; the list grows past it when needed.
constexpr std::size_t UsualItemCount = 30;

struct DrawOrderItem {
    int* SortingOrder;
    float Y;
};

// True only while the death animation is playing and unfinished. Without a skeleton or a current
// entry, a unit does not count as falling.
bool isFalling(const AssetInfoGame& look) {
    const TrackEntry* playing = look.SkeletonAnimation ? look.SkeletonAnimation->CurrentEntry() : nullptr;
    return playing && playing->Played->Name == look.DefaultAnimations.Death && !playing->IsComplete();
}

void addUnit(std::vector<DrawOrderItem>& items, Leveler& unit) {
    const AssetInfoGame& look = unit.AssetsGame();
    if (look.SkeletonAnimation && look.SortingGroup)
        items.push_back(
            {&look.SortingGroup->SortingOrder, look.SkeletonAnimation->Bounds().Min.Y * unit.Owner().LocalScale().Y});
}

void addUnlessFalling(std::vector<DrawOrderItem>& items, const LevelerList& units) {
    for (const Ref<Leveler>& unit : units)
        if (!isFalling(unit->AssetsGame()))
            addUnit(items, *unit);
}

} // namespace

void FixDrawOrder(const Party& heroes, const Party& enemies, const LevelerList& corpses,
                  const std::vector<Ref<SpriteRenderer>>& loot) {
    std::vector<DrawOrderItem> items;
    items.reserve(UsualItemCount);
    addUnlessFalling(items, heroes.Levelers());
    addUnlessFalling(items, enemies.GetLevelersStillAlive());
    // Entries may be null. Corpses are not tested for falling.
    for (const Ref<Leveler>& corpse : corpses)
        if (corpse)
            addUnit(items, *corpse);
    for (const Ref<SpriteRenderer>& sprite : loot)
        items.push_back({&sprite->SortingOrder, sprite->Bounds().Min.Y * sprite->Owner().LocalScale().X});

    // Greater heights come first and get the lower numbers: heights 3, 1 and 2 receive the orders
    // 0, 2 and 1. The sort is stable, so level items do not swap places from frame to frame.
    std::stable_sort(items.begin(), items.end(), [](DrawOrderItem a, DrawOrderItem b) { return a.Y > b.Y; });
    int order = 0;
    for (const DrawOrderItem& item : items)
        *item.SortingOrder = order++;
}

} // namespace Ravelnor::CurrentGame
