#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"
#include "game/ui/screens/GearViewType.h"

namespace Ravelnor::Engine {
class Button;
class GridLayout;
class Label;
class RectTransform;
class ScrollView;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

class GameManager;
class UIGenericIconPartial;

/// The Gear screen: a grid of the items the player has found, the equipped ones first, with a count of those found
/// out of those the current filter could list, four filters and a button that opens the loadout selection to choose
/// what is worn. A tap on an item opens its detail.
///
/// It owns neither the items nor their icons: the hub builds one icon per item at start-up, and this screen only
/// shows, hides, orders and places them. Leaving it clears the "new" badges of the gear that its refreshes have shown.
class UIGearView : public UI::UIView {
public:
    static constexpr float IconScale = 1.05f;

    // The scene's parts
    Ref<RectTransform> Container;
    Ref<ScrollView> ScrollContainer;
    Ref<GridLayout> ScrollContent;
    Ref<Button> BtnAll, BtnWeapons, BtnArmor, BtnMisc;
    Ref<Button> BtnEquipItems;
    Ref<Label> TxtFound;
    Ref<Label> TxtEmpty; ///< kept hidden; the count says when nothing is found
    Ref<Label> TxtMisc;  ///< stands in for the buttons while the party plays by rank only

    // Handed over by the hub before Initialize
    const std::vector<Ref<UIGenericIconPartial>>* GearIcons = nullptr;
    const std::vector<Ref<Leveler>>* Gear = nullptr;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    GearViewType ViewType() const { return gearViewType; }
    /// Whether the next Hide clears the gear badges.
    bool NeedsHideBadges() const { return needsHideBadges; }

    void Initialize() override;
    /// On the All filter, at the top of the grid.
    void Show() override;
    void Hide(float hideDelay) override;
    /// Rebuilds the grid and the count; does nothing but arm the badge clearing while the item detail or the loadout
    /// selection is open over it.
    void Refresh() override;

    /// The filter buttons pass 1 to 4; the active filter's button, pressed again, goes back to All.
    void btnClickChangeGearViewType(int gearViewTypeInt);
    void btnClickEquipItems();

private:
    void clearBadgesIfNeeded();
    void onRankOnlyModeChanged(GameManager& gameManager, bool rankOnlyMode);
    void showRankOnlyMode(bool rankOnlyMode);
    void placeIcons(std::vector<Ref<UIGenericIconPartial>>& listed);
    void setUpgradesViewTypeButtons();
    void scrollToTop();
    Ref<Button> filterButton(int gearViewTypeInt) const;

    bool needsHideBadges = false;
    GearViewType gearViewType = GearViewType::All;
};

} // namespace Ravelnor::CurrentGame
