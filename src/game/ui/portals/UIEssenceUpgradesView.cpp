/*
 * Lists the essence upgrades and sells a full reset of them for gems. Initialize moves the rows
 * and an essence counter into the scene, using lists that the hub must have set beforehand;
 * changes to gems or to the upgrades' stats then lead back to Refresh while the screen is visible.
 * Price, refund and button state are worked out anew from the upgrades' levelers at each use, so
 * no total kept here can go stale. Show and ClickBtnClose work as a pair, borrowing the hub's
 * description line and giving it back.
 */
#include "game/ui/portals/UIEssenceUpgradesView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/portals/UIPortalView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/shell/bars/UICurrencyPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

using WidgetParts::SetAlpha;

namespace {

// Does nothing when there is no hub view, so the screen can open and close without one.
void setKeeperLine(const std::string& line) {
    if (const Ref<UIPortalView> hub = UIManager::Instance()->PortalView())
        hub->SetDescription(line, false);
}

} // namespace

void UIEssenceUpgradesView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields.Required("container", container).Required("scrollContainer", scrollContainer);
    fields.Required("scrollContent", scrollContent).Required("resetAllContainer", resetAllContainer);
    fields.Required("btnClose", btnClose).Required("btnResetUpgrades", btnResetUpgrades);
    fields.Required("txtBtnResetUpgradesText", txtBtnResetUpgradesText);
    fields.Required("txtBtnResetUpgradesAmount", txtBtnResetUpgradesAmount);
    fields.Required("iconBtnResetUpgradesCurrencyGems", iconBtnResetUpgradesCurrencyGems);
    fields.Required("currencyContainer", currencyContainer);
}

void UIEssenceUpgradesView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("ClickBtnResetAll", *this, &UIEssenceUpgradesView::ClickBtnResetAll);
    actions("ClickBtnClose", *this, &UIEssenceUpgradesView::ClickBtnClose);
}

// Looked up on each call in the list from the hub, so Currencies must be set before anything here
// asks for a stat.
Stat& UIEssenceUpgradesView::gems() const {
    return Require(FindStat(*Currencies, StatCode::Gems));
}

Stat& UIEssenceUpgradesView::essence() const {
    return Require(FindStat(*Currencies, StatCode::ExtraCurrency5));
}

// Needs InfoBars, Currencies and EssenceUpgradesLeveler in place, and each row's Unlockable, whose
// Id becomes the row's name.
void UIEssenceUpgradesView::Initialize() {
    gems().OnValueChanged.Add(*this, &UIEssenceUpgradesView::RefreshIfVisible);
    EssenceUpgradesLeveler->OnStatsAndCostsRecalculated.Add(*this, &UIEssenceUpgradesView::RefreshIfVisible);

    const SceneObject& counter = *ConstantsManager::Instance()->DefaultUICurrencyPartialForCloning;
    // The counter is a clone of a shared template, so setting its Stat and View below leaves the
    // template itself alone.
    currencyPartial = MonoFactoryManager::Instance()->Clone(Require(counter.Get<UICurrencyPartial>()),
                                                            &currencyContainer->Owner(), true, false, "");
    // In the middle of its holder.
    RectTransform::Of(currencyPartial->Owner()).SetAnchoredPosition({0, 0});
    currencyPartial->Stat = essence();
    currencyPartial->View = *this;

    for (std::size_t i = 0; i < InfoBars.size(); ++i) {
        UIGenericInfoBarPartial& row = *InfoBars[i];
        // Named for what it sells, so that a row can be found by its path.
        row.Owner().Name = row.Unlockable->Id;
        row.View = *this;
        row.Owner().SetParent(&scrollContent->Owner(), Keep::LocalPlacement);
        row.Owner().SetLocalScale({1, 1});
        row.CloneIcon(true);
        row.Initialize();
        row.Owner().SetActive(true);
        row.SubViewVisible = true;
        // The order of InfoBars is the order on screen: the row at index 0 comes first in the
        // list.
        row.Owner().SetSiblingIndex(static_cast<int>(i));
    }
    resetAllContainer->Owner().SetParent(&scrollContent->Owner(), Keep::LocalPlacement);
    resetAllContainer->Owner().SetLocalScale({1, 1});
    UIView::Initialize();
}

