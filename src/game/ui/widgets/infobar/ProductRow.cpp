// How a list row draws a product of the store: its name, its description and its price, in money, in gems or as a
// video. A gold pack names the gold it gives and sells once between renewals; the permanent boosts sell once.

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Strings.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "framework/utilities/DoubleExtensions.h"
#include "game/director/GameManager.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {

using namespace WidgetParts;

namespace {

/// A price in money has no coin beside it, and sits this much further left.
constexpr Vec2 MoneyPriceShift{-8, 0};
constexpr std::string_view GoldPlaceholder = "@TEMP";

void dim(const Ref<Image>& image, bool dimmed) {
    if (image)
        image->Tint = image->Tint.WithAlpha(dimmed ? UIGenericInfoBarPartial::DimmedAlpha : 1);
}

} // namespace

bool UIGenericInfoBarPartial::IsPermanentBoostsProduct(const GameSystems::IAPProduct& product) {
    using Ids = ConstantsManager::IAPProductID;
    return product.Id == Ids::PermanentBoosts() || product.Id == Ids::PermanentBoostsBrastovane();
}

void UIGenericInfoBarPartial::refreshIapProduct() {
    GameSystems::IAPProduct& product = *IapProduct;
    SetShown(TxtName, true);
    SetShown(TxtDescription, true);
    SetShown(TxtPrice, true);
    const bool video = StatPrice && StatPrice->Code() == StatCode::Ad;
    if (video) {
        SetShown(IconMisc, true);
        SetShown(TxtPrice, false);
        SetShown(IconCurrency, false);
    } else {
        const bool money = product.CostsRealMoney();
        SetShown(IconCurrency, !money);
        if (money && TxtPrice && IconCurrency) {
            TxtPrice->Owner().SetLocalPosition(DefaultPositionTxtPrice() + MoneyPriceShift);
            IconCurrency->Owner().SetLocalPosition(DefaultPositionIconCurrency() + MoneyPriceShift);
        }
        SetShown(IconMisc, false);
    }
    for (const Ref<Image>& part : {ExpiresContainer, DpsContainer, IconGuardian, LockedOverlay})
        SetShown(part, false);
    for (const Ref<Label>& part : {TxtDamageType, TxtClass, TxtMisc, TxtBuyCount})
        SetShown(part, false);

    if (TxtName)
        TxtName->SetText(product.ProductName);
    if (TxtDescription)
        TxtDescription->SetText(product.Description);
    setCurrencyIcon();
    if (TxtPrice)
        TxtPrice->SetText(product.PriceText());
    currentPrice = product.Cost->Value();

    GameManager& game = *GameManager::Instance();
    if (product.StatToGive && product.StatToGive->Code() == StatCode::Gold) {
        if (TxtDescription)
            TxtDescription->SetText(ReplaceAll(TxtDescription->Text(), GoldPlaceholder,
                                               DoubleExtensions::ToStringShort(game.GoldPackAmount(), false)));
        // Once between renewals, and never to an empty party, for which a pack would be worth nothing.
        const bool forSale = productForSale();
        if (BtnBuy)
            BtnBuy->SetInteractable(forSale);
        dim(IconCurrency, !forSale);
    }
    if (game.HasPermanentBoosts && IsPermanentBoostsProduct(product)) {
        if (BtnBuy)
            BtnBuy->SetInteractable(false);
        dim(IconMisc, true);
    }
}

} // namespace Ravelnor::CurrentGame
