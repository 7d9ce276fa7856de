/*
 * Passes requests on to the screen concerned, mostly with a single call, and works out where on
 * the screen the pointing hand and flying loot should go. Where a screen needs data, it is set
 * before Show. The screen before a battle takes a longer path: OpenPortalInfoBattleView fills it,
 * then shows it at once or starts a routine that waits for its pictures, and the counter
 * portalInfoBattleAsked tells that routine whether its request is still the latest.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Sprite.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/ui/UIView.h"
#include "framework/utilities/RatingManager.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/UIHeroInfoView.h"
#include "game/ui/heroes/UIHeroView.h"
#include "game/ui/portals/UIPortalInfoBattleView.h"
#include "game/ui/portals/UIPortalView.h"
#include "game/ui/screens/UIGearInfoView.h"
#include "game/ui/screens/UIGearView.h"
#include "game/ui/screens/UIModalChestView.h"
#include "game/ui/screens/UIQuestInfoView.h"
#include "game/ui/shell/MainView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/shell/bars/UICurrencyBarView.h"
#include "game/ui/shell/bars/UICurrencyPartial.h"
#include "game/ui/shell/bars/UIMainOptionsView.h"
#include "game/ui/shell/bars/UIStageView.h"
#include "game/ui/shell/dialogs/UIModalGuardianView.h"
#include "game/ui/shell/dialogs/UIModalOfferView.h"
#include "game/ui/shell/dialogs/UIModalOfflineView.h"
#include "game/ui/shell/dialogs/UIModalPostResetView.h"
#include "game/ui/shell/dialogs/UIModalSettingsView.h"
#include "game/ui/shell/dialogs/UIModalTipsView.h"
#include "game/ui/shell/dialogs/UIRateAppView.h"
#include "game/ui/widgets/store/UIStoreView.h"

// What the director and the tapped icons ask of the screens, handed to the screen that does it.

namespace Ravelnor::CurrentGame {

void UIManager::RefreshCurrencyBar() {
    // currencyBarView, like mainOptionsView below, stands for the bar of the current orientation.
    // checkIsLandscapeForSetVars sets both, so it must have run before these calls.
    currencyBarView->Refresh();
}

void UIManager::ShowStageBar() {
    stageView->Show();
}

void UIManager::RefreshStageBar() {
    stageView->Refresh();
}

void UIManager::ShowRetreat(bool show) {
    stageView->ShowRetreat(show);
}

void UIManager::ShowVersion(std::string_view version) {
    settingsView->ShowVersion(version);
}

void UIManager::ShowOfflineStagingAllowed(bool allowed) {
    settingsView->ShowOfflineStagingAllowed(allowed);
}

void UIManager::ShowPlayerId(const std::string& playerId) {
    settingsView->ShowPlayerId(playerId);
}

void UIManager::ShowLoginFailed() {
    settingsView->ShowLoginFailed();
}

Vec2 UIManager::PositionOf(HandSpot spot) {
    // A spot is the middle of what the hand points at, in screen pixels.
    if (spot == HandSpot::TopHeroIcon)
        return heroView->GetTopHeroIconLocation();
    if (spot == HandSpot::RankButton)
        return heroInfoView->GetRankButtonLocation();
    if (spot == HandSpot::PortalButton && mainOptionsView->BtnPortal)
        return RectTransform::Of(mainOptionsView->BtnPortal->Owner()).ScreenRect().Center();
    if (spot == HandSpot::EssenceUpgradesButton)
        return portalView->GetEssenceUpgradesButtonLocation();
    // A spot not handled above, or a portal button that is not there, gives the zero position,
    // which callers cannot tell from a real point at the origin.
    return {};
}

Vec2 UIManager::PositionOf(LootTarget target) const {
    const auto middleOf = [](SceneObject& object) { return RectTransform::Of(object).ScreenRect().Center(); };
    // These two targets have places of their own. The rest fall through to the currency counters,
    // so the order of LootTarget's values must follow the order of the bar.
    switch (target) {
    case LootTarget::GearView: return middleOf(gearView->Owner());
    case LootTarget::ChestButton: return stageView->BtnChests ? middleOf(stageView->BtnChests->Owner()) : Vec2{};
    default: break;
    }
    // The counters come in the bar's order, so a counter's target is its index.
    const auto index = static_cast<std::size_t>(target);
    // With four counters, targets 0 to 3 find one and 4 gives the zero position. A negative value
    // would turn into a huge index in the cast and be caught here too.
    if (index >= currencyBarView->CurrencyPartials.size())
        return {};
    const Ref<UICurrencyPartial>& counter = currencyBarView->CurrencyPartials[index];
    return counter && counter->Icon ? middleOf(counter->Icon->Owner()) : Vec2{};
}

void UIManager::ShowHeroesView() {
    // The f matters: 0.0f picks the overload that takes a delay, which skips the hand, tab badge
    // and button steps of the one for taps. A plain 0 would fit the bool and the float overload
    // equally well and not compile.
    ShowMainView(MainView::Heroes, 0.0f);
    heroView->Refresh();
}

bool UIManager::IsShowingPortals() {
    return portalView->IsVisible() || portalInfoBattleView->IsVisible();
}

void UIManager::ShowPortalInfoBattleView(const std::string& worldId, PortalInfoBattleViewType type,
                                         bool scaleLevelText) {
    // The portals are asked for first because showMainView hides the screen before a battle along
    // with the other overlays, and raises portalInfoBattleAsked. In the reverse order it would
    // close or cancel what was just opened.
    ShowMainView(MainView::Portal, 0.0f);
    portalInfoBattleView->ScaleLevelText = scaleLevelText;
    OpenPortalInfoBattleView(worldId, type);
}

void UIManager::OpenPortalInfoBattleView(const std::string& worldId, PortalInfoBattleViewType type,
                                         std::optional<ShowTipType> tip) {
    // Each request takes a new number. If this one gets 5 and another follows with 6 during the
    // wait, the first routine finds 5 against 6 and shows nothing. Moving to another main view
    // raises the counter as well.
    const int asked = ++portalInfoBattleAsked;
    portalInfoBattleView->WorldId = worldId;
    portalInfoBattleView->PortalInfoBattleViewType = type;
    // The world, the type and the empty selection are set at once, even if showing has to wait, so
    // the last request's data are in place whichever routine ends up showing the screen.
    portalInfoBattleView->ClearLevelersSelected();
    // It shows the faces of a challenge's foes, which may still be on their way in a browser, over the portals.
    std::vector<const Sprite*> pictures = picturesToWaitFor(MainView::Portal);
    for (const Sprite* picture : ChallengeEnemyPictures(worldId))
        pictures.push_back(picture);
    if (PicturesAreIn(pictures))
        showPortalInfoBattleView(tip);
    else
        StartRoutine(showPortalInfoBattleViewOnceIn(std::move(pictures), asked, tip));
}

void UIManager::showPortalInfoBattleView(std::optional<ShowTipType> tip) {
    portalInfoBattleView->Show();
    if (tip)
        GameManager::Instance()->ShowTip(*tip);
}

// The pictures and the tip are taken by value because the routine goes on after its caller has
// returned; references to the caller's locals would dangle at the first wait.
Routine UIManager::showPortalInfoBattleViewOnceIn(std::vector<const Sprite*> pictures, int asked,
                                                  std::optional<ShowTipType> tip) {
    while (!PicturesAreIn(pictures))
        co_await WaitRealTime(PicturesPollSeconds);
    // Unless the player has gone elsewhere, or opened another, meanwhile.
    if (asked == portalInfoBattleAsked && portalView->IsVisible())
        showPortalInfoBattleView(tip);
}

void UIManager::ShowOfflineGains(const OfflineGains& gains) {
    offlineView->ShowGains(gains);
}

void UIManager::ShowRenewal(double shardsGained, Leveler* nextActiveGuardian) {
    // With a null guardian the view's NextActiveGuardian is left as it was; only the shards are
    // set.
    postResetView->ShardsGained = shardsGained;
    if (nextActiveGuardian)
        postResetView->NextActiveGuardian = *nextActiveGuardian;
    postResetView->Show();
}

void UIManager::ShowNewGuardian(Leveler& guardian, HandSpot spot) {
    guardianView->ShowGuardian(guardian, true, static_cast<int>(spot));
}

void UIManager::RefreshHeroReclaimAll() {
    // Hidden too: the list's price for the whole party is read by its buttons before the list is drawn again.
    heroView->RefreshReclaimAll();
    heroView->RefreshBtnLoadLoadout();
}

// Returns whether the dialog was shown, so a caller can do something else when RatingManager says
// it is not due.
bool UIManager::ShowRateAppIfDue() {
    if (!Utilities::RatingManager::Instance()->CanShow())
        return false;
    rateAppView->Show();
    return true;
}

void UIManager::ShowTip(ShowTipType type) {
    tipsView->ShowTip(type);
}

void UIManager::RefreshStore() {
    storeView->Refresh();
}

void UIManager::RefreshStoreIfVisible() {
    storeView->RefreshIfVisible();
}

void UIManager::HideStarterOffer() {
    // An offer that is not visible is left alone, so whatever its Hide does besides closing is not
    // set off needlessly.
    if (offerView->IsVisible())
        offerView->Hide(0);
}

// Taps on icons

void UIManager::OpenHeroDetail(Leveler& hero) {
    heroInfoView->ShowHero(hero);
}

void UIManager::OpenEnemyTip(TemplateBoss& templateBoss) {
    tipsView->ShowEnemyTip(templateBoss);
}

void UIManager::OpenQuestDetail(UIGenericIconPartial& questIcon) {
    questInfoView->SetQuestIcon(questIcon);
    questInfoView->Show();
}

void UIManager::OpenGearDetail(UIGenericIconPartial& gearIcon, bool isIconSelected, bool isFromGearScreen) {
    // The flag and the icon are set before Show, so the screen comes up with this tap's gear and
    // not the last one's.
    gearInfoView->IsFromGearScreen = isFromGearScreen;
    gearInfoView->SetGearIcon(gearIcon, isIconSelected);
    gearInfoView->Show();
}

void UIManager::OpenChest(Leveler& chest) {
    chestView->SwitchToOpenMode(chest);
}

} // namespace Ravelnor::CurrentGame
