/*
 * Switches one screen between a list of chests and a page for opening a single chest.
 * ChestViewType and currentChest hold which page is meant, and Refresh paints from them, so
 * handlers change that state first and then refresh or show. Initialize records the widgets'
 * original positions, scales and star colour, which both the opening page and the draw animations
 * start from. Timer and chest-count events repaint the list alone, while a press on the opening
 * page starts the spawnItem coroutine.
 */
#include "game/ui/screens/UIModalChestView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/NumberText.h"
#include "framework/utilities/Timer.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/screens/UIGearView.h"
#include "game/ui/screens/UIModalChestInfoView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ChestId.h"
#include "game/world/ConstantsManager.h"

#include <algorithm>

// The two pages of the chest screen and what their buttons do. The draw itself is in Opening.cpp.

namespace Ravelnor::CurrentGame {

using WidgetParts::SetShown;

namespace {

constexpr std::string_view MainHeader = "Loot Chests";
constexpr std::string_view CloseCaption = "Close";
constexpr std::string_view OpenCaption = "Open Chest";
constexpr std::string_view InfoCaption = "Info";
constexpr std::string_view OpenPremiumCaption = "Open";

} // namespace

// The premium widgets are named from 1 but stored from 0, so "premium1..." fills premium[0]. The
// containers and the badge are registered without Required, unlike the widgets that the code
// dereferences directly.
void UIModalChestView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields.Required("txtHeader", txtHeader).Required("btnClose", btnClose).Required("btnOpen", btnOpen);
    fields.Required("txtBtnOpenText", txtBtnOpenText).Required("containerChestsMain", containerChestsMain);
    fields("containerChests", containerChests).Required("slotsContainer", slotsContainer);
    fields.Required("btnDailyChest", btnDailyChest)("txtBtnDailyChestText", txtBtnDailyChestText);
    fields.Required("txtBtnDailyChestTimeLeft", txtBtnDailyChestTimeLeft)("badge", badge);
    fields("containerPremium1", premium[0].Container).Required("premium1IconCurrency", premium[0].IconCurrency);
    fields.Required("premium1IconChest", premium[0].IconChest).Required("premium1TxtAmount", premium[0].TxtAmount);
    fields.Required("premium1TxtCount", premium[0].TxtCount).Required("premium1BtnInfo", premium[0].BtnInfo);
    fields.Required("premium1BtnTxtInfo", premium[0].BtnTxtInfo);
    fields("containerPremium2", premium[1].Container).Required("premium2IconCurrency", premium[1].IconCurrency);
    fields.Required("premium2IconChest", premium[1].IconChest).Required("premium2TxtAmount", premium[1].TxtAmount);
    fields.Required("premium2TxtCount", premium[1].TxtCount).Required("premium2BtnInfo", premium[1].BtnInfo);
    fields.Required("premium2BtnTxtInfo", premium[1].BtnTxtInfo);
    fields("containerPremium3", premium[2].Container).Required("premium3IconCurrency", premium[2].IconCurrency);
    fields.Required("premium3IconChest", premium[2].IconChest).Required("premium3TxtAmount", premium[2].TxtAmount);
    fields.Required("premium3TxtCount", premium[2].TxtCount).Required("premium3BtnInfo", premium[2].BtnInfo);
    fields.Required("premium3BtnTxtInfo", premium[2].BtnTxtInfo);
    fields.Required("containerChestOpen", containerChestOpen).Required("descContainer", descContainer);
    fields.Required("txtContainerDesc", txtContainerDesc).Required("iconItem", iconItem);
    fields.Required("starsContainer", starsContainer).Required("stars", stars);
    fields.Required("iconBigChest", iconBigChest).Required("txtItemsLeft", txtItemsLeft).Required("txtDesc", txtDesc);
}

void UIModalChestView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("ClickBtnClose", *this, &UIModalChestView::ClickBtnClose);
    actions("ClickBtnOpen", *this, &UIModalChestView::ClickBtnOpen);
    actions("ClickBtnDailyChest", *this, &UIModalChestView::ClickBtnDailyChest);
    actions("ClickBtnPremium", *this, &UIModalChestView::ClickBtnPremium);
}

