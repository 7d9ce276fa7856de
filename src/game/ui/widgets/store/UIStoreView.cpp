/*
 * Puts the store's rows into one scrolling grid and switches them on or off by the chosen tab. The
 * rows must be in InfoBars before Initialize, which ties each to this view. Show and a tab click
 * set storeViewType, and Refresh reads it, judging a row by the stat its product gives; a row
 * without a product counts as a boost. Refresh also raises a flag that Hide uses to clear the
 * shop's badges.
 */
#include "game/ui/widgets/store/UIStoreView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "framework/ui/UIAnimator.h"
#include "framework/utilities/AudioManager.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/world/ConstantsManager.h"

#include <algorithm>
#include <initializer_list>

namespace Ravelnor::CurrentGame {

namespace {

/// What each tab lists besides its free boost, by the code of what a product gives.
constexpr StatCode GemsTab[] = {StatCode::Gems, StatCode::ExtraCurrency8, StatCode::ExtraCurrency9,
                                StatCode::ExtraCurrency10};
// ExtraCurrency8 to ExtraCurrency10 stand in all three lists, so a product that gives one of them
// appears under Gems, Portal Coins and Packages alike.
constexpr StatCode PortalCoinsTab[] = {StatCode::ExtraCurrency4, StatCode::ExtraCurrency6, StatCode::ExtraCurrency8,
                                       StatCode::ExtraCurrency9, StatCode::ExtraCurrency10};
constexpr StatCode PackagesTab[] = {StatCode::ExtraCurrency8, StatCode::ExtraCurrency9, StatCode::ExtraCurrency10};
/// The starter package is sold by its offer alone.
constexpr StatCode NeverListed = StatCode::ExtraCurrency11;

/// Null for a boost's row.
StatCode grants(const UIGenericInfoBarPartial& row) {
    const GameSystems::IAPProduct* product = row.IapProduct.Get();
    // A product that gives no stat is Null as well, so Null alone does not prove that a row is a
    // boost; callers test IapProduct for that.
    return product && product->StatToGive ? product->StatToGive->Code() : StatCode::Null;
}

// The array is taken by reference so that its length comes with it and the lists can differ in
// size.
template <std::size_t N>
bool grantsOneOf(const UIGenericInfoBarPartial& row, const StatCode (&codes)[N]) {
    const StatCode code = grants(row);
    // Rows without a product are refused whatever their code, which is why a free boost has to
    // reach its tab through freeBoostRow.
    return row.IapProduct && std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

} // namespace

void UIStoreView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields("container", Container)("scrollContainer", ScrollContainer)("scrollContent", ScrollContent);
    fields("btnAll", BtnAll)("btnBoosts", BtnBoosts)("btnGems", BtnGems)("btnMisc", BtnMisc);
    fields("btnPackages", BtnPackages);
}

void UIStoreView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("btnClickChangeStoreViewType", *this, &UIStoreView::btnClickChangeStoreViewType);
}

void UIStoreView::Initialize() {
    // The view and the parent are set before the row's own Initialize, so the row already has both
    // when it runs. Entries are used unchecked and must not be null.
    for (const Ref<UIGenericInfoBarPartial>& row : InfoBars) {
        row->View = *this;
        row->Owner().SetParent(ScrollContent.Get(), Keep::LocalPlacement);
        // The move to the new parent keeps the row's local placement, so a scale it had before
        // would carry over without this.
        row->Owner().SetLocalScale({1, 1});
        row->CloneIcon(false);
        row->Initialize();
    }
    UIView::Initialize();
}

void UIStoreView::Show() {
    // The tab and the scroll position are reset before the base class shows the view, so a tab
    // left from the last visit does not come back.
    storeViewType = StoreViewType::All;
    scrollToTop();
    UIView::Show();
}

void UIStoreView::Hide(float hideDelay) {
    // Clears on the way out rather than on opening, so the badges last while the player looks
    // around.
    clearBadgesIfNeeded();
    UIView::Hide(hideDelay);
}

