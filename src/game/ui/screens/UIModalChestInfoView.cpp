/*
 * Draws one chest and gives its main button one of two jobs, chosen by AllowPurchase: buying the
 * chest or just closing the window. Refresh writes caption, price and texts from Chest, and a
 * press on the button reads the price again before comparing it with the gems held. Chest has to
 * be set before either of them runs, as both read it directly.
 */
#include "game/ui/screens/UIModalChestInfoView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/utilities/NumberText.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/screens/UIModalChestView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/ui/widgets/store/StoreViewType.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {

using WidgetParts::SetShown;

void UIModalChestInfoView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields.Required("txtHeader", txtHeader).Required("btnClose", btnClose);
    fields.Required("txtDescription", txtDescription).Required("txtAmount", txtAmount);
    fields.Required("iconCurrency", iconCurrency).Required("iconChest", iconChest);
    fields.Required("btnBuy", btnBuy).Required("btnBuyText", btnBuyText);
}

void UIModalChestInfoView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("ClickBtnClose", *this, &UIModalChestInfoView::ClickBtnClose);
    actions("ClickBtnBuy", *this, &UIModalChestInfoView::ClickBtnBuy);
}

double UIModalChestInfoView::price() const {
    const Ref<Stat>& cost = Chest->CostInfo.PremiumCost;
    // A chest without a premium cost stat is priced 0.
    return cost ? cost->Value() : 0;
}

void UIModalChestInfoView::Refresh() {
    if (AllowPurchase) {
        txtAmount->SetText(Utilities::GroupedText(price()));
        btnBuyText->SetText(BuyCaption);
    } else {
        btnBuyText->SetText(CloseCaption);
    }
    SetShown(iconCurrency, AllowPurchase);
    SetShown(txtAmount, AllowPurchase);
    // Both cases set the position, because the same window may show a priced chest first and a
    // merely described one next.
    RectTransform::Of(btnBuyText->Owner()).SetAnchoredPosition({0, AllowPurchase ? CaptionRise : 0});
    iconChest->Picture = Chest->AssetsUI().Icon;
    txtHeader->SetText(Chest->ReferenceName);
    // Authored texts write a line break as a backslash and an n.
    const Unlockable* display = Chest->GetUnlockableForDisplay();
    // A chest with no unlockable to display gets an empty text, so the description of the chest
    // shown before does not linger.
    txtDescription->SetText(ReplaceAll(display ? display->Description : std::string(), "\\n", "\n"));
    UIView::Refresh();
}

void UIModalChestInfoView::ClickBtnBuy() {
    HeroScreenParts::Press(btnBuy);
    if (!AllowPurchase) {
        Hide(0);
        return;
    }
    Stat& gems = Require(FindStat(*Currencies, StatCode::Gems));
    const double cost = price();
    UIManager& hub = *UIManager::Instance();
    // Holding exactly the price is not enough.
    if (gems.Value() > cost) {
        // At a price of 100, a player with 101 gems buys and keeps 1, while one with 100 goes to
        // the store.
        gems.Subtract(cost, false, true);
        // The count has to rise before the switch below, which does nothing for a kind of chest
        // the player holds none of.
        Chest->LevelUp(true);
        Hide(0);
        hub.ChestView()->SwitchToOpenMode(*Chest);
        return;
    }
    Hide(0);
    hub.ChestView()->Hide(0);
    hub.ShowViewStore(static_cast<int>(StoreViewType::Gems));
}

void UIModalChestInfoView::ClickBtnClose() {
    HeroScreenParts::Press(btnClose);
    Hide(0);
}

void UIModalChestInfoView::OnPointerDown(const PointerEvent& /*event*/) {
    Hide(0);
}

} // namespace Ravelnor::CurrentGame
