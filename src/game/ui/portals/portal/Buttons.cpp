/*
 * Answers the presses on the portal hub's buttons. The two reset portals share one path that words
 * the keeper's remark and opens a preview; the reset itself does not happen here. The dungeon,
 * raid and challenge buttons have two meanings: inside their own area a press settles the run and
 * goes through leaveArea to the main world, elsewhere it opens the area's screen through
 * openAreaScreen. These three do nothing while the director's IsUsingPortal is set, which
 * leaveArea does before it starts a passage. The raid and challenge handlers go by areaType, as
 * the last Refresh stored it.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "framework/utilities/AudioManager.h"
#include "game/battle/BattleController.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/portals/UIEssenceUpgradesView.h"
#include "game/ui/portals/UIPortalInfoView.h"
#include "game/ui/portals/UIPortalView.h"
#include "game/ui/shell/MainView.h"
#include "game/ui/shell/UIManager.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

// What the hub's buttons do, and what the Portal Keeper says when a reset portal is chosen.

namespace Ravelnor::CurrentGame {

using Utilities::AudioManager;

namespace {

constexpr int StoreTabPortalCoins = 5;
constexpr float HeroesViewAfterExitSeconds = 0.5f;

/// The keeper's lines for a reset portal, by how often the player has used it: the first row whose limit the count
/// stays within (below 2, then at most 3, 6 and 10), then one of five for a portal used more than ten times.
struct KeeperLines {
    std::string_view UpTo[4];
    std::string_view WellUsed[5];
};

// Ascending, with one limit for each entry of KeeperLines::UpTo, because KeeperLine uses the same
// index for both. A limit added here without a matching line would read past UpTo.
constexpr double KeeperLimits[] = {1, 3, 6, 10};

constexpr KeeperLines RenewalLines = {
    {"The Portal of Renewal eh? Are you sure you can handle such power? Phhhft, I doubt it!",
     "So you're a pro now huh? Use my portals a couple of times and now you think you're special??",
     "Hey I was sleeping! Can't you do this some other time???",
     "The Portal of Renewal, ah, one of my favorites. Well, let's get on with it then.."},
    {"You are looking more powerful these days, I guess my portals are worth the coin eh?",
     "A wise man once said money can't buy happiness...oh well, I still want my coin!!!",
     "The Portal of Renewal is ready if you are.. (but you probably aren't)",
     "I don't know why I keep letting you use my beautiful portals..",
     "You wish to gain power? Good, I wish to gain coin."}};

constexpr KeeperLines TrueDeathLines = {
    {"The Portal of True Death...I...you should not be here. You don't understand the power you are wanting...",
     "So it didn't kill you after all eh? Hmmm, perhaps you are stronger than I thought..",
     "Your thirst for power concerns me, but I do like that coin of yours..",
     "The Portal of True Death... You have chosen...wisely..."},
    {"You are looking more powerful these days, I guess my portals are worth the coin eh?",
     "A wise man once said money can't buy happiness...oh well, I still want my coin!!!",
     "The Portal of True Death is ready if you are.. (but you probably aren't)",
     "I don't know why I keep letting you use my beautiful portals..",
     "You wish to gain power? Good, I wish to gain your coin."}};

// Hands out a reference into the world object itself, so it is good only as long as that object
// lives.
const std::string& mainWorldId() {
    return WorldManager::Instance()->World->Id;
}

} // namespace

// Returns the first line whose limit is not below the count: 4 uses pass over 1 and 3 and stop at
// 6, which gives the third line, while 11 uses pass over all the limits and leave the choice to
// pick. The views point at string literals, so a caller may keep them.
std::string_view UIPortalView::KeeperLine(bool trueDeath, double uses, int pick) {
    const KeeperLines& lines = trueDeath ? TrueDeathLines : RenewalLines;
    for (std::size_t i = 0; i < std::size(KeeperLimits); ++i)
        if (uses <= KeeperLimits[i])
            return lines.UpTo[i];
    // The clamp keeps the index within the five lines whatever range pick was drawn from: 5
    // becomes 4, and -1 becomes 0.
    return lines.WellUsed[std::clamp(pick, 0, static_cast<int>(std::size(lines.WellUsed)) - 1)];
}

void UIPortalView::ClickBtnAddPortalCoins() {
    HeroScreenParts::Press(btnAddPortalCoins);
    // Hiding comes first and also clears the portal badges if the hub has been drawn, so that is
    // done before the store opens.
    Hide(0);
    UIManager::Instance()->ShowViewStore(StoreTabPortalCoins);
}

void UIPortalView::chooseResetPortal(const Ref<Button>& button, bool trueDeath) {
    HeroScreenParts::Press(button);
    const AttributeValue counted = trueDeath ? AttributeValue::ObjectType_Misc : AttributeValue::ObjectType_Special;
    // True deaths are counted under ObjectType_Misc, the same stat that Initialize keeps as
    // totalTrueDeaths, and renewals under ObjectType_Special. A stat that is not found counts as 0
    // uses and gives the keeper's first line.
    const Stat* uses = FindStat(*GameStats, StatCode::Total, counted);
    SetDescription(std::string(KeeperLine(trueDeath, uses ? uses->CulmulativeValue() : 0, randomNumberForPortalText)),
                   false);
    UIPortalInfoView& preview = *UIManager::Instance()->PortalInfoView();
    // Set before Show, since both reset portals share this one view and it has to open for the
    // portal just pressed.
    preview.Type = trueDeath ? PortalInfoViewType::TrueDeath : PortalInfoViewType::Renewal;
    preview.Show();
}

void UIPortalView::ClickBtnRenewal() {
    chooseResetPortal(btnRenewal, false);
}

void UIPortalView::ClickBtnTrueDeath() {
    chooseResetPortal(btnTrueDeath, true);
}

void UIPortalView::openAreaScreen(const std::string& worldId, PortalInfoBattleViewType type, ShowTipType tip) {
    UIManager::Instance()->OpenPortalInfoBattleView(worldId, type, tip);
}

// The common way out of all three kinds of area. Callers settle what the run leaves behind first,
// because the passage to the main world starts here.
void UIPortalView::leaveArea() {
    // Until the director's next battle start clears it, a second press on an exit would start a second passage.
    GameManager& director = *GameManager::Instance();
    director.IsUsingPortal = true;
    director.PortalToLocation(mainWorldId());
    AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.PortalDungeon);
    UIManager::Instance()->ShowMainView(MainView::Heroes, HeroesViewAfterExitSeconds);
}

void UIPortalView::ClickBtnDungeon(int dungeonIndex) {
    GameManager& director = *GameManager::Instance();
    // Tested before anything else, so a press during a passage neither counts as a player action
    // nor pulses the card.
    if (director.IsUsingPortal)
        return;
    director.PlayerTookAction();
    std::string dungeonId;
    switch (dungeonIndex) {
    case 3: dungeonId = ConstantsManager::Dungeons::Three_Animosity; break;
    case 2: dungeonId = ConstantsManager::Dungeons::Two_Darkness; break;
    case 1: dungeonId = ConstantsManager::Dungeons::One_DeathAbyss; break;
    default: break;
    }
    // The parameter counts from 1 and the array from 0: dungeon 2 pulses dungeons[1]. A number
    // outside 1 to 3 pulses nothing.
    if (dungeonIndex >= 1 && dungeonIndex <= 3)
        HeroScreenParts::Pulse(dungeons[dungeonIndex - 1].Btn);

    // Three cards share the dungeon area type, so the location's id decides: only the button of
    // the dungeon the party stands in is an exit.
    if (WorldManager::Instance()->CurrentLocation == dungeonId) {
        WorldManager::Instance()->BattleController->UniqueItemsGainedThisRun = 0;
        return leaveArea();
    }
    openAreaScreen(dungeonId, PortalInfoBattleViewType::Dungeon, ShowTipType::Dungeon);
}

void UIPortalView::ClickBtnRaid() {
    GameManager& director = *GameManager::Instance();
    if (director.IsUsingPortal)
        return;
    director.PlayerTookAction();
    HeroScreenParts::Pulse(raid.Btn);
    WorldManager& worlds = *WorldManager::Instance();
    const std::string raidId = worlds.CurrentRaid;
    if (areaType == AreaType::Raid) {
        worlds.ResetCurrentRaidLevel();
        // The rank goes up on the way out, and only if the last battle gave an item; leaving
        // without one keeps the rank as it was.
        if (director.ReceivedItemLastBattle)
            worlds.IncreaseRaidRank(*worlds.ThisWorld);
        worlds.BattleController->UniqueItemsGainedThisRun = 0;
        return leaveArea();
    }
    openAreaScreen(raidId, PortalInfoBattleViewType::Raid, ShowTipType::Raid);
}

void UIPortalView::ClickBtnChallengeDungeon() {
    GameManager& director = *GameManager::Instance();
    if (director.IsUsingPortal)
        return;
    director.PlayerTookAction();
    HeroScreenParts::Pulse(challenge.Btn);
    WorldManager& worlds = *WorldManager::Instance();
    const std::string challengeId = worlds.GetCurrentChallengeDungeon(false, true);
    if (areaType == AreaType::Challenge) {
        // A challenge left unfinished makes the next attempt free; the run's unique items stay counted.
        worlds.ThisWorld->Kills().Add(1, true);
        return leaveArea();
    }
    openAreaScreen(challengeId, PortalInfoBattleViewType::Challenge, ShowTipType::ChallengeDungeon);
}

void UIPortalView::ClickBtnEssenceUpgrades() {
    GameManager::Instance()->HideHandIcon();
    HeroScreenParts::Press(btnEssenceUpgrades);
    // Without such a screen the press ends here, with the hand icon already hidden.
    if (const Ref<UIEssenceUpgradesView> screen = UIManager::Instance()->EssenceUpgradesView())
        screen->Show();
}

} // namespace Ravelnor::CurrentGame
