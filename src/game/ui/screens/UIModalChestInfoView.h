#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::Engine {
class Button;
class Image;
class Label;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

/// One chest's picture, name and description, and for a premium chest the player holds none of, the way to buy one
/// for gems: it is then opened at once on the chest screen. Too few gems lead to the store's gems tab. The starter
/// offer opens it only to describe a chest. A press beside the window closes it.
class UIModalChestInfoView : public UI::UIView, public PointerDownHandler {
public:
    static constexpr const char* BuyCaption = "Buy";
    static constexpr const char* CloseCaption = "Close";
    /// How far the button's caption stands above its middle while the price shows under it.
    static constexpr float CaptionRise = 8;

    /// Handed in by the hub before Initialize.
    const std::vector<Ref<Stat>>* Currencies = nullptr;
    /// Set by whoever opens it, before Show.
    Ref<Leveler> Chest;
    bool AllowPurchase = true;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    void Refresh() override;

    void ClickBtnClose();
    void ClickBtnBuy();
    void OnPointerDown(const PointerEvent& event) override;

private:
    double price() const;

    Ref<Label> txtHeader;
    Ref<Button> btnClose;
    Ref<Label> txtDescription;
    Ref<Label> txtAmount;
    Ref<Image> iconCurrency;
    Ref<Image> iconChest;
    Ref<Button> btnBuy;
    Ref<Label> btnBuyText;
};

} // namespace Ravelnor::CurrentGame