void UIStoreView::Refresh() {
    needsHideBadges = true;
    // The row passed as first is shown whatever the test says, and the loop then skips it. Without
    // the skip a free boost, which has no product, would fail the product test and be hidden
    // again.
    const auto showWhere = [this](const auto& listed, UIGenericInfoBarPartial* first) {
        if (first)
            show(*first);
        for (const Ref<UIGenericInfoBarPartial>& row : InfoBars)
            if (row.Get() != first)
                listed(*row) ? show(*row) : hide(*row);
    };
    switch (storeViewType) {
    case StoreViewType::All:
        // A boost's code is Null, which differs from NeverListed, so boosts pass along with every
        // product but the starter package.
        showWhere([](const UIGenericInfoBarPartial& row) { return grants(row) != NeverListed || !row.IapProduct; },
                  nullptr);
        break;
    case StoreViewType::Boosts:
        showWhere(
            [](const UIGenericInfoBarPartial& row) {
                // The null test comes first because the product is dereferenced after it.
                return !row.IapProduct || UIGenericInfoBarPartial::IsPermanentBoostsProduct(*row.IapProduct);
            },
            nullptr);
        break;
    case StoreViewType::Gems:
        showWhere([](const UIGenericInfoBarPartial& row) { return grantsOneOf(row, GemsTab); },
                  freeBoostRow(UIGenericInfoBarPartial::FreeGemsBoost));
        break;
    case StoreViewType::PortalCoins:
        showWhere([](const UIGenericInfoBarPartial& row) { return grantsOneOf(row, PortalCoinsTab); },
                  freeBoostRow(UIGenericInfoBarPartial::FreePortalCoinsBoost));
        break;
    case StoreViewType::Packages:
        showWhere([](const UIGenericInfoBarPartial& row) { return grantsOneOf(row, PackagesTab); }, nullptr);
        break;
    default: break;
    }
    setStoreViewTypeButtons();
}

void UIStoreView::btnClickChangeStoreViewType(int storeViewTypeInt) {
    // Any number is accepted by the cast. One without a case below, such as 4, presses no button
    // but still scrolls up, plays the click and refreshes, which leaves the rows and the tab
    // buttons as they were.
    storeViewType = static_cast<CurrentGame::StoreViewType>(storeViewTypeInt);
    Ref<Button> pressed;
    switch (storeViewType) {
    case StoreViewType::All: pressed = BtnAll; break;
    case StoreViewType::Boosts: pressed = BtnBoosts; break;
    case StoreViewType::Gems: pressed = BtnGems; break;
    case StoreViewType::PortalCoins: pressed = BtnMisc; break;
    case StoreViewType::Packages: pressed = BtnPackages; break;
    default: break;
    }
    if (pressed)
        UI::UIAnimator::ClickButton(pressed->Owner(), UI::UIEase::ButtonClick1, {});
    scrollToTop();
    AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.ButtonClick);
    Refresh();
}

// Without a scroll view the grid itself is moved: its height offset goes to 0 and its sideways
// position is kept.
void UIStoreView::scrollToTop() {
    if (ScrollContainer)
        ScrollContainer->ScrollToTop();
    else if (ScrollContent)
        ScrollContent->SetLocalPosition({ScrollContent->LocalPosition().X, 0});
}

void UIStoreView::setStoreViewTypeButtons() {
    const std::pair<CurrentGame::StoreViewType, Ref<Button>> tabs[] = {{StoreViewType::All, BtnAll},
                                                                       {StoreViewType::Boosts, BtnBoosts},
                                                                       {StoreViewType::Gems, BtnGems},
                                                                       {StoreViewType::PortalCoins, BtnMisc},
                                                                       {StoreViewType::Packages, BtnPackages}};
    const auto current =
        std::find_if(std::begin(tabs), std::end(tabs), [this](const auto& tab) { return tab.first == storeViewType; });
    // A type without a button leaves the buttons alone; going on would make all of them pressable
    // with none marked as current.
    if (current == std::end(tabs))
        return;
    // The current tab's button is the one that cannot be pressed. On Gems, BtnGems is off and the
    // other four are on.
    for (const auto& [type, button] : tabs)
        if (button)
            button->SetInteractable(type != storeViewType);
}

// Does nothing unless a Refresh has run since the last clearing. The flag drops even when there is
// no hub to tell.
void UIStoreView::clearBadgesIfNeeded() {
    if (!needsHideBadges)
        return;
    if (const Ref<UIManager> hub = UIManager::Instance())
        hub->ClearBadges(BadgeType::Shop);
    needsHideBadges = false;
}

// The row is active and marked visible before it refreshes. Hidden rows are not refreshed, so what
// they display may be old until they pass through here again.
void UIStoreView::show(UIGenericInfoBarPartial& row) {
    row.Owner().SetActive(true);
    row.SubViewVisible = true;
    row.Refresh();
}

void UIStoreView::hide(UIGenericInfoBarPartial& row) {
    row.Owner().SetActive(false);
    row.SubViewVisible = false;
}

// A tab whose free boost is missing lists its other rows all the same.
UIGenericInfoBarPartial* UIStoreView::freeBoostRow(std::string_view id) const {
    // A product's row is passed over even if its leveler has the id, and the first match wins.
    for (const Ref<UIGenericInfoBarPartial>& row : InfoBars)
        if (!row->IapProduct && row->Leveler && row->Leveler->Id == id)
            return row.Get();
    return nullptr;
}

} // namespace Ravelnor::CurrentGame
