#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"

#include <string_view>

namespace Ravelnor::Engine {
class Button;
class Image;
class Label;
class RectTransform;
class ScrollView;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

class UICurrencyPartial;
class UIGenericInfoBarPartial;

/// The essence upgrades, opened from the portal hub: one row for each lasting upgrade that essence buys, the essence
/// at hand, and a reset that takes every upgrade back to level 0 and refunds all the essence spent on them, for gems.
///
/// The rows buy their own levels. The screen borrows the Portal Keeper's line while it is open and gives it back when
/// it closes. The upgrades keep their levels in their own levelers; the screen keeps nothing.
class UIEssenceUpgradesView : public UI::UIView {
public:
    static constexpr double GemsPerLevel = 100;
    static constexpr double MostGems = 2500;
    static constexpr float DimmedAlpha = 0.5f;
    /// Past every row, so that the reset stays at the foot of the list.
    static constexpr int ResetAllPosition = 100;
    static constexpr std::string_view KeeperLine = "Wow, look at these great upgrades. Aren't you glad you met me?";

    // Handed in by the hub before Initialize
    std::vector<Ref<UIGenericInfoBarPartial>> InfoBars;
    const std::vector<Ref<Stat>>* Currencies = nullptr;
    Ref<Leveler> EssenceUpgradesLeveler;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    /// At the top of the list, with the keeper's line.
    void Show() override;
    void Refresh() override;
    /// Takes the rows into the list, each with a clickable icon of its own, and the essence counter into its holder.
    void Initialize() override;

    void ClickBtnResetAll();
    void ClickBtnClose();

    /// The gems that the reset takes: a price for each level of the unlocked upgrades, up to a ceiling.
    double getCostToReclaimEssence() const;

    Ref<RectTransform> Container() const { return container; }
    Ref<ScrollView> ScrollContainer() const { return scrollContainer; }
    Ref<UICurrencyPartial> CurrencyPartial() const { return currencyPartial; }

private:
    bool anyLevelled() const;
    Stat& gems() const;
    Stat& essence() const;
    void scrollToTop();

    Ref<RectTransform> container;
    Ref<ScrollView> scrollContainer;
    Ref<RectTransform> scrollContent;
    Ref<RectTransform> resetAllContainer;
    Ref<Button> btnClose;
    Ref<Button> btnResetUpgrades;
    Ref<Label> txtBtnResetUpgradesText, txtBtnResetUpgradesAmount;
    Ref<Image> iconBtnResetUpgradesCurrencyGems;
    Ref<Image> currencyContainer;
    Ref<UICurrencyPartial> currencyPartial;
};

} // namespace Ravelnor::CurrentGame