void UIEssenceUpgradesView::Show() {
    setKeeperLine(std::string(KeeperLine));
    scrollToTop();
    UIView::Show();
}

void UIEssenceUpgradesView::scrollToTop() {
    scrollContainer->ScrollToTop();
}

// The price grows by 100 gems a level and stops at 2500. Seven levels cost 700, 25 levels reach
// the ceiling, and 40 levels still cost 2500.
double UIEssenceUpgradesView::getCostToReclaimEssence() const {
    // Only what was bought counts towards the price; a level on an upgrade that is not unlocked is refunded for free.
    int levels = 0;
    for (const Ref<Unlockable>& upgrade : EssenceUpgradesLeveler->GetUnlockables())
        if (upgrade->Unlocked && upgrade->Leveler)
            levels += upgrade->Leveler->CurrentLevel;
    return std::min(GemsPerLevel * levels, MostGems);
}

// Unlike the price, this also counts levels on upgrades that are not unlocked. With 3 levels on
// one locked upgrade and none elsewhere, the price is 0 and there is still something to reset.
bool UIEssenceUpgradesView::anyLevelled() const {
    const UnlockableList upgrades = EssenceUpgradesLeveler->GetUnlockables();
    return std::any_of(upgrades.begin(), upgrades.end(), [](const Ref<Unlockable>& upgrade) {
        return upgrade->Leveler && upgrade->Leveler->CurrentLevel > 0;
    });
}

void UIEssenceUpgradesView::Refresh() {
    for (const Ref<UIGenericInfoBarPartial>& row : InfoBars)
        row->Refresh();

    const double price = getCostToReclaimEssence();
    txtBtnResetUpgradesAmount->SetText(std::to_string(ToInt(price)));
    // Set again at each refresh, after the rows, to keep the reset below them.
    resetAllContainer->Owner().SetSiblingIndex(ResetAllPosition);

    // Both halves are needed: with no levels at all the price is 0, which gems alone would cover,
    // and the button would offer a reset that does nothing.
    const bool usable = gems().HasEnough(price) && anyLevelled();
    btnResetUpgrades->SetInteractable(usable);
    for (Graphic* part : std::initializer_list<Graphic*>{txtBtnResetUpgradesText.Get(), txtBtnResetUpgradesAmount.Get(),
                                                         iconBtnResetUpgradesCurrencyGems.Get()})
        SetAlpha(part, usable ? 1 : DimmedAlpha);

    currencyPartial->Refresh();
}

void UIEssenceUpgradesView::ClickBtnResetAll() {
    HeroScreenParts::Press(btnResetUpgrades);
    // The price has to be read before the loop, because it is derived from the very levels that
    // the loop sets to 0.
    const double price = getCostToReclaimEssence();
    double refund = 0;
    for (const Ref<Unlockable>& upgrade : EssenceUpgradesLeveler->GetUnlockables()) {
        LevelerBase* levels = upgrade->Leveler.Get();
        if (!levels || levels->CurrentLevel <= 0)
            continue;
        // The essence spent is worked out from the leveler, so it is added up before SetLevel
        // wipes the level.
        refund += ConstantsManager::GetTotalEssenceSpentOnUpgrades(*levels);
        levels->SetLevel(0, true, true);
    }
    // The refund is summed first and paid in one go, after every upgrade is back at level 0.
    essence().Add(refund, true);
    gems().Subtract(price, false, true);
    Refresh();
}

void UIEssenceUpgradesView::ClickBtnClose() {
    HeroScreenParts::Press(btnClose);
    Hide(0);
    // The hub's default line replaces the one set in Show, as the hub becomes the screen in front
    // again.
    if (const Ref<UIPortalView> hub = UIManager::Instance()->PortalView())
        setKeeperLine(hub->DefaultDescription);
}

} // namespace Ravelnor::CurrentGame
