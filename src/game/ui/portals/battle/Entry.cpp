#include "engine/canvas/Button.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/utilities/AudioManager.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/portals/UIPortalInfoBattleView.h"
#include "game/ui/shell/MainView.h"
#include "game/ui/shell/UIManager.h"
#include "game/world/ConstantsManager.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"

// The way into an area: paying, the passage through the portal and the swap of the stage party for the area's with
// its ranks; and buying another challenge dungeon with gems.

namespace Ravelnor::CurrentGame {

namespace {

constexpr int StoreTabGems = 3;
constexpr int StoreTabPortalCoins = 5;

/// After the director has begun the passage (1.25 s), and before the battle beyond it counts only ranks (0.4 s after
/// the area is loaded): a party in rank-only mode is locked.
constexpr float PartySwapSeconds = 1.6f;

/// Rank levels bought at once for every hero while the shards last, largest first.
constexpr int RankTiers[] = {250, 100, 50, 25, 10, 5};

/// The rank that every hero fights at in each level of the challenge; the challenge lends it for free.
constexpr int ChallengeRanks[] = {200, 400, 600, 900, 1200, 1500, 1800};
constexpr int ChallengeRankLimit = 10000;

Leveler* rankOf(const Leveler& hero) {
    return HeroScreenParts::Prestige(hero, HeroScreenParts::RankLeveler);
}

Stat& shards(const std::vector<Ref<Stat>>& currencies) {
    return Require(FindStat(currencies, StatCode::ExtraCurrency1));
}

} // namespace

// Battle

void UIPortalInfoBattleView::ClickBtnBattle() {
    // Short of coins, the store opens even while another passage is under way.
    if (costToEnter > portalCoins->Value()) {
        UIManager::Instance()->ShowViewStore(StoreTabPortalCoins);
        return;
    }
    GameManager& director = *GameManager::Instance();
    if (director.IsUsingPortal)
        return;
    const bool finished = areaType == AreaType::Challenge && isChallengeFinished();
    if (finished || Count(levelersSelectedHeroesHeroes) != HeroesInParty || !world)
        return;

    director.IsUsingPortal = true;
    director.PlayerTookAction();
    HeroScreenParts::Press(btnBattle);
    SavedLoadout areaLoadout = *createSavedLoadout();
    const int level = world->Level->CurrentLevel;

    if (areaType != AreaType::Challenge || !hasLostChallengeAttempt())
        director.SubtractPortalCoins(world->CostToEnter);
    director.PortalToLocation(WorldId);
    AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.PortalDungeon);
    SwapPartyOnTheWay(std::move(areaLoadout), areaType, level);
}

void UIPortalInfoBattleView::SwapPartyOnTheWay(SavedLoadout areaLoadout, AreaType type, int challengeLevel) {
    // On the hub, which stays active: the player may close this screen, or another may open, before the swap.
    UIManager::Instance()->StartRoutine(battle(Entry{std::move(areaLoadout), type, challengeLevel}));
}

Routine UIPortalInfoBattleView::battle(Entry entry) {
    co_await Wait(PartySwapSeconds);
    swapParty(entry);
    GameManager::Instance()->CurrentLoadoutAreaType = entry.Type;
    UIManager::Instance()->ShowMainView(MainView::Heroes);
}

void UIPortalInfoBattleView::swapParty(const Entry& entry) {
    Party& party = *HeroesActive;
    if (party.Count() > 0)
        GameManager::Instance()->AddSavedLoadout(stagingLoadout(party, *Gear));
    ConstantsManager::ReclaimAllShards(party, *Currencies, false);
    party.RemoveAll(false, false, false);

    // A loadout read from a damaged record may list more heroes than a party holds; the first five are taken.
    int added = 0;
    for (const SavedLoadoutHeroInfo& info : entry.Loadout.HeroInfo)
        if (Leveler* hero = FindById(*Heroes, info.HeroId); hero && added < HeroesInParty) {
            party.Add(*hero, info.BattleSlot, true, true);
            ++added;
        }
    // Every hero of the area starts from rank 0, with all the shards pooled and nothing to pay to reclaim them.
    ConstantsManager::ReclaimAllShards(party, *Currencies, true);
    if (entry.Loadout.EquippedItemIds)
        equipLoadoutItems(entry.Loadout);

    switch (entry.Type) {
    case AreaType::Dungeon:
    case AreaType::Raid: buyRanksWithShards(); break;
    case AreaType::Challenge: setChallengeRanks(entry.ChallengeLevel); break;
    default: break;
    }
}

