/*
 * Presents the starter package and passes a purchase on to the store. The opener sets the product
 * before showing, because a refresh takes both price labels from it. The first refresh also starts
 * a routine that rewrites the time left once a second. Price texts prefer the store's localised
 * string, and an empty one means that the store isn't ready to sell. Showing and hiding record on
 * the game manager when the offer was last seen and whether it may return.
 */
#include "game/ui/shell/dialogs/UIModalOfferView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/store/IAPManager.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/NumberText.h"
#include "game/director/GameManager.h"
#include "game/ui/screens/UIModalChestInfoView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/shell/dialogs/ClickFeedback.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {
namespace {

constexpr double CountdownStepSeconds = 1;

/// The first whole character of a UTF-8 text: a lead byte and its continuation bytes.
std::string firstCharacter(std::string_view text) {
    // Starts at one for the lead byte, then takes in the bytes of the form 10xxxxxx that follow:
    // "€2.99" gives three bytes, "$2.99" one. An empty text comes out empty, since the length is
    // capped at its size.
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return std::string(text.substr(0, std::min(length, text.size())));
}

std::string symbolOf(const IAPProduct& product) {
    return product.Cost && product.Cost->StatType ? product.Cost->StatType->Symbol : std::string();
}

double costOf(const IAPProduct& product) {
    return product.Cost ? product.Cost->Value() : 0;
}

} // namespace

void UIModalOfferView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields("txtHeader", TxtHeader)("txtDescription", TxtDescription)("txtBtnBuyPrice", TxtBtnBuyPrice);
    fields("txtBtnBuySavings", TxtBtnBuySavings)("txtBtnBuyHigherPrice", TxtBtnBuyHigherPrice);
    fields("txtBtnBuyTextExpires", TxtBtnBuyTextExpires)("btnClose", BtnClose)("btnBuy", BtnBuy);
    fields("btnNoThanks", BtnNoThanks)("btnChestInfo", BtnChestInfo)("togStopShowing", TogStopShowing);
}

void UIModalOfferView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("ClickBtnClose", *this, &UIModalOfferView::ClickBtnClose)("ClickBtnBuy", *this,
                                                                      &UIModalOfferView::ClickBtnBuy);
    actions("ClickBtnChestInfo", *this, &UIModalOfferView::ClickBtnChestInfo);
}

std::string UIModalOfferView::PriceText(const IAPProduct& product) {
    if (product.LocalizedPriceString.empty())
        return symbolOf(product) + Utilities::PriceText(costOf(product));
    return product.LocalizedPriceString;
}

std::string UIModalOfferView::HigherPriceText(const IAPProduct& product) {
    // The amount comes from the authored cost on both paths; only the symbol follows the store's
    // string.
    const std::string higher = Utilities::PriceText(costOf(product) * HigherPriceFactor);
    if (product.LocalizedPriceString.empty())
        return "<s>" + symbolOf(product) + higher + "</s>";
    // A store that writes the amount first ("2,99 €") gives no symbol in front; the cost's own stands in.
    std::string symbol = firstCharacter(product.LocalizedPriceString);
    // Only an ASCII digit counts as an amount written first: "2,99 €" falls back to the cost's
    // symbol, while "€2.99" keeps its three-byte sign.
    if (symbol.size() == 1 && symbol[0] >= '0' && symbol[0] <= '9')
        symbol = symbolOf(product);
    return symbol + higher;
}

void UIModalOfferView::Show() {
    GameManager::Instance()->LastTimeShownStarterOffer = Time::UtcNow();
    UIView::Show();
}

void UIModalOfferView::Hide(float hideDelay) {
    if (TogStopShowing && TogStopShowing->IsOn())
        GameManager::Instance()->CanShowStarterOffer = false;
    UIView::Hide(hideDelay);
}

void UIModalOfferView::Refresh() {
    // Refresh can run again while the countdown is going; without this test each call would add
    // another loop writing the same label.
    if (!countdownRoutine.IsRunning())
        countdownRoutine = StartRoutine(countdown());
    if (IapProduct) {
        if (TxtBtnBuyPrice)
            TxtBtnBuyPrice->SetText(PriceText(*IapProduct));
        if (TxtBtnBuyHigherPrice)
            TxtBtnBuyHigherPrice->SetText(HigherPriceText(*IapProduct));
    }
    UIView::Refresh();
}

Routine UIModalOfferView::countdown() {
    while (true) {
        // Both times are in ticks, so their difference is divided down to seconds. One hour after
        // the first start, 3600 have gone and 212400 of the 216000 remain.
        const double elapsed = static_cast<double>(Time::UtcNow().Ticks - GameManager::Instance()->TimeFirstSession) /
                               static_cast<double>(DateTime::TicksPerSecond);
        if (TxtBtnBuyTextExpires)
            TxtBtnBuyTextExpires->SetText("Offer expires in: " +
                                          Utilities::DoubleExtensions::ToStringCountdown(OfferSeconds - elapsed));
        co_await Wait(CountdownStepSeconds);
    }
}

void UIModalOfferView::ClickBtnClose() {
    // Presses during the fade-out are the player's second tap, not a new wish.
    if (!IsVisible())
        return;
    ClickFeedback::Play(BtnClose.Get());
    Hide(0);
}

void UIModalOfferView::ClickBtnBuy() {
    GameSystems::IAPManager& store = *GameSystems::IAPManager::Instance();
    // A purchase already under way blocks a second one, so a double tap doesn't order twice.
    if (!IsVisible() || store.PurchaseUnderWay())
        return;
    // The store is ready once it has priced the package.
    if (IapProduct && IapProduct->CostsRealMoney() && !IapProduct->LocalizedPriceString.empty()) {
        store.Purchase(*IapProduct);
    } else if (TxtDescription) {
        // The message replaces the description and the offer stays open, so the player can press
        // again later.
        TxtDescription->SetText(StoreNotLoaded);
    }
    ClickFeedback::Play(BtnBuy.Get(), ConstantsManager::Instance()->Audio.Purchase);
}

Leveler* UIModalOfferView::PremiumChest(int chestId) const {
    // Buttons count from 1 and the array from 0: 1 looks up chest_10 and 3 looks up chest_12. The
    // range is tested before indexing, and Chests is null until the hub hands it over.
    if (!Chests || chestId < 1 || chestId > static_cast<int>(std::size(PremiumChests)))
        return nullptr;
    return GameSystems::FindById(*Chests, PremiumChests[chestId - 1]);
}

void UIModalOfferView::ClickBtnChestInfo(int chestId) {
    if (!IsVisible())
        return;
    ClickFeedback::Play(BtnBuy.Get());
    Leveler* chest = PremiumChest(chestId);
    if (!chest)
        return;
    // The offer only describes the chests: they are bought with it, not here.
    UIModalChestInfoView& chestInfo = *UIManager::Instance()->ChestInfoView();
    chestInfo.AllowPurchase = false;
    chestInfo.Chest = *chest;
    chestInfo.Show();
}

} // namespace Ravelnor::CurrentGame
