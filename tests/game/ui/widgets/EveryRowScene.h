/*
 * Adds to the hero rows scene lookups by id and a shared way of building a row for a boost, a
 * store product or an upgrade. The public row makers differ only in the model they hand to newRow,
 * which clones the library row into the list, fills it, and initializes and refreshes it. Rows
 * come back already refreshed, so a test that changes the model later must refresh again.
 */
#pragma once

#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "game/battle/party/Party.h"
#include "game/ui/widgets/HeroRowsScene.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"

namespace Ravelnor::CurrentGame {

/// The rows scene, and rows of every kind made as their screens make them.
class EveryRowScene : public HeroRowsScene {
protected:
    EveryRowScene() = default;

    Stat& balance(StatCode code) { return director().Balance(code); }
    Stat& statistic(AttributeValue tag) { return director().Total(tag); }
    Leveler& boost(std::string_view id) { return Require(FindById(director().Boosts, id)); }
    // Takes the first unlockable, so the boost must have at least one.
    Unlockable& effectOf(std::string_view id) { return *boost(id).Unlockables.front(); }
    IAPProduct& product(std::string_view id) {
        for (const Ref<IAPProduct>& each : director().IapProducts)
            if (each->Id == id)
                return *each;
        // An unknown id ends the test here with its name instead of returning a reference to
        // nothing.
        throw std::invalid_argument("no product " + std::string(id));
    }

    /// A row in the list of the rows scene, shown there.
    UIGenericInfoBarPartial& newRow(const std::function<void(UIGenericInfoBarPartial&)>& model,
                                    SelectModeType mode = SelectModeType::Null) {
        auto& row = MonoFactoryManager::Instance()->Clone(Find<UIGenericInfoBarPartial>("Interface Library/Row"),
                                                          Stage().Find("Rows Canvas/List/Rows"), true, false, "");
        row.SelectModeType = mode;
        // Only a row outside the selection modes gets a wallet and the game's stats; in the other
        // modes both stay unset.
        if (mode == SelectModeType::Null) {
            row.Currencies = &director().Currencies;
            row.GameStats = &director().GameStats;
        }
        row.HeroesActive = director().HeroesActive;
        row.Guardians = &director().Guardians;
        // The model is filled in before Initialize and Refresh, so both already see it.
        model(row);
        row.View = list();
        row.SubViewVisible = true;
        row.CloneIcon(false);
        row.Initialize();
        row.Refresh();
        return row;
    }

    UIGenericInfoBarPartial& boostRow(std::string_view id) {
        return newRow([&](UIGenericInfoBarPartial& row) {
            row.Leveler = boost(id);
            row.Unlockable = boost(id).GetUnlockableForDisplay();
        });
    }
    UIGenericInfoBarPartial& productRow(std::string_view id) {
        return newRow([&](UIGenericInfoBarPartial& row) { row.IapProduct = product(id); });
    }
    // The caller pairs the two; nothing here checks that the upgrade belongs to the root.
    UIGenericInfoBarPartial& upgradeRow(Leveler& root, Unlockable& upgrade) {
        return newRow([&](UIGenericInfoBarPartial& row) {
            row.Leveler = root;
            row.Unlockable = upgrade;
        });
    }

    // Reads the object's own flag, so a part under a hidden parent still counts as shown.
    static bool shown(const Component& part) { return part.Owner().IsActiveSelf(); }
};

} // namespace Ravelnor::CurrentGame