// The guard matters twice over: a second run would subscribe the handlers again, and would record
// positions and scales that animations have since changed.
void UIModalChestView::Initialize() {
    if (IsInitialized())
        return;
    // The first star stands for all of them in colour and scale, so the list must hold at least
    // one.
    const Image& firstStar = Require(stars.empty() ? nullptr : stars.front().Get());
    defaultStarColor = firstStar.Tint;
    defaultStarsScale = firstStar.Owner().LocalScale();
    defaultStarsContainerScale = starsContainer->Owner().LocalScale();
    // This is the lowered place that moveChestDown heads for. It has to be read before refreshOpen
    // puts the chest at the local origin.
    defaultPositionIconBigChest = iconBigChest->Owner().LocalPosition();
    positionItemLand = iconItem->Owner().LocalPosition();
    defaultItemsLeftScale = txtItemsLeft->Owner().LocalScale();
    TimerDailyChest->OnTick.Add(*this, &UIModalChestView::refreshTimerDailyChestExpires);
    TimerDailyChest->OnElapsed.Add(*this, &UIModalChestView::handlerTimerDailyChestEvents);
    // A chest that drops while the list is open can be tapped at once.
    for (const Ref<Leveler>& each : *Chests)
        each->OnLevelChanged.Add(*this, &UIModalChestView::onChestCountChanged);
    UIView::Initialize();
}

// Runs on each tick, and also directly from refreshMain so that the label is right before the next
// tick comes.
void UIModalChestView::refreshTimerDailyChestExpires(Timer& timer) {
    txtBtnDailyChestTimeLeft->SetText(Utilities::FloatExtensions::ToStringCountdown(timer.TimeLeft()));
}

void UIModalChestView::handlerTimerDailyChestEvents(Timer& /*timer*/) {
    // Only the list shows the daily chest; a refresh of the opening page would put a half-opened chest back at its
    // first caption.
    if (IsVisible() && ChestViewType == ChestViewType::Main)
        Refresh();
}

// The grant of a chest's last item also changes its count. Skipping the refresh on the opening
// page leaves that reward on view.
void UIModalChestView::onChestCountChanged(LevelerBase& /*chest*/, int /*oldCount*/, int /*newCount*/) {
    if (IsVisible() && ChestViewType == ChestViewType::Main)
        Refresh();
}

// Gives null when the chest list is not set, so callers test the result before using it.
Leveler* UIModalChestView::chest(std::string_view id) const {
    return Chests ? FindById(*Chests, id) : nullptr;
}

// Open mode without a current chest falls back to the list, which lets refreshOpen use
// currentChest unchecked.
void UIModalChestView::Refresh() {
    // The chest icons are refreshed one by one as they are placed, not as the screen's parts.
    if (ChestViewType == ChestViewType::Open && currentChest)
        refreshOpen();
    else
        refreshMain();
}

void UIModalChestView::refreshMain() {
    SetShown(containerChestsMain, true);
    SetShown(containerChestOpen, false);

    // A running timer means today's chest has been taken. The button, its dimmed text, the
    // countdown and the badge all follow from this one value.
    const bool waiting = TimerDailyChest->HasStarted;
    btnDailyChest->SetInteractable(!waiting);
    WidgetParts::SetAlpha(txtBtnDailyChestText.Get(), waiting ? DimmedAlpha : 1);
    SetShown(txtBtnDailyChestTimeLeft, waiting);
    SetShown(badge, !waiting);
    if (waiting)
        refreshTimerDailyChestExpires(*TimerDailyChest);

    // A premium chest that is not found leaves its widgets as they were.
    for (int i = 0; i < 3; ++i)
        if (const Leveler* premiumChest = chest(ChestId::Premium[i]))
            refreshPremiumContainer(*premiumChest, premium[i]);

    // The order of the ids decides the order on screen, whatever order the icons are stored in.
    // The position found here becomes both the slot and the size of the icon.
    for (int index = 0; index < static_cast<int>(std::size(ChestId::Normal)); ++index)
        for (const Ref<UIGenericIconPartial>& icon : IconsChests)
            if (icon && icon->Leveler && icon->Leveler->Id == ChestId::Normal[index]) {
                refreshChestIcon(*icon, index);
                break;
            }

    // On the list this same button closes the screen, as ClickBtnOpen does in Main mode.
    txtBtnOpenText->SetText(CloseCaption);
    txtHeader->SetText(MainHeader);
}

