#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"
#include "game/ui/portals/PortalInfoViewType.h"

namespace Ravelnor::Engine {
class Button;
class Graphic;
class Image;
class Label;
class RectTransform;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

/// The reset preview: what the Portal of Renewal or the Portal of True Death would pay at the stage the party has
/// reached, and the ways through it: plainly, after a video (Renewal, on a phone), or for gems at twice the payout.
/// Choosing one hands the reset to the director and returns to the heroes view.
///
/// The hub's reset buttons choose the portal and show it. The in-use flag of the director guards it against a second
/// reset from a quick second press.
class UIPortalInfoView : public UI::UIView {
public:
    static constexpr float DimmedAlpha = 0.5f;
    static constexpr int RenewalStage = 50;
    static constexpr int TrueDeathStage = 1000;
    static constexpr double RenewalGemPrice = 500;
    static constexpr double TrueDeathGemPrice = 5000;
    static constexpr float NarrowButtonWidth = 100;
    static constexpr float WideButtonWidth = 150;
    /// The button numbers that the scene binds.
    static constexpr int PlainButton = 1;
    static constexpr int VideoButton = 2;
    static constexpr int GemsButton = 3;

    // Handed in by the hub before Initialize
    const std::vector<Ref<Leveler>>* Heroes = nullptr;
    const std::vector<Ref<Stat>>* Currencies = nullptr;
    const std::vector<Ref<Stat>>* GameStats = nullptr;
    PortalInfoViewType Type = PortalInfoViewType::Renewal;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    void Refresh() override;
    void Initialize() override;

    void ClickBtnUsePortal(int button);
    void ClickBtnClose();

    /// What either portal costs in portal coins.
    static int getPortalCost(bool trueDeath);

    Ref<RectTransform> Container() const { return container; }
    Ref<RectTransform> DescContainer() const { return descContainer; }

private:
    void refreshRenewal();
    void refreshTrueDeath();
    void writePrice();
    void setButton(const Ref<Button>& button, bool usable, std::initializer_list<Graphic*> parts);
    void setButtonWidths(float width);
    int stage() const;
    Stat& gems() const;
    void usePortal(bool trueDeath, bool gemsBonus);

    Ref<RectTransform> container, descContainer;
    Ref<Button> btnClose;
    Ref<Button> btnUsePortal, btnUsePortalAd, btnUsePortalGems;
    Ref<Label> txtName, txtDescription;
    Ref<Label> txtLabelShardsGained, txtShardsGained;
    Ref<Label> txtShardBonus;
    Ref<Image> iconCurrencyShards;
    Ref<Label> txtBtnUsePortalText, txtBtnUsePortalAmount;
    Ref<Image> iconBtnUsePortalCurrency;
    Ref<Label> txtBtnUsePortalAdText, txtBtnUsePortalAdAmount, txtBtnUsePortalAdAmountAd;
    Ref<Image> iconBtnUsePortalAdCurrency, iconBtnUsePortalAdCurrencyAd;
    Ref<Label> txtBtnUsePortalGemsText, txtBtnUsePortalGemsAmount, txtBtnUsePortalGemsAmountGems;
    Ref<Image> iconBtnUsePortalGemsCurrency, iconBtnUsePortalGemsCurrencyGems;

    Ref<Stat> portalCoins;
    Ref<Stat> totalResets;
    std::string defaultTxtName, defaultTxtDescription, defaultTxtLabelShardsGained;
};

} // namespace Ravelnor::CurrentGame
