/*
 * Binds the battle preview to its scene, keeps it current while it is up, and takes it down again.
 * The references that Describe binds have to be in place before Initialize, which reads label
 * positions through them and subscribes to two currencies and two timers. Ticks rewrite just the
 * countdown label, while changed balances and elapsed timers ask for a refresh, which is held back
 * while the loadout selection is open. Closing by the button captures the loadout before Hide
 * empties the selection, then hands the keeper's line back to the hub.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/Timer.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/heroes/UISelectLoadoutView.h"
#include "game/ui/portals/UIPortalInfoBattleView.h"
#include "game/ui/portals/UIPortalView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/UIGenericIconPartial.h"

// The screen's scene references, its set-up and subscriptions, the countdowns that tick whether or not it is visible,
// and closing.

namespace Ravelnor::CurrentGame {

using Utilities::Timer;

namespace {

constexpr float RefreshAfterRaidEndSeconds = 1;
constexpr std::string_view EndsText = "Ends: ";
constexpr std::string_view ResetsText = "Resets: ";

std::string countdown(const Timer& timer) {
    return Utilities::FloatExtensions::ToStringCountdown(timer.TimeLeft());
}

// Leaves the authored picture in place when the image is not bound or the currency has no icon of
// its own.
void showCurrencyIcon(const Ref<Image>& icon, const Stat* currency) {
    if (icon && currency && currency->StatType && currency->StatType->Icon)
        icon->Picture = currency->StatType->Icon;
}

} // namespace

// The strings have to match the authored names exactly, including the spelling of
// "iconBtnChangeDifficultCurrency". References bound without Required may be empty, so test them
// before use, as showCurrencyIcon does.
void UIPortalInfoBattleView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields.Required("container", container).Required("descContainer", descContainer);
    fields.Required("btnClose", btnClose).Required("btnBattle", btnBattle);
    fields.Required("txtBtnBattle", txtBtnBattle).Required("txtBtnBattleAmount", txtBtnBattleAmount);
    fields("iconBtnBattleCurrency", iconBtnBattleCurrency);
    fields.Required("btnChooseHeroes", btnChooseHeroes).Required("btnChooseItems", btnChooseItems);
    fields.Required("btnChangeDifficulty", btnChangeDifficulty);
    fields.Required("txtBtnChangeDifficultyAmount", txtBtnChangeDifficultyAmount);
    fields("txtBtnChangeDifficultyText", txtBtnChangeDifficultyText);
    fields("iconBtnChangeDifficultCurrency", iconBtnChangeDifficultCurrency);
    fields.Required("btnResetChallenges", btnResetChallenges);
    fields.Required("txtBtnResetChallengesAmount", txtBtnResetChallengesAmount);
    fields("iconBtnResetChallengesCurrency", iconBtnResetChallengesCurrency);
    fields.Required("txtName", txtName).Required("txtDescription", txtDescription)("txtVs", txtVs);
    fields.Required("containerLevelRank", containerLevelRank).Required("txtLevel", txtLevel);
    fields.Required("txtItemsFound", txtItemsFound).Required("txtExpires", txtExpires);
    fields.Required("stars", stars).Required("starsContainer", starsContainer);
    fields.Required("containerTimerLocation", containerTimerLocation);
    fields.Required("txtLoadoutHeroesName", playerPanel.Name)("txtLoadoutHeroesScore", playerPanel.Score);
    fields("iconLoadoutHeroesScore", playerPanel.Portrait);
    fields.Required("slotsLoadoutHeroesHeroes", playerPanel.HeroSlots);
    fields.Required("slotsLoadoutHeroesItems", playerPanel.ItemSlots);
    fields.Required("containerLoadoutEnemies", containerLoadoutEnemies);
    fields.Required("txtLoadoutEnemiesName", enemyPanel.Name)("txtLoadoutEnemiesScore", enemyPanel.Score);
    fields("iconLoadoutEnemiesScore", enemyPanel.Portrait);
    fields.Required("slotsLoadoutEnemiesHeroes", enemyPanel.HeroSlots);
    fields.Required("slotsLoadoutEnemiesItems", enemyPanel.ItemSlots);
    fields("containerReward", containerReward).Required("genericIcon", genericIcon);
}

void UIPortalInfoBattleView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("ClickBtnClose", *this, &UIPortalInfoBattleView::ClickBtnClose);
    actions("ClickBtnChooseHeroes", *this, &UIPortalInfoBattleView::ClickBtnChooseHeroes);
    actions("ClickBtnChooseItems", *this, &UIPortalInfoBattleView::ClickBtnChooseItems);
    // Two buttons lead to the same purchase: ClickBtnChange reaches resetChallengeDungeon for a
    // challenge area alone, ClickBtnResetChallenges whatever the area.
    actions("ClickBtnChange", *this, &UIPortalInfoBattleView::ClickBtnChange);
    actions("ClickBtnResetChallenges", *this, &UIPortalInfoBattleView::ClickBtnResetChallenges);
    actions("ClickBtnBattle", *this, &UIPortalInfoBattleView::ClickBtnBattle);
}

void UIPortalInfoBattleView::Initialize() {
    // From their anchors: the hub lays the screen out for the orientation after this, and the frame's width changes.
    defaultPositionStarsContainer = RectTransform::Of(starsContainer->Owner()).AnchoredPosition();
    defaultPositionTxtLevel = RectTransform::Of(txtLevel->Owner()).AnchoredPosition();
    defaultPositionTimer = RectTransform::Of(txtExpires->Owner()).AnchoredPosition();

    // Currencies and both timers are dereferenced from here on without a test, so they must be
    // handed in before this runs.
    portalCoins = Require(FindStat(*Currencies, StatCode::ExtraCurrency4));
    Stat& gems = Require(FindStat(*Currencies, StatCode::Gems));
    portalCoins->OnValueChanged.Add(*this, &UIPortalInfoBattleView::handleStatChangeEvents);
    gems.OnValueChanged.Add(*this, &UIPortalInfoBattleView::handleStatChangeEvents);

    TimerRaidExpires->OnTick.Add(*this, &UIPortalInfoBattleView::refreshRaidExpires);
    TimerRaidExpires->OnElapsed.Add(*this, &UIPortalInfoBattleView::handleRaidTimerEvents);
    TimerChallengeDungeonExpires->OnTick.Add(*this, &UIPortalInfoBattleView::refreshChallengeDungeonExpires);
    TimerChallengeDungeonExpires->OnElapsed.Add(*this, &UIPortalInfoBattleView::handleChallengeDungeonEvents);

    // The prices show each currency's own picture.
    showCurrencyIcon(iconBtnChangeDifficultCurrency, &gems);
    showCurrencyIcon(iconBtnResetChallengesCurrency, &gems);
    showCurrencyIcon(iconBtnBattleCurrency, portalCoins.Get());

    UIView::Initialize();
}

// Events

bool UIPortalInfoBattleView::mayRefreshOnEvent() const {
    // The selection's hand-back refreshes it once the selection closes.
    const Ref<UISelectLoadoutView> selection = UIManager::Instance()->SelectLoadoutView();
    // ClickBtnBattle sets IsUsingPortal before it pays, so the drop in portal coins does not
    // redraw the screen during the passage. A selection view that does not exist counts as closed.
    return !GameManager::Instance()->IsUsingPortal && !(selection && selection->IsVisible());
}

// Serves both portal coins and gems; the values are ignored because a refresh redraws from the
// current state. If the gems spent in resetChallengeDungeon raise this, WorldId still names the
// old dungeon, which is why that method refreshes again after choosing the new one.
void UIPortalInfoBattleView::handleStatChangeEvents(Stat& /*stat*/, double /*oldValue*/, double /*newValue*/) {
    if (mayRefreshOnEvent())
        RefreshIfVisible();
}

