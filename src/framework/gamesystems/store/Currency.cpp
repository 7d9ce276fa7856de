/*
 * Ties the members of a currency to the field names that content uses for them.
 */
#include "framework/gamesystems/store/Currency.h"

#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::GameSystems {

void Currency::Describe(Fields& fields) {
    fields("amount", Amount)("symbol", Symbol)("currencyName", CurrencyName);
    fields("icon", Icon)("currencyType", CurrencyType);
}

} // namespace Ravelnor::GameSystems