// The widgets show either a count or a price. With 3 held they read "X3" and "Open"; with none
// they show the currency, the cost and "Info". ClickBtnPremium branches on the same test, so keep
// the two in step.
void UIModalChestView::refreshPremiumContainer(const Leveler& premiumChest, const PremiumWidgets& widgets) {
    // The cast is needed because AssetsUI cannot be called on a const leveler; the chest is
    // otherwise only read here.
    widgets.IconChest->Picture = const_cast<Leveler&>(premiumChest).AssetsUI().Icon;
    const bool held = premiumChest.CurrentLevel > 0;
    SetShown(widgets.IconCurrency, !held);
    SetShown(widgets.TxtAmount, !held);
    SetShown(widgets.TxtCount, held);
    if (held) {
        widgets.TxtCount->SetText("X" + Utilities::GroupedText(premiumChest.CurrentLevel));
        widgets.BtnTxtInfo->SetText(OpenPremiumCaption);
    } else {
        // A chest without a price stat shows 0.
        const Ref<Stat>& price = premiumChest.CostInfo.PremiumCost;
        widgets.TxtAmount->SetText(Utilities::GroupedText(price ? price->Value() : 0));
        widgets.BtnTxtInfo->SetText(InfoCaption);
    }
}

void UIModalChestView::refreshChestIcon(UIGenericIconPartial& chestIcon, int index) {
    chestIcon.View = *this;
    const bool held = chestIcon.Leveler->CurrentLevel > 0;
    chestIcon.Clickable = held;
    // The count is shown only while there is one to open.
    chestIcon.HideUpperLeft = !held;
    SetShown(chestIcon.Badge, held);

    SceneObject& icon = chestIcon.Owner();
    icon.SetActive(true);
    // The parent comes before the sibling index, because the index counts among the children of
    // slotsContainer. Callers go through the indexes in rising order, so each icon lands behind
    // those already placed.
    icon.SetParent(&slotsContainer->Owner(), Keep::LocalPlacement);
    icon.SetLocalScale({1, 1});
    icon.SetSiblingIndex(index);
    // The higher kinds look bigger.
    if (chestIcon.Icon) {
        // Index 0 gets FirstIconScale itself, and index 2 gets that plus two steps.
        const float scale = FirstIconScale + IconScaleStep * static_cast<float>(index);
        chestIcon.Icon->Owner().SetLocalScale({scale, scale});
    }
    // Comes last, once the view, the clickable state and the hidden count have been set on the
    // icon.
    chestIcon.Refresh();
}

// Writes "3 items left!" or "1 item left!" and pulses the text. Both refreshOpen and writeCaptions
// come through here, each with its own pulse.
void UIModalChestView::writeItemsLeft(const Stat& itemsLeft, float pulse, float seconds) {
    const double left = itemsLeft.Value();
    txtItemsLeft->SetText(Utilities::NumberText(left) + " item" + (left > 1 ? "s" : "") + " left!");
    SceneObject& text = txtItemsLeft->Owner();
    // Stopping the old pulse and restoring the recorded scale keeps a pulse that was cut short
    // from becoming the base of the next one.
    Tweens::Kill(text);
    text.SetLocalScale(defaultItemsLeftScale);
    RenderManager::ScaleTransform(text, pulse, seconds, 0, false, Ease::Linear, true, true);
}

// Puts the page in its state before the first press: no reward in sight and the chest large in the
// middle. The text and description are also scaled to zero, so that they can grow when a reward
// appears.
void UIModalChestView::refreshOpen() {
    SetShown(iconItem, false);
    // The stars of the last reward go with its picture.
    SetShown(starsContainer, false);
    SetShown(txtDesc, false);
    txtDesc->Owner().SetLocalScale({});
    descContainer->Owner().SetLocalScale({});
    SetShown(containerChestsMain, false);
    SetShown(containerChestOpen, true);

    txtBtnOpenText->SetText(OpenCaption);
    txtHeader->SetText(currentChest->ReferenceName);
    writeItemsLeft(Require(ChestDraws::ItemsLeft(*currentChest)), ItemsLeftPulse, ItemsLeftPulseSeconds);

    SceneObject& bigChest = iconBigChest->Owner();
    // An earlier move or bump still running would otherwise pull the chest away from the place and
    // size set next.
    Tweens::Kill(bigChest);
    bigChest.SetLocalPosition({});
    bigChest.SetLocalScale({BigChestCentreScale, BigChestCentreScale});
}