void UIPortalInfoBattleView::handleChallengeDungeonEvents(Timer& /*timer*/) {
    if (mayRefreshOnEvent())
        RefreshIfVisible();
}

void UIPortalInfoBattleView::handleRaidTimerEvents(Timer& /*timer*/) {
    const Ref<UISelectLoadoutView> selection = UIManager::Instance()->SelectLoadoutView();
    // Visibility and the selection are tested when the timer elapses, before the one-second delay
    // begins, not when it ends.
    if (IsVisible() && !(selection && selection->IsVisible()))
        RefreshInSeconds(RefreshAfterRaidEndSeconds);
}

void UIPortalInfoBattleView::refreshRaidExpires(Timer& timer) {
    // Both timers write to txtExpires, so each handler first checks that the screen stands for its
    // own kind of area; otherwise the two countdowns would overwrite each other. On the left is
    // the member, on the right the enum of the same name: before "::" the language looks up types
    // and namespaces only, so the member does not hide it.
    if (PortalInfoBattleViewType == PortalInfoBattleViewType::Raid)
        txtExpires->SetText(std::string(EndsText) + countdown(timer));
}

void UIPortalInfoBattleView::refreshChallengeDungeonExpires(Timer& timer) {
    if (PortalInfoBattleViewType == PortalInfoBattleViewType::Challenge)
        txtExpires->SetText(std::string(ResetsText) + countdown(timer));
}

// Closing

void UIPortalInfoBattleView::returnIcons(const std::vector<Ref<UIGenericIconPartial>>& icons) {
    // The selection shares them: those it has taken stay with it, the rest wait with the hub.
    SceneObject& unplaced = UIManager::Instance()->Unplaced()->Owner();
    // Only the parent changes. The lists keep their references, so the same icons can be placed
    // again later.
    for (const Ref<UIGenericIconPartial>& icon : icons)
        if (icon && isPlacedHere(*icon))
            icon->Owner().SetParent(&unplaced, Keep::LocalPlacement);
}

// Emptying the selection does not disturb a passage already begun: its Entry carries a loadout of
// its own to swapParty.
void UIPortalInfoBattleView::Hide(float hideDelay) {
    levelersSelectedHeroesHeroes.clear();
    levelersSelectedHeroesItems.clear();
    returnIcons(iconsHeroes);
    returnIcons(iconsItems);
    UIView::Hide(hideDelay);
}

void UIPortalInfoBattleView::ClickBtnClose() {
    // Has to come before Hide, which clears the selected heroes and items that make up the
    // loadout.
    createSavedLoadout();
    GameManager::Instance()->HideHandIcon();
    HeroScreenParts::Press(btnClose);
    Hide(0);
    // Done here and not in this class's Hide, so code that calls Hide directly has to restore the
    // keeper's line itself if it was changed.
    UIPortalView& hub = *UIManager::Instance()->PortalView();
    hub.SetDescription(hub.DefaultDescription, false);
    hub.Refresh();
}

} // namespace Ravelnor::CurrentGame
