/*
 * Works out where a pickup starts, lands and is collected, and how its shadow looks. The contents
 * select a kind, which pairs a target on the screen with a shadow; the target is then turned into
 * a position in the world, while an enemy or the middle of the battlefield gives the start.
 */
#include "game/battle/loot/LootPlacement.h"

#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/RandomNumberManager.h"
#include "game/battle/BattleScreens.h"
#include "game/world/WorldManager.h"
#include "game/world/constants/GameConstants.h"

namespace Ravelnor::CurrentGame {

namespace {

using LootTarget = BattleScreens::LootTarget;

struct Shadow {
    Vec2 Position;
    Vec2 Scale;
};
constexpr Shadow ItemShadow{{0, -0.3696f}, {4, 1.660412f}};
constexpr Shadow GemShadow{{0, -0.161f}, {1.40967f, 0.8791041f}};
constexpr Shadow SmallShadow{{0, -0.11254f}, {1.053967f, 0.8791041f}};
constexpr Shadow CoinShadow{{0, -0.13254f}, {1.103967f, 0.8791041f}};

struct Kind {
    StatCode Currency;
    std::optional<LootTarget> Target;
    Shadow Shade;
};
constexpr Kind Currencies[] = {
    {StatCode::Gold, LootTarget::Gold, CoinShadow},
    {StatCode::Gems, LootTarget::Gems, GemShadow},
    {StatCode::ExtraCurrency1, LootTarget::Shards, SmallShadow},
    {StatCode::ExtraCurrency2, LootTarget::DungeonCoins, CoinShadow},
    {StatCode::ExtraCurrency3, LootTarget::RaidCoins, CoinShadow},
    {StatCode::ExtraCurrency4, LootTarget::PortalCoins, SmallShadow},
    {StatCode::ExtraCurrency5, LootTarget::Shards, CoinShadow}, // essence has no counter of its own
};

Kind kindOf(const Loot& loot) {
    if (loot.Item) {
        // The prefix is compared in lower case, so ids beginning with "CH" or "Ch" are chests too.
        const bool isChest = ToLower(loot.Item->Id).starts_with("ch");
        return {StatCode::Null, isChest ? LootTarget::ChestButton : LootTarget::GearView, ItemShadow};
    }
    for (const Kind& kind : Currencies)
        if (kind.Currency == loot.Currency())
            return kind;
    // A currency outside the table has no target and is collected at the world's origin, as it is
    // when the screens or the camera are absent.
    return {loot.Currency(), std::nullopt, CoinShadow};
}

Vec2 worldPositionOf(std::optional<LootTarget> target) {
    const BattleScreens* screens = Runtime::Current().Find<BattleScreens>();
    const Camera* camera = Camera::Main();
    return target && screens && camera ? camera->ScreenToWorld(screens->PositionOf(*target)) : Vec2{};
}

float around(float middle, float spread) {
    return RandomNumberManager::RangeFloat(middle - spread, middle + spread);
}

} // namespace

LootPlacement::LootPlacement(const Loot& loot, const Leveler* enemy, float scale) : Scale(scale) {
    const Vec2 center = WorldManager::Instance()->BattlefieldCenter;
    Start = enemy ? enemy->Owner().Position() : center;
    Land = center;
    // Items land in the middle, and one without an enemy also starts there, so it does not jump.
    // Currencies scatter around their start.
    if (!loot.Item) {
        const bool staysClose = enemy && loot.Currency() == StatCode::Gems;
        // Gems from an enemy stay closer: a distance of 3 lets them land up to 1 to either side.
        Land.X = around(Start.X, GameConstants::DistanceLootSpawnX / (staysClose ? 3 : 1));
        Land.Y = around(Start.Y, GameConstants::DistanceLootSpawnY);
    }

    const Kind kind = kindOf(loot);
    CollectTo = worldPositionOf(kind.Target);
    ShadowPosition = kind.Shade.Position;
    ShadowScale = kind.Shade.Scale;
}

} // namespace Ravelnor::CurrentGame
