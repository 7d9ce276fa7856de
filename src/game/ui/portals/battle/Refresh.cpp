/*
 * Redraws the battle screen for the world named by WorldId. Refresh looks up the area type, runs
 * one of three methods according to the view type and sets the battle button last. Each of the
 * three finds its world anew or hides the view, lets showParts restore a common starting layout,
 * offers the saved loadout and then writes its own texts and prices. The challenge also tells
 * apart a finished day, a level in play and a lost attempt. While its enemy pictures are still
 * loading, a routine waits for them and then calls Refresh again.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Sprite.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/utilities/NumberText.h"
#include "framework/utilities/Timer.h"
#include "game/battle/party/Party.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/portals/UIPortalInfoBattleView.h"
#include "game/ui/portals/UIPortalView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"
#include "game/world/LootInfo.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/encounters/EnemyLooks.h"

#include <algorithm>

// What the screen shows for each kind of area: its name, rules, level or rank and stars, the items found, the price,
// the countdown, which panels and buttons are there, and what the Portal Keeper says.

namespace Ravelnor::CurrentGame {

using HeroScreenParts::SetAlpha;
using Utilities::GroupedText;
using WidgetParts::SetShown;
using WidgetParts::SetText;

namespace {

constexpr double ChallengeResetBasePrice = 500;
constexpr double ChallengeResetStepPrice = 500;

/// The level's row has a second line only for the raid's countdown; the challenge's stands beside its level.
constexpr float LevelRowHeight = 14;
// Twice LevelRowHeight, to make room for the second line.
constexpr float LevelRowWithCountdownHeight = 28;

constexpr float LevelPulseScale = 1.5f;
constexpr float LevelPulseSeconds = 0.3f;

constexpr std::string_view BattleCaption = "Battle";
constexpr std::string_view FreeBattleCaption = "Battle Free";
constexpr std::string_view ChangeDungeonCaption = "Change Dungeon";
constexpr std::string_view NoStarsSuffix = "      0 Stars";

constexpr std::string_view AreaRules = "\n- Heroes will be auto-ranked. Uses separate loadout than staging."
                                       "\n- Must use 5 heroes. There are no reclaim costs.";
constexpr std::string_view RaidRankRule = "\n- Each rank is 5 levels. Rank will increase if you win.";
constexpr std::string_view ChallengeFinishedRules =
    "- You have defeated today's daily challenge! Come back tomorrow for a new challenge!"
    "\n\n- If you can't wait you can reset to a new challenge.";
constexpr std::string_view ChallengePlayingRules =
    "- One level. Win and you can try the next level. Earn a chest for victory."
    "\n- ONLY heroes and equipped items have any effect on stats."
    "\n- Heroes and enemies will be same level/rank. Star bonuses count.";

constexpr std::string_view DungeonKeeper = "Dungeons are like stages but harder. They don't reset when Renewing. Earn "
                                           "items, gems and coins for hero evolutions.";
constexpr std::string_view RaidKeeper = "Raids have 5 levels per rank. The stars indicate the general difficulty. As "
                                        "rank increases so does difficulty.";
constexpr std::string_view ChallengeLostKeeper = "You lost your last attempt so I'll let you try again for free! Why? "
                                                 "Who knows, guess I'm getting sentimental in my old age.";
constexpr std::string_view ChallengeKeeper =
    "Challenge dungeons change every day. You must use strategy to get far! Earn loot!";

std::string levelText(std::string_view word, int level) {
    return std::string(word) + " " + GroupedText(level);
}

// The one animation for the level text and the stars, so that they move together.
void pulse(SceneObject& object) {
    RenderManager::ScaleTransform(object, LevelPulseScale, LevelPulseSeconds, 0, false, Ease::Linear, true, false);
}

} // namespace

// The price rises by a fixed step with each reset already made: 500 for the first, 1,000 after one
// reset and 2,000 after three.
double UIPortalInfoBattleView::getCostToReset() {
    return ChallengeResetBasePrice + ChallengeResetStepPrice * WorldManager::Instance()->ChallengeResets;
}

// The pointer does not own the world; callers store it in the world member before using it
// further. Null means that no entry has this id.
World* UIPortalInfoBattleView::findWorld(const std::vector<Ref<World>>& worlds) const {
    const auto found =
        std::find_if(worlds.begin(), worlds.end(), [&](const Ref<World>& each) { return each && each->Id == WorldId; });
    return found == worlds.end() ? nullptr : found->Get();
}

// Counts loot entries, not pieces of gear, so two owned pieces with the same id add one. Needs
// world to be set.
int UIPortalInfoBattleView::countItems(const std::vector<Ref<Leveler>>& gear) const {
    int found = 0;
    for (const SpecialItemInfo& entry : world->LootInfo.SpecialItems) {
        if (!entry.Item)
            continue;
        // any_of gives a bool, which adds 1 when at least one active piece above level 0 matches
        // and 0 otherwise.
        found += std::any_of(gear.begin(), gear.end(), [&](const Ref<Leveler>& item) {
            return item->IsActive && item->CurrentLevel > 0 && item->Id == entry.Item->Id;
        });
    }
    return found;
}

int UIPortalInfoBattleView::getRaidStarCount(const World& raid) {
    return raid.GetStarsFromAttributes();
}

// Shows the first count stars and hides the rest: 3 lights indexes 0 to 2, 0 hides them all, and a
// count beyond the row lights the whole row.
void UIPortalInfoBattleView::lightStars(int count) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        SetShown(stars[i], static_cast<int>(i) < count);
}

// MaxLevels marks the end and is not itself fought: if it were 8, levels 1 to 7 would be playable
// and arriving at 8 would mean finished. Without a world the answer is false.
bool UIPortalInfoBattleView::isChallengeFinished() const {
    return world && world->Level->CurrentLevel == world->Level->MaxLevels;
}

// The lost attempt is read from the Kills stat of the challenge's level, and any value above zero
// counts. A missing world or stat means no loss.
bool UIPortalInfoBattleView::hasLostChallengeAttempt() const {
    const Stat* lost = world ? FindStat(world->Level->GameStats, StatCode::Kills) : nullptr;
    return lost && lost->Value() > 0;
}

void UIPortalInfoBattleView::Refresh() {
    // Comes first because the lookup of the saved loadout, made inside the methods below, depends
    // on the area type.
    areaType = WorldManager::Instance()->GetAreaType(WorldId);
    switch (PortalInfoBattleViewType) {
    case PortalInfoBattleViewType::Dungeon: refreshDungeon(); break;
    case PortalInfoBattleViewType::Raid: refreshRaid(); break;
    case PortalInfoBattleViewType::Challenge: refreshChallenge(); break;
    default: break;
    }
    // Comes last because the methods above may fill the hero list from a saved loadout, and the
    // button depends on how many heroes are in it.
    refreshBattleButton();
}

// The same widgets serve all three kinds of area, so this undoes what another kind or an earlier
// state left behind. It must run before a refresh method makes its own changes, or it would
// overwrite them.
void UIPortalInfoBattleView::showParts(bool levelShown, bool starsShown, bool enemiesShown, bool expiresShown) {
    const bool challenge = PortalInfoBattleViewType == PortalInfoBattleViewType::Challenge;
    RectTransform::Of(txtLevel->Owner()).SetAnchoredPosition(defaultPositionTxtLevel);
    SetShown(txtLevel, levelShown);
    RectTransform::Of(starsContainer->Owner()).SetAnchoredPosition(defaultPositionStarsContainer);
    SetShown(starsContainer, starsShown);
    SetShown(containerLevelRank, true);
    const bool raid = PortalInfoBattleViewType == PortalInfoBattleViewType::Raid;
    // The height is set for all kinds, so that a row stretched for a raid shrinks again for the
    // next area.
    containerLevelRank->SetHeight(raid ? LevelRowWithCountdownHeight : LevelRowHeight);
    SetShown(txtBtnBattleAmount, true);
    SetShown(iconBtnBattleCurrency, true);
    SetShown(playerPanel.Portrait, !challenge);
    SetShown(txtItemsFound, !challenge);
    SetShown(containerLoadoutEnemies, enemiesShown);
    SetShown(enemyPanel.Score, false);
    SetShown(enemyPanel.Portrait, false);
    SetShown(playerPanel.Score, false);
    SetShown(containerReward, false);
    SetShown(btnResetChallenges, false);
    SetShown(txtVs, enemiesShown);
    SetShown(btnChangeDifficulty, false);
    SetShown(txtExpires, expiresShown);
}

void UIPortalInfoBattleView::offerSavedLoadout() {
    // Only a fresh opening offers what was taken in last time; after that the choice is the player's.
    if (levelersSelectedHeroesHeroes.empty() && levelersSelectedHeroesItems.empty())
        refreshPlayerPanel(getSavedLoadout(areaType, WorldId, GuardiansActive.Get()));
    else
        refreshPlayerPanel(std::nullopt);
}

// Passes on PortalKeeperDefaultDescription as it stands, so the callers set that text first.
void UIPortalInfoBattleView::handKeeperLine() {
    UIManager::Instance()->PortalView()->SetDescription(PortalKeeperDefaultDescription, false);
}

void UIPortalInfoBattleView::refreshDungeon() {
    World* found = findWorld(WorldManager::Instance()->Dungeons);
    // When the world is no longer in the list, the view closes before any text is changed.
    if (!found)
        return Hide(0);
    // Set before the helpers below, since countItems and the later tests of the level read this
    // member.
    world = *found;
    // The number behind the price label; both are written from the same value so that they agree.
    costToEnter = world->CostToEnter;
    showParts(true, false, false, false);
    offerSavedLoadout();

    SetText(txtBtnBattle, BattleCaption);
    txtBtnBattleAmount->SetText(Utilities::NumberText(world->CostToEnter));
    txtName->SetText("Dungeon: " + world->ReferenceName);
    txtLevel->SetText(levelText("Level", world->Level->CurrentLevel));
    txtItemsFound->SetText("Items Found: " + std::to_string(countItems(*Gear)) + "/" +
                           std::to_string(world->LootInfo.SpecialItems.size()));
    txtDescription->SetText("- " + world->Description + std::string(AreaRules));
    PortalKeeperDefaultDescription = DungeonKeeper;
    handKeeperLine();
}

void UIPortalInfoBattleView::refreshRaid() {
    World* found = findWorld(WorldManager::Instance()->Raids);
    if (!found)
        return Hide(0);
    world = *found;
    costToEnter = world->CostToEnter;
    showParts(true, true, false, true);
    offerSavedLoadout();

    SetText(txtBtnBattle, BattleCaption);
    txtBtnBattleAmount->SetText(Utilities::NumberText(world->CostToEnter));
    // Raid stars come from the world's attributes, unlike the challenge's, which count levels won.
    lightStars(getRaidStarCount(*world));
    txtName->SetText("Raid: " + world->ReferenceName);
    txtLevel->SetText(levelText("Rank", world->Rank().CurrentLevel));
    txtItemsFound->SetText("Items Found: " + std::to_string(countItems(*Gear)) + "/" +
                           std::to_string(world->LootInfo.SpecialItems.size()));
    txtDescription->SetText("- " + world->Description + std::string(RaidRankRule) + std::string(AreaRules));

    // Raid and challenge share one countdown label, so each moves it under its own container on
    // refresh. The position is set after the move because it is relative to the new parent.
    txtExpires->Owner().SetParent(&containerLevelRank->Owner(), Keep::LocalPlacement);
    RectTransform::Of(txtExpires->Owner()).SetAnchoredPosition(defaultPositionTimer);
    refreshRaidExpires(*TimerRaidExpires);

    PortalKeeperDefaultDescription = RaidKeeper;
    handKeeperLine();
}

void UIPortalInfoBattleView::refreshChallenge() {
    World* found = findWorld(WorldManager::Instance()->ChallengeDungeons);
    if (!found)
        return Hide(0);
    world = *found;
    costToEnter = world->CostToEnter;
    showParts(true, false, true, true);
    offerSavedLoadout();

    SetText(txtBtnBattle, BattleCaption);
    txtName->SetText(world->ReferenceName);
    const int level = world->Level->CurrentLevel;
    txtLevel->SetText(levelText("Level", level));

    // Undoes the raid's placement: the label goes to the timer's own container, at its origin.
    txtExpires->Owner().SetParent(&containerTimerLocation->Owner(), Keep::LocalPlacement);
    RectTransform::Of(txtExpires->Owner()).SetAnchoredPosition({});
    refreshChallengeDungeonExpires(*TimerChallengeDungeonExpires);

    // A finished day keeps the reset as its way on, so the parts that showParts has just shown for
    // a fight are hidden again.
    if (isChallengeFinished()) {
        txtDescription->SetText(std::string(ChallengeFinishedRules));
        txtBtnResetChallengesAmount->SetText(GroupedText(getCostToReset()));
        SetShown(btnResetChallenges, true);
        // refreshBattleButton comes to the same result at the end of Refresh, because it tests for
        // a finished challenge too.
        btnBattle->SetInteractable(false);
        SetShown(containerLoadoutEnemies, false);
        SetShown(txtLevel, false);
        SetShown(starsContainer, false);
        SetShown(txtVs, false);
    } else {
        lightStars(0);
        // The level shown is the next to fight, so one less have been won: level 1 gives no stars
        // and the text suffix, level 4 gives three stars.
        const int won = level - 1;
        if (won < 1) {
            txtLevel->SetText(txtLevel->Text() + std::string(NoStarsSuffix));
        } else {
            SetShown(starsContainer, true);
            lightStars(won);
        }
        txtDescription->SetText(std::string(ChallengePlayingRules));
        // This test also starts the wait when pictures are missing, and that wait leads to another
        // Refresh.
        if (enemyFacesAreIn()) {
            refreshEnemyPanel();
        } else { // the team shows once its faces are in, rather than with some missing
            SetShown(containerLoadoutEnemies, false);
            SetShown(txtVs, false);
        }
        // The pulse plays once per request: the flag is cleared so that later refreshes stay
        // still. Stars are lit before this point, so the active ones are exactly those that were
        // won.
        if (ScaleLevelText) {
            pulse(txtLevel->Owner());
            for (const Ref<Image>& star : stars)
                if (star && star->Owner().IsActiveSelf())
                    pulse(star->Owner());
            ScaleLevelText = false;
        }
    }

    // Applies to a finished challenge as well as one in play, so it stands after both branches.
    // The price variable and its label must both become zero, or the button would show something
    // other than costToEnter.
    if (hasLostChallengeAttempt()) {
        costToEnter = 0;
        txtBtnBattleAmount->SetText("0");
        SetText(txtBtnBattle, FreeBattleCaption);
        PortalKeeperDefaultDescription = ChallengeLostKeeper;
        // Once the day's levels are done, the reset beside it does the same for the same price, and a row of five
        // buttons does not fit a phone's frame with captions that can be read.
        SetShown(btnChangeDifficulty, !isChallengeFinished());
        // Written even while the button is hidden, and the same sum as on the reset button.
        txtBtnChangeDifficultyAmount->SetText(GroupedText(getCostToReset()));
        SetText(txtBtnChangeDifficultyText, ChangeDungeonCaption);
    } else {
        costToEnter = world->CostToEnter;
        txtBtnBattleAmount->SetText(Utilities::NumberText(world->CostToEnter));
        PortalKeeperDefaultDescription = ChallengeKeeper;
        SetShown(btnChangeDifficulty, false);
    }
    handKeeperLine();
}

// Looks the challenge up by id on each call, so the result follows the present list of worlds. An
// unknown id gives an empty list.
std::vector<const Sprite*> ChallengeEnemyPictures(const std::string& worldId) {
    for (const Ref<World>& world : WorldManager::Instance()->ChallengeDungeons)
        if (world && world->Id == worldId)
            return EnemyPicturesOf(*world, LevelsPerArea(AreaType::Challenge),
                                   ConstantsManager::Instance()->SpecialBosses);
    return {};
}

bool UIPortalInfoBattleView::enemyFacesAreIn() {
    // In a browser those of a challenge drawn anew, by a change or a reset, may still be on their way.
    if (PicturesAreIn(ChallengeEnemyPictures(WorldId)))
        return true;
    if (!awaitingEnemyFaces) {
        // Set before the routine starts, so that the routine's own clearing of it comes later even
        // if it finishes at once. While it is set, further refreshes do not start a second wait.
        awaitingEnemyFaces = true;
        UIManager::Instance()->StartRoutine(refreshOnceEnemyFacesAreIn());
    }
    return false;
}

Routine UIPortalInfoBattleView::refreshOnceEnemyFacesAreIn() {
    // Asks again with the current WorldId on each pass, so a change of challenge during the wait
    // is taken into account.
    while (!PicturesAreIn(ChallengeEnemyPictures(WorldId)))
        co_await WaitRealTime(PicturesPollSeconds);
    // Cleared before Refresh, which may then start a new wait if other pictures are missing by
    // that time.
    awaitingEnemyFaces = false;
    // The player may have closed the screen or gone on to a dungeon or raid during the wait, and
    // then there is nothing to redraw.
    if (IsVisible() && PortalInfoBattleViewType == PortalInfoBattleViewType::Challenge)
        Refresh();
}

// Has the final say on the button for all kinds of area: it needs a full party and, in the
// challenge, a level left to fight. Four heroes leave it disabled and dimmed, even when the battle
// is free.
void UIPortalInfoBattleView::refreshBattleButton() {
    const bool finished = PortalInfoBattleViewType == PortalInfoBattleViewType::Challenge && isChallengeFinished();
    const bool enabled = Count(levelersSelectedHeroesHeroes) == HeroesInParty && !finished;
    btnBattle->SetInteractable(enabled);
    // Caption, price and currency icon are dimmed one by one along with the button, and return to
    // full strength when it is enabled.
    const float alpha = enabled ? 1 : DimmedAlpha;
    SetAlpha(txtBtnBattle, alpha);
    SetAlpha(txtBtnBattleAmount, alpha);
    SetAlpha(iconBtnBattleCurrency, alpha);
}

} // namespace Ravelnor::CurrentGame
