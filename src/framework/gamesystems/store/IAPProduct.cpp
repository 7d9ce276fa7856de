/*
 * Reads a product from content, checks that one sold for real money is listed in the settings, and
 * words its price.
 */
#include "framework/gamesystems/store/IAPProduct.h"

#include "engine/graphics/Sprite.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Fields.h"
#include "framework/utilities/NumberText.h"
#include "framework/utilities/PlatformUtility.h"
#include "services/ProductSettings.h"

namespace Ravelnor::GameSystems {

void IAPProduct::Describe(Fields& fields) {
    fields.Required("id", Id)("productName", ProductName)("description", Description);
    fields("icon", Icon)("iconColor", IconColor)("forMobile", ForMobile);
    fields.Required("statToGive", StatToGive).Required("cost", Cost);
}

void IAPProduct::Check(ContentCheck& check) const {
    // A product sold for a currency of the game needs no entry in the settings.
    if (!Cost || !CostsRealMoney())
        return;
    for (const auto& product : Services::ProductSettings::Current().Products)
        if (product.second == Id)
            return;
    check.Fail("id", "it costs real money, but is not among the products of content/settings.yaml");
}

std::string IAPProduct::PriceText() const {
    // This case comes first, so on this platform a localized price from the store is not shown for
    // real-money products.
    if (CostsRealMoney() && Utilities::PlatformUtility::GetPlatform() == Utilities::GamePlatform::Brastovane)
        return "Ploxe:\n" + Utilities::NumberText(Cost->Value());
    if (!LocalizedPriceString.empty())
        return LocalizedPriceString;
    // Without a localized price, such as before the catalogue arrives, the text is built from the
    // cost's own symbol and value.
    return Cost->StatType->Symbol + Utilities::PriceText(Cost->Value());
}

} // namespace Ravelnor::GameSystems
