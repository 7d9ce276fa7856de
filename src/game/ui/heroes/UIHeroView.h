#pragma once

#include "framework/gamesystems/stats/StatCode.h"
#include "framework/ui/UIView.h"
#include "game/Rules.h"
#include "game/ui/heroes/HeroViewType.h"

namespace Ravelnor::Engine {
class Button;
class Layout;
class Image;
class Label;
class RectTransform;
class ScrollView;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

class GameManager;
class Party;
class PartyMember;
class UIGenericInfoBarPartial;
class UISlotPartial;

/// The Heroes screen: the party in formation order with the formation above it, its totals and its commands; the
/// heroes in reserve, those of the guardian's faction first; and the heroes found but not yet hired. The hub hands it
/// one row per hero, which it only shows, hides, orders and prices by its buy count; the rows buy by themselves.
///
/// It re-reads the game on every refresh, and refreshes itself while visible when the party, a hero or the rank-only
/// mode changes. The party commands are in herolist/PartyCommands.cpp and the formation in herolist/Formation.cpp.
class UIHeroView : public UI::UIView {
public:
    /// The buy counts that the selector cycles through; the last buys as many levels as the gold pays for.
    static constexpr int BuyCounts[] = {1, 10, 25, 100, 100000};
    static constexpr int BuyMaximum = 100000;
    static constexpr int PartySize = 5;
    static constexpr int FormationFromHeroesEverActive = 3;
    static constexpr float DimmedAlpha = 0.5f;

    // The scene's parts
    Ref<RectTransform> Container;
    Ref<RectTransform> ReclaimAllContainer;
    Ref<RectTransform> SlotsContainer;
    Ref<ScrollView> ScrollContainer;
    Ref<Layout> ScrollContent; ///< a grid or a list of one column
    Ref<Button> BtnActive;
    Ref<Button> BtnReserve;
    Ref<Button> BtnRecruit;
    Ref<Button> BtnBuyCount;
    Ref<Button> BtnReclaimAll;
    Ref<Button> BtnMoveAllReserve;
    Ref<Button> BtnSaveLoadout;
    Ref<Button> BtnLoadLoadout;
    Ref<Button> BtnAutoRank;
    Ref<Label> TxtBuyCountText;
    Ref<Image> IconReclaim;
    Ref<Label> TxtAmountReclaim;
    Ref<Label> TxtReclaimLabel;
    Ref<Label> TxtEmpty;
    Ref<Label> TxtFound;
    Ref<RectTransform> TotalContainer;
    Ref<RectTransform> FoundContainer;
    Ref<Label> TxtTotalDps;
    Ref<Label> TxtTotalHP;
    Ref<Button> BtnTotalInfo;
    std::vector<Ref<UISlotPartial>> Slots;
    Ref<Image> BadgeRecruit;

    // Handed over by the hub before Initialize; the director's
    const std::vector<Ref<UIGenericInfoBarPartial>>* InfoBars = nullptr;
    Ref<Party> HeroesActive;
    Ref<Party> GuardiansActive;
    const std::vector<Ref<Leveler>>* Heroes = nullptr;
    const std::vector<Ref<Stat>>* Currencies = nullptr;
    const std::vector<Ref<Stat>>* GameStats = nullptr;

    /// Levels bought by one tap on a row; kept in the hub's record.
    int BuyCount = 1;
    /// Set once the Recruit tab has been seen: leaving it or the screen then clears the hero badges.
    bool NeedsHideBadges = false;
    CurrentGame::HeroViewType HeroViewType = HeroViewType::Active;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    /// The gem price of taking back the shards of the whole party, as last worked out.
    double ReclaimAllAmount() const { return reclaimAllAmount; }

    /// Always on the Active tab, at the top of the list.
    void Show() override;
    void Hide(float hideDelay) override;
    void Refresh() override;
    void Initialize() override;

    void SetBuyCountText();
    /// The party's damage per second and hit points; the hub calls it whenever the cached values change.
    void RefreshDpsHpInfo();
    /// Where the icon of the hero in the middle of the front line is, for the tutorial hand; off the screen without
    /// one.
    Vec2 GetTopHeroIconLocation() const;

    void btnClickChangeHeroViewType(int heroViewTypeInt);
    void btnClickChangeBuyCount();
    void btnClickTotalInfo();

    // The party commands
    void RefreshReclaimAll();
    void RefreshBtnLoadLoadout();
    void btnClickReclaimAll();
    void btnClickMoveAllReserve();
    void btnClickSaveLoadout();
    void btnClickLoadLoadout();
    void btnClickAutoRank();

    /// Places a price and its currency icon by the length of the price.
    static void adjustPricePosition(Label& txtPrice, SceneObject* iconCurrency, Vec2 defaultPositionTxtPrice,
                                    Vec2 defaultPositionIconCurrency);
    static void makePriceAvailable(const Ref<Button>& button, const Ref<Label>& txtPrice, const Ref<Label>& txtLabel,
                                   const Ref<Image>& iconCurrency, bool available);

    /// Fills the formation from the party.
    void setSlots();

private:
    void refreshRecruit();
    void refreshReserve();
    void refreshActive();
    void takeOutRows();
    void setHeroBar(UIGenericInfoBarPartial& row, bool inParty, int position);
    void showNote(const std::string& text, int position);
    void setTotalAndFoundContainer();
    void setHeroViewTypeButtons();
    void clearBadgesIfNeeded();
    void scrollToTop();
    void placeInList(SceneObject& element);
    int heroesEverActive() const;
    bool anySlotDragged() const;
    void cancelDrags();
    Stat* currency(StatCode code) const;
    UIGenericInfoBarPartial* rowOf(const Leveler& hero) const;

    void onRankOnlyModeChanged(GameManager& gameManager, bool rankOnlyMode);
    void onPartyMemberHealth(PartyMember& member);

    double reclaimAllAmount = 0;
    int rowsShown = 0;
    Vec2 defaultPositionTxtPriceReclaimAll;
    Vec2 defaultPositionIconCurrencyReclaimAll;
};

} // namespace Ravelnor::CurrentGame