void UIPortalInfoBattleView::equipLoadoutItems(const SavedLoadout& loadout) {
    for (const Ref<Leveler>& item : *Gear)
        if (HasValue(item->Attributes, AttributeValue::ObjectType_Equipped))
            ConstantsManager::EquipItem(*item, true);
    // An item that a true death took away is not worn: the gear screen lists only what is owned, so it would hold
    // one of the five places with no way to take it off. Nor are more than five, which only a damaged record lists.
    int equipped = 0;
    for (const std::string& id : *loadout.EquippedItemIds)
        if (Leveler* item = FindById(*Gear, id); item && item->CurrentLevel > 0 && equipped < MostItems) {
            ConstantsManager::EquipItem(*item, true);
            ++equipped;
        }
}

void UIPortalInfoBattleView::buyRanksWithShards() {
    Party& party = *HeroesActive;
    Stat& balance = shards(*Currencies);
    for (const int tier : RankTiers) {
        for (;;) {
            // The hero with the most rank levels to buy sets the price of a round for everyone.
            Leveler* dearest = nullptr;
            for (const Ref<Leveler>& hero : party.Levelers())
                if (Leveler* rank = rankOf(*hero); rank && (!dearest || rank->MaxLevels > dearest->MaxLevels))
                    dearest = rank;
            if (!dearest)
                break;
            const double price = dearest->CostForMultipleLevelsGlobal(tier, 0).ValueComputedGlobal();
            if (price * party.Count() >= balance.Value())
                break;
            const double before = balance.Value();
            for (const Ref<Leveler>& hero : std::vector(party.Levelers()))
                if (Leveler* rank = rankOf(*hero))
                    ConstantsManager::BuyPrestigeLevel(*rank, tier, *Currencies, false);
            if (balance.Value() == before)
                break;
        }
    }
    ConstantsManager::AutoRank(party, *Currencies, 1, false);
}

void UIPortalInfoBattleView::setChallengeRanks(int challengeLevel) {
    if (challengeLevel < 1 || challengeLevel > static_cast<int>(std::size(ChallengeRanks)))
        return;
    const int wanted = ChallengeRanks[challengeLevel - 1];
    for (const Ref<Leveler>& hero : HeroesActive->Levelers()) {
        Leveler* rank = rankOf(*hero);
        if (!rank)
            continue;
        // Lent, not earned: its star tiers must not unlock themselves on the way up.
        for (const Ref<Unlockable>& unlockable : rank->GetUnlockables())
            if (unlockable->UnlockableType == UnlockType::Passive)
                unlockable->AutoUnlock = false;
        rank->MaxLevels = ChallengeRankLimit;
        rank->SetLevel(wanted, true, false);
    }
}

// Another challenge dungeon

void UIPortalInfoBattleView::ClickBtnChange() {
    // The screen still stands for the area that the party is passing into.
    if (GameManager::Instance()->IsUsingPortal)
        return;
    GameManager::Instance()->PlayerTookAction();
    HeroScreenParts::Press(btnChangeDifficulty);
    if (areaType == AreaType::Challenge)
        resetChallengeDungeon();
}

void UIPortalInfoBattleView::ClickBtnResetChallenges() {
    if (GameManager::Instance()->IsUsingPortal)
        return;
    GameManager::Instance()->PlayerTookAction();
    HeroScreenParts::Press(btnResetChallenges);
    resetChallengeDungeon();
}

void UIPortalInfoBattleView::resetChallengeDungeon() {
    const double price = getCostToReset();
    Stat& gems = Require(FindStat(*Currencies, StatCode::Gems));
    if (gems.Value() <= price) {
        UIManager::Instance()->ShowViewStore(StoreTabGems);
        return;
    }
    gems.Subtract(price, false, true);
    WorldManager& worlds = *WorldManager::Instance();
    ++worlds.ChallengeResets;
    WorldId = worlds.GetCurrentChallengeDungeon(true, false);
    ClearLevelersSelected();
    Refresh();
}

} // namespace Ravelnor::CurrentGame
