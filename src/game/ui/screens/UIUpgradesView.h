#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"
#include "game/ui/screens/UpgradesViewType.h"

namespace Ravelnor::Engine {
class Button;
class GridLayout;
class Label;
class RectTransform;
class ScrollView;
} // namespace Ravelnor::Engine

namespace Ravelnor::GameSystems {
struct Attribute;
}

namespace Ravelnor::CurrentGame {

class Party;
class UIGenericInfoBarPartial;

/// The Upgrades main view: the upgrades that can be bought now for the heroes and guardians in the party and for the
/// main world, cheapest level first, with five filters and the party's total damage and health. Each upgrade is a row
/// that buys itself. Of rival upgrades (those that share a faction tag) only one can stand: once one is bought the
/// others leave the list for as long as it holds.
///
/// The rows are shared with the hero detail, which adds its own to the same list. This view adds one for each upgrade
/// that it ever finds available, and never removes one. Leaving the view clears the Upgrade badges.
class UIUpgradesView : public UI::UIView {
public:
    static constexpr std::string_view EmptyText = "No upgrades currently available";

    // Handed in by the hub before Initialize
    const std::vector<Ref<Leveler>>* Heroes = nullptr;
    const std::vector<Ref<Leveler>>* Guardians = nullptr;
    Ref<Party> HeroesActive;
    Ref<Party> GuardiansActive;
    const std::vector<Ref<Stat>>* Currencies = nullptr;
    const std::vector<Ref<Stat>>* GameStats = nullptr;
    /// Shared with the hero detail.
    std::vector<Ref<UIGenericInfoBarPartial>>* InfoBars = nullptr;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    /// Opens on All, at the top.
    void Show() override;
    void Hide(float hideDelay) override;
    void Refresh() override;
    void Initialize() override;

    /// Makes rows, at most `count` of them, for available upgrades that have none yet, cheapest level first, and
    /// leaves them out of the list until a refresh shows them. Says whether any are still to make. A late game has many
    /// upgrades for sale, and building their rows a few at a time while the game plays keeps them from all being built
    /// in the frame that first opens the view.
    bool PrepareRows(int count);

    /// The filter buttons' handler, with the number of the filter.
    void btnClickChangeUpgradesViewType(int upgradesViewTypeInt);

    UpgradesViewType ViewType() const { return upgradesViewType; }
    Ref<RectTransform> Container() const { return container; }
    Ref<ScrollView> ScrollContainer() const { return scrollContainer; }
    Ref<GridLayout> ScrollContent() const { return scrollContent; }

private:
    std::vector<Ref<Unlockable>> getUnlockables(bool locked) const;
    static bool alreadyUnlockedSameFactionUnlockable(const Attribute& faction,
                                                     const std::vector<Ref<Unlockable>>& unlockedUnlockables);
    void setUpgradesViewTypeButtons();
    void clearBadgesIfNeeded();
    void scrollToTop();
    void followAndMakeRows(const std::vector<Ref<Unlockable>>& available);
    UIGenericInfoBarPartial* rowFor(const Unlockable& upgrade) const;
    void makeRow(Unlockable& upgrade);
    std::vector<UIGenericInfoBarPartial*> listedRows() const;
    bool belongsToParty(const Leveler& parent) const;
    Ref<Button> buttonFor(UpgradesViewType type) const;

    void onLevelerLevelUp(LevelerBase& levelerBase, int oldLevel, int newLevel);
    void handleUnlockableEvents(Unlockable& unlockable, bool unlocked);

    Ref<RectTransform> container;
    Ref<ScrollView> scrollContainer;
    Ref<GridLayout> scrollContent;
    Ref<Button> btnAll, btnMisc, btnOffense, btnDefense, btnEconomic;
    Ref<Label> txtTotalDps, txtTotalHP, txtEmpty;

    bool needsHideBadges = false;
    UpgradesViewType upgradesViewType = UpgradesViewType::All;
};

} // namespace Ravelnor::CurrentGame
