#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"
#include "game/ui/widgets/store/StoreViewType.h"

namespace Ravelnor::Engine {
class Button;
class RectTransform;
class ScrollView;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

class UIGenericInfoBarPartial;

/// The store: every boost and every product of the store as a row of one scrolling grid, which a tab narrows to the
/// boosts, the gems, the portal coins or the packages. Each row draws itself and buys through its own button; the
/// store only switches rows on and off, and clears the shop's badges when the player leaves it.
///
/// The hub hands it the rows, boosts first and then products, and calls Initialize once.
class UIStoreView : public UI::UIView {
public:
    // The screen's parts
    Ref<RectTransform> Container; ///< the panel, which the hub lays out for the screen's shape
    Ref<ScrollView> ScrollContainer;
    Ref<SceneObject> ScrollContent; ///< the grid whose children the rows become
    Ref<Button> BtnAll;
    Ref<Button> BtnBoosts;
    Ref<Button> BtnGems;
    Ref<Button> BtnMisc; ///< the Portal Coins tab
    Ref<Button> BtnPackages;

    // Given by the hub before Initialize
    std::vector<Ref<UIGenericInfoBarPartial>> InfoBars;
    const std::vector<Ref<Stat>>* Currencies = nullptr;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    CurrentGame::StoreViewType StoreViewType() const { return storeViewType; }
    void SetStoreViewType(CurrentGame::StoreViewType type) { storeViewType = type; }

    /// Opens on All, at the top.
    void Show() override;
    void Hide(float hideDelay) override;
    /// Shows the rows of the tab and refreshes them, and hides the others.
    void Refresh() override;
    /// Makes the rows the store's own, in the grid, each with its icon, and initialises them.
    void Initialize() override;

    /// The tab buttons' handler, with the number of the tab.
    void btnClickChangeStoreViewType(int storeViewTypeInt);

private:
    void scrollToTop();
    void setStoreViewTypeButtons();
    void clearBadgesIfNeeded();
    void show(UIGenericInfoBarPartial& row);
    static void hide(UIGenericInfoBarPartial& row);
    UIGenericInfoBarPartial* freeBoostRow(std::string_view id) const;

    bool needsHideBadges = false;
    CurrentGame::StoreViewType storeViewType = StoreViewType::All;
};

} // namespace Ravelnor::CurrentGame
