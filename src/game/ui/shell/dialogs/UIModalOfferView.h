#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::Engine {
class Button;
class Label;
class Toggle;
} // namespace Ravelnor::Engine

namespace Ravelnor::GameSystems {
class IAPProduct;
}

namespace Ravelnor::CurrentGame {

/// The starter package for real money, beside a higher price struck through, with a countdown to the offer's end 60
/// hours after the first start. It closes only through its buttons; a switch stops it from coming back.
class UIModalOfferView : public UI::UIView {
public:
    /// The offer ends this long after the game's first start on the device.
    static constexpr double OfferSeconds = 216000;
    /// The higher price is the package's own times this: 2.99 gives 19.99.
    static constexpr double HigherPriceFactor = 6.68561872909699;
    static constexpr const char* PremiumChests[] = {"chest_10", "chest_11", "chest_12"};
    static constexpr const char* StoreNotLoaded = "        Store didn't load,\n        sorry about this :(";

    // The scene's parts
    Ref<Label> TxtHeader;
    Ref<Label> TxtDescription;
    Ref<Label> TxtBtnBuyPrice;
    Ref<Label> TxtBtnBuySavings;
    Ref<Label> TxtBtnBuyHigherPrice;
    Ref<Label> TxtBtnBuyTextExpires;
    Ref<Button> BtnClose;
    Ref<Button> BtnBuy;
    Ref<Button> BtnNoThanks;
    Ref<Button> BtnChestInfo;
    Ref<Toggle> TogStopShowing;

    /// Set by whoever opens it.
    Ref<GameSystems::IAPProduct> IapProduct;
    /// Handed over by the hub at start-up.
    const std::vector<Ref<Leveler>>* Chests = nullptr;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    /// Stamps the time of this showing for the director's rule of how often it may come.
    void Show() override;
    /// With the switch on, the offer never comes again.
    void Hide(float hideDelay) override;
    void Refresh() override;

    void ClickBtnClose();
    void ClickBtnBuy();
    /// 1 to 3: one of the premium chests, described without a way to buy it.
    void ClickBtnChestInfo(int chestId);

    /// The chest that a chest button names; null for a number outside 1 to 3.
    Leveler* PremiumChest(int chestId) const;

    /// The store's price, or the authored cost with its symbol; the higher price in the same money.
    static std::string PriceText(const GameSystems::IAPProduct& product);
    static std::string HigherPriceText(const GameSystems::IAPProduct& product);

private:
    Routine countdown();

    RoutineHandle countdownRoutine;
};

} // namespace Ravelnor::CurrentGame
