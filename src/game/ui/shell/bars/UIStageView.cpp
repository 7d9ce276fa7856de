/*
 * Runs the buttons of the top strip and fits the strip once to the shape of the screen. Each press
 * animates its button and then hands over to the director, the UI manager or the games service.
 * The retreat button starts hidden and comes and goes through ShowRetreat, while the first update
 * makes the one adjustment for the screen.
 */
#include "game/ui/shell/bars/UIStageView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Fields.h"
#include "framework/utilities/PlatformUtility.h"
#include "framework/utilities/ScreenUtility.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/director/GameManager.h"
#include "game/ui/screens/UIModalChestView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/shell/bars/UIStagePartial.h"
#include "game/ui/shell/dialogs/ClickFeedback.h"
#include "game/ui/shell/dialogs/UIModalSettingsView.h"
#include "services/GamesService.h"

namespace Ravelnor::CurrentGame {

namespace {
constexpr float RetreatScaleInSeconds = 0.3f;
} // namespace

void UIStageView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields("stagePartial", StagePartial)("btnSettings", BtnSettings)("btnLeaderboard", BtnLeaderboard);
    fields("btnRetreat", btnRetreat)("btnChests", BtnChests)("badgeChests", BadgeChests);
    fields("txtBtnRetreat", txtBtnRetreat);
}

void UIStageView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("ClickBtnRetreat", *this, &UIStageView::ClickBtnRetreat);
    actions("ClickBtnSettings", *this, &UIStageView::ClickBtnSettings);
    actions("ClickBtnChests", *this, &UIStageView::ClickBtnChests);
    actions("ShowLeaderboard", *this, &UIStageView::ShowLeaderboard);
}

void UIStageView::Initialize() {
    if (IsInitialized())
        return;
    // Each of these three parts may be absent from the scene, so each is checked before it is
    // switched off.
    if (BadgeChests)
        BadgeChests->Owner().SetActive(false);
    if (btnRetreat)
        btnRetreat->Owner().SetActive(false);
    if (BtnLeaderboard)
        BtnLeaderboard->Owner().SetActive(false);
    UIView::Initialize();
}

void UIStageView::ShowRetreat(bool show) {
    if (!btnRetreat)
        return;
    SceneObject& button = btnRetreat->Owner();
    if (!show) {
        // Hiding a button that is already hidden changes nothing, so repeated calls do no harm.
        if (button.IsActiveSelf()) {
            btnRetreat->SetInteractable(false);
            button.SetActive(false);
        }
        return;
    }
    btnRetreat->SetInteractable(true);
    button.SetActive(true);
    RenderManager::ScaleTransform(button, 0, RetreatScaleInSeconds, 0, true, Ease::Linear, false, false);
    // The caption names the opposite of the present state: after a retreat it offers the boss
    // fight, because the press then calls Retreat(false).
    if (txtBtnRetreat)
        txtBtnRetreat->SetText(GameManager::Instance()->HasRetreated ? FightBossCaption : RetreatCaption);
}

void UIStageView::ClickBtnRetreat() {
    GameManager& director = *GameManager::Instance();
    director.PlayerTookAction();
    ClickFeedback::Animate(btnRetreat.Get());
    // One button serves both ways, so the flag is inverted here: true goes in as false, and false
    // as true.
    director.Retreat(!director.HasRetreated);
}

void UIStageView::ClickBtnSettings() {
    ClickFeedback::Animate(BtnSettings.Get());
    UIManager::Instance()->SettingsView()->Show();
}

void UIStageView::ClickBtnChests() {
    // The chest screen always opens on its list; a chest icon opens it on a chest.
    ClickFeedback::Animate(BtnChests.Get());
    UIModalChestView& chests = *UIManager::Instance()->ChestView();
    // The type is set before Show, so that the screen does not open with the type left from an
    // earlier visit.
    chests.ChestViewType = ChestViewType::Main;
    chests.Show();
}

void UIStageView::ShowLeaderboard() {
    ClickFeedback::Play(BtnLeaderboard.Get());
    Services::GamesService::Current().ShowLeaderboard();
}

void UIStageView::OnUpdate() {
    if (!adjustedForNotch)
        adjustForScreenShape();
}

void UIStageView::adjustForScreenShape() {
    // The shift is relative to where the bar stands. Without this flag every update would add
    // another one, 90 units down or 200 off the left end.
    adjustedForNotch = true;
    RectTransform& bar = RectTransform::Of(Owner());
    if (ScreenUtility::GetAspectRatio() == ScreenUtility::AspectRatio::Ratio_18_39 &&
        PlatformUtility::GetPlatform() == Utilities::GamePlatform::IOS) {
        bar.SetAnchoredPosition(bar.AnchoredPosition() - Vec2{0, NotchDrop});
    } else if (ScreenUtility::IsLandscape()) {
        // Its left end moves and its right end stays. Moved whole, the bar would take the chests button, the only way
        // to the chests, off the right edge of every landscape screen.
        const Rect box = bar.Box();
        // A bar from 0 to 1000 becomes one from 200 with a width of 800, so its right end is still
        // at 1000.
        bar.SetBox(box.Min + Vec2{LandscapeShift, 0}, box.Size() - Vec2{LandscapeShift, 0});
    }
}

} // namespace Ravelnor::CurrentGame