// Does nothing for a chest the player does not hold. The chest, its item count, its picture and
// the page are all set before Show, so the view appears with its state complete.
void UIModalChestView::SwitchToOpenMode(Leveler& chestToOpen) {
    if (chestToOpen.CurrentLevel <= 0)
        return;
    currentChest = chestToOpen;
    chestMovedDown = false;
    // A chest left half open goes on where it stopped; an empty one is filled again.
    Stat& itemsLeft = Require(ChestDraws::ItemsLeft(chestToOpen));
    // Progress lives in the chest's own stat. With 3 items per chest, one left at 2 resumes at 2,
    // while one at 0 with another chest still held starts again at 3.
    if (ChestDraws::IsEmpty(itemsLeft))
        itemsLeft.SetValue(Require(ChestDraws::ItemsPerChest(chestToOpen)).Value(), true, false);
    iconBigChest->Picture = chestToOpen.AssetsUI().Icon;
    ChestViewType = ChestViewType::Open;
    Show();
}

// Steps back one page at a time: from the opening page to the list, and from the list out of the
// screen. A draw in progress carries on and still grants its reward.
void UIModalChestView::ClickBtnClose() {
    HeroScreenParts::Press(btnClose);
    if (ChestViewType == ChestViewType::Main) {
        Hide(0);
        return;
    }
    ChestViewType = ChestViewType::Main;
    Refresh();
}

void UIModalChestView::ClickBtnOpen() {
    // Tested before anything else, so a press during a draw gives neither a button effect nor a
    // second routine.
    if (isSpawningItem)
        return;
    HeroScreenParts::Press(btnOpen);
    if (ChestViewType == ChestViewType::Main) {
        Hide(0);
        return;
    }
    // After the last item the button reads "Close" and leads back to the list.
    if (!currentChest || ChestDraws::IsEmpty(Require(ChestDraws::ItemsLeft(*currentChest)))) {
        ChestViewType = ChestViewType::Main;
        Refresh();
        return;
    }
    // Set before the routine starts, so that no press can slip in ahead of it. spawnItem clears it
    // at the end.
    isSpawningItem = true;
    // The hub stays active when this screen is hidden, so the draw always finishes.
    UIManager::Instance()->StartRoutine(spawnItem(currentChest));
}

// The running timer is what limits the chest to one until it elapses. The chest is looked up
// before the timer starts, so a failed lookup does not cost the player the wait.
void UIModalChestView::ClickBtnDailyChest() {
    if (TimerDailyChest->HasStarted)
        return;
    HeroScreenParts::Press(btnDailyChest);
    Leveler* daily = chest(ChestId::Stars0);
    if (!daily)
        return;
    // The chest has to be added first, because SwitchToOpenMode turns away a chest with a count of
    // 0. Taken at 22:00 on an ordinary day, the timer then runs for 7200 seconds.
    daily->LevelUp(true);
    // The next one comes at the next local midnight, however late in the day this one was taken.
    // Counted in universal time: a day on which the clocks change is an hour shorter or longer.
    TimerDailyChest->StartTimer(
        static_cast<float>(Time::ToUtc(Time::NextLocalMidnight()).SecondsSince(Time::UtcNow())));
    SwitchToOpenMode(*daily);
}

// Buttons count from 1 and the id array from 0, so button 1 opens the first premium chest. Numbers
// outside the array are ignored.
void UIModalChestView::ClickBtnPremium(int index) {
    if (index < 1 || index > static_cast<int>(std::size(ChestId::Premium)))
        return;
    Leveler* premiumChest = chest(ChestId::Premium[index - 1]);
    if (!premiumChest)
        return;
    if (premiumChest->CurrentLevel > 0) {
        SwitchToOpenMode(*premiumChest);
        return;
    }
    // With none held, the press leads to the info screen, which is given the chest and the
    // permission to sell it before being shown.
    UIModalChestInfoView& info = *UIManager::Instance()->ChestInfoView();
    info.AllowPurchase = true;
    info.Chest = *premiumChest;
    info.Show();
}

// The chest badges are cleared only when nothing is left to open: no chest held and the daily one
// already taken. A chest list that is not set counts as none held.
void UIModalChestView::Hide(float hideDelay) {
    const bool anyHeld = Chests && std::any_of(Chests->begin(), Chests->end(),
                                               [](const Ref<Leveler>& each) { return each->CurrentLevel > 0; });
    UIManager& hub = *UIManager::Instance();
    if (!anyHeld && TimerDailyChest->HasStarted)
        hub.ClearBadges(BadgeType::Chest);
    // Items may have been granted.
    if (const Ref<UI::UIView> gear = hub.GearView())
        gear->RefreshIfVisible();
    UIView::Hide(hideDelay);
}

} // namespace Ravelnor::CurrentGame
