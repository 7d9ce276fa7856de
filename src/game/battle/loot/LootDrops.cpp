// What falls on the battlefield: what enemies leave, and what the rest of the game pays through it.

#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/BattleController.h"
#include "game/battle/flow/BattleStatistics.h"
#include "game/battle/loot/ItemDrops.h"
#include "game/battle/loot/LootController.h"
#include "game/battle/loot/LootPlacement.h"
#include "game/battle/loot/LootRules.h"
#include "game/director/GameManager.h"
#include "game/world/ConstantsManager.h"
#include "game/world/World.h"

namespace Ravelnor::CurrentGame {

namespace {

double valueOf(const Ref<Leveler>& leveler) {
    return leveler->StatGlobal().ValueComputedGlobal();
}

double coinBonus(StatCode coinType) {
    const ConstantsManager& constants = *ConstantsManager::Instance();
    double bonus = 1;
    if (coinType == StatCode::Gold)
        bonus = valueOf(constants.BonusGold);
    else if (coinType == StatCode::ExtraCurrency2)
        bonus = valueOf(constants.BonusDungeonCoins);
    else if (coinType == StatCode::ExtraCurrency3)
        bonus = valueOf(constants.BonusRaidCoins);
    // The shared bonus applies to each coin type on top of its own. A gold bonus of 1.5 and a
    // shared one of 2 make 3; a type without its own bonus gets just the shared one.
    return bonus * valueOf(constants.BonusGoldDCRC);
}

ItemDrops::Site siteOf(const World& world, AreaType areaType) {
    const Leveler& level = *world.Level;
    ItemDrops::Site site;
    site.AreaType = areaType;
    site.Level = level.CurrentLevel;
    site.BaseLevel = ToInt(static_cast<double>(level.CurrentLevel) + level.BaseLevelForCurveStats);
    site.Stars = world.GetStarsFromAttributes();
    // At rank 0 no special item that is tied to a rank can be opened by it.
    site.Rank = level.PrestigeLevelers.empty() ? 0 : world.Rank().CurrentLevel;
    site.SpecialItems = world.LootInfo.SpecialItems;
    return site;
}

} // namespace

// A statistic that does not exist counts as never done.
double BattleController::timesDone(const Ref<Stat>& statistic) {
    return statistic ? statistic->CulmulativeValue() : 0;
}

// Coins fall for any enemy if the world has a coin type, boss loot only for a boss. The chest
// comes once nobody in the enemy party is left alive, so the dying enemy must already count as
// dead here.
void BattleController::spawnLoot(Leveler& leveler) {
    const bool isBoss = HasValue(leveler.Attributes, AttributeValue::ObjectType_Boss);
    if (const StatCode coinType = thisWorld->LootInfo.CoinType; coinType != StatCode::Null)
        dropCurrency(leveler, coinType,
                     LootRules::RollCoins(valueOf(thisWorld->Level), enemyCount, coinBonus(coinType), isBoss,
                                          timesDone(totalResets)));
    if (isBoss)
        dropBossLoot(leveler);
    if (lootPermissions.SpawnChests && Enemies->GetPartyMembersStillAlive().empty())
        dropItem(leveler, FindById(playerChests, LootRules::ChestIdFor(thisWorld->Level->CurrentLevel)));
}

void BattleController::dropBossLoot(Leveler& boss) {
    // Recorded ahead of the permission checks, so a beaten boss counts even when nothing may drop.
    BattleStatistics::DoBossBeatStats(*thisWorld);
    if (lootPermissions.SpawnGems)
        dropCurrency(boss, StatCode::Gems, LootRules::RollGems(AreaType, timesDone(trueDeaths)));
    if (!lootPermissions.SpawnItems && !lootPermissions.SpawnSpecialItems)
        return;

    // Built anew for each boss, so that the rates follow what the player owns by now. A pickup
    // still on the field has not raised its item's level yet and does not count.
    ItemDrops drops(siteOf(*thisWorld, AreaType), playerItems);
    drops.LogBattleMessages = LogBattleMessages;
    const ItemDrops::Drop drop = drops.GetDroppedItem(lootPermissions.SpawnItems, lootPermissions.SpawnSpecialItems);
    if (drop.IsSpecial && AreaType != AreaType::Stage)
        ++UniqueItemsGainedThisRun;
    // The drop may come from the world's loot table, so the player's own item is looked up by its
    // id. Without a match nothing falls.
    if (drop.Item)
        dropItem(boss, FindById(playerItems, drop.Item->Id));
}

void BattleController::dropCurrency(Leveler& enemy, StatCode code, LootSplit split) {
    // A currency that this battle does not hold is skipped. A split of 3 pickups at 4 each pays 12
    // in all.
    if (Stat* currency = FindStat(currencies, code))
        for (int i = 0; i < split.Pickups; ++i)
            spawnLootItem(&enemy, {currency, split.Each, nullptr});
}

void BattleController::dropItem(Leveler& enemy, Leveler* item) {
    if (!item)
        return;
    GameManager::Instance()->ReceivedItemLastBattle = true;
    itemSpawned = true;
    spawnLootItem(&enemy, {nullptr, 0, item});
}

void BattleController::SpawnCurrency(Stat& currency, double amount, float delay) {
    const LootSplit split = LootRules::SplitPayment(amount);
    if (FindStat(currencies, currency.Code()))
        pay({{currency, split.Each, nullptr}, split.Pickups}, delay);
}

void BattleController::SpawnItem(std::string_view itemId, bool isChest, float delay) {
    if (Leveler* item = FindById(isChest ? playerChests : playerItems, itemId))
        pay({{nullptr, 0, item}, 1}, delay);
}

// A delayed payment stays in the list until it is paid. Whoever takes it out, its routine or
// DropDelayedPayments, is the one to pay it.
void BattleController::pay(const Payment& payment, float delay) {
    if (delay > 0)
        StartRoutine(payLater(delayedPayments.emplace_back(std::make_shared<Payment>(payment)), delay));
    else
        dropPayment(payment);
}

Routine BattleController::payLater(std::shared_ptr<Payment> payment, float delay) {
    co_await Wait(delay);
    // Pointers are compared, not contents, so two equal payments remain separate. If nothing was
    // erased, the payment has already been dropped and must not be paid twice.
    if (std::erase(delayedPayments, payment) > 0)
        dropPayment(*payment);
}

void BattleController::DropDelayedPayments() {
    // The list is emptied before anything is dropped, so routines that wake later find their
    // payment gone and do nothing.
    for (const std::shared_ptr<Payment>& payment : std::exchange(delayedPayments, {}))
        dropPayment(*payment);
}

// With no enemy to fall from, the pickups start at the middle of the battlefield. Outside a battle
// they are collected at once, along with anything else still lying there.
void BattleController::dropPayment(const Payment& payment) {
    for (int i = 0; i < payment.Pickups; ++i)
        spawnLootItem(nullptr, payment.Each);
    if (!IsBattleActive)
        AutoCollect(true);
}

void BattleController::spawnLootItem(const Leveler* enemy, const Loot& loot) {
    LootController& pickup = LootController::Create(loot, LootPlacement(loot, enemy, scaleMultiplier));
    // Added after Create, whose reset would clear the listener if the pooled pickup was still in
    // use.
    pickup.OnCollected.Add(
        *this, [this](LootController& collected) { std::erase(activeLoot, Ref<LootController>(collected)); });
    activeLoot.push_back(pickup);
}

bool BattleController::AutoCollect(bool animate) {
    bool anyButGold = false;
    // Works on a copy: collecting without animation finishes at once, and the handler above then
    // erases the pickup from the list being walked.
    for (const Ref<LootController>& pickup : std::vector(activeLoot)) {
        if (pickup->Collected)
            continue;
        // Read before Collect, which may send the pickup back to its pool. Items have no currency
        // and so count as other than gold.
        anyButGold = anyButGold || pickup->Contents.Currency() != StatCode::Gold;
        pickup->Collect(animate);
    }
    return anyButGold;
}

} // namespace Ravelnor::CurrentGame
