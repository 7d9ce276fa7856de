#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"
#include "game/ui/heroes/HeroInfoViewType.h"

#include <cstdint>

namespace Ravelnor::Engine {
class Button;
class GridLayout;
class Image;
class Label;
class RectTransform;
class ScrollView;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

class GameManager;
class Party;
class PartyMember;
class UIGenericIconPartial;
class UIGenericInfoBarPartial;

/// One hero, over its header, a bar of five tabs and a row of actions. The header shows its face, name, description,
/// DPS and HP; the tabs show what it is (Info), its numbers (Stats), the upgrades bought for it and its rank's passive
/// bonuses (Upgrades), its rank's abilities (Abilities) and what its next evolution star brings (Evolve). The options
/// row, under every tab, ranks it up by the chosen count, reclaims the shards spent on its rank for gems, and moves it
/// between the party and the reserve.
///
/// While shown it follows the player's gems and the hero's recalculations, at most once each half second. It owns its
/// header icon and the upgrade rows it makes, which it appends to the list that it shares with the upgrades screen.
/// Its source files are in info/, one for the view, the stats tab, the options row and the evolution.
class UIHeroInfoView : public UI::UIView {
public:
    static constexpr float MinimumSecondsBeforeRefresh = 0.5f;

    // The scene's parts
    Ref<RectTransform> Container;
    Ref<Button> BtnClose;
    Ref<ScrollView> ScrollContainer;
    Ref<GridLayout> ScrollContent;
    Ref<RectTransform> ViewOptionsContainer;
    Ref<Button> BtnInfo, BtnStats, BtnUpgrades, BtnAbilities, BtnEvolve;
    Ref<Label> TxtViewOptionsBtnEvolveText;
    Ref<RectTransform> OptionsContainer;
    Ref<Label> TxtBuyCountText;
    Ref<Label> TxtRankAmount, TxtStarAmount, TxtReclaimAmount, TxtReserveAmount;
    Ref<Label> TxtRankLabel, TxtStarLabel, TxtReclaimLabel, TxtReserveText;
    Ref<Button> BtnBuyCount;
    Ref<Button> BtnAddRank, BtnAddStar, BtnReclaimAll, BtnReserve;
    Ref<Image> IconCurrencyRank, IconCurrencyStars, IconCurrencyReclaim, IconCurrencyReserve;
    Ref<RectTransform> InfoContainer;
    Ref<RectTransform> RageContainer;
    Ref<Label> TxtRace, TxtClass, TxtDamageType, TxtWeaponType, TxtArmorType, TxtGuardian;
    Ref<Label> TxtDpsInfo, TxtHPInfo;
    Ref<RectTransform> StatsContainer;
    Ref<Label> TxtDps, TxtHP, TxtCriticalPercentage, TxtCriticalBonus, TxtEvadePercentage;
    Ref<Label> TxtResistDark, TxtResistEarth, TxtResistEnergy, TxtResistFire, TxtResistIce, TxtResistLight;
    Ref<Label> TxtResistPoison, TxtResistWind, TxtResistPhysical, TxtResistMagical, TxtBonusAgainst;
    Ref<RectTransform> EvolveContainer;
    Ref<Image> RequiredQuestsContainer;
    std::vector<Ref<Image>> QuestIconsContainers;
    Ref<Label> TxtBonuses, TxtRequiredQuestsLabel;
    Ref<Button> BtnEvolveContainerEvolve;
    Ref<Image> IconBtnEvolveCurrency;
    Ref<Label> TxtBtnEvolveText, TxtBtnEvolveAmount;
    Ref<RectTransform> IconContainer;
    Ref<Label> TxtName, TxtDescription;
    /// The template at first; its own copy once initialised.
    Ref<UIGenericIconPartial> GenericIcon;

    // Handed over by the hub before Initialize
    /// The upgrade rows, one list with the upgrades screen's; the rows this view makes are appended.
    std::vector<Ref<UIGenericInfoBarPartial>>* InfoBars = nullptr;
    /// The quest icons, one list with the quest screen's.
    const std::vector<Ref<UIGenericIconPartial>>* QuestIcons = nullptr;
    Ref<Party> HeroesActive;
    Ref<Party> GuardiansActive; ///< kept for the screens that ask; the view itself does not read it
    const std::vector<Ref<GameSystems::Leveler>>* Heroes = nullptr;
    const std::vector<Ref<GameSystems::Leveler>>* Guardians = nullptr;
    const std::vector<Ref<Stat>>* Currencies = nullptr;
    const std::vector<Ref<Stat>>* GameStats = nullptr;

    /// Ranks bought per tap: 1, 10, 25 or 100. The hub keeps it in its record.
    int BuyCount = 1;
    HeroInfoViewType ViewType = HeroInfoViewType::Info;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    Ref<GameSystems::Leveler> Leveler() const { return leveler; }
    bool IsEvolving() const { return isEvolving; }
    bool NeedsRefreshHeroViewReclaimAll() const { return needsRefreshHeroViewReclaimAll; }
    std::int64_t LastStatChangedRefresh() const { return lastStatChangedRefresh; }

    void Initialize() override;
    void Show() override;
    void Refresh() override;

    void SetLeveler(GameSystems::Leveler& hero);
    /// Ends exactly what SetLeveler subscribed.
    void RemoveLeveler();
    /// All that a tapped icon does: the hero in place of the one before, on the Info tab.
    void ShowHero(GameSystems::Leveler& hero);
    void SetBuyCountText();
    /// Where the tutorial hand points at the rank button.
    Vec2 GetRankButtonLocation() const;

    // The buttons
    void ClickBtnClose();
    void btnClickChangeHeroInfoViewType(int heroInfoViewTypeInt);
    void btnClickChangeBuyCount();
    void ClickBtnAddRank();
    void ClickBtnReserve();
    void ClickBtnReclaimAll();
    void ClickBtnAddStar();

    /// The rank buy count that follows the given one.
    static int NextBuyCount(int buyCount);

private:
    // The view, in info/UIHeroInfoView.cpp
    void setHeroInfoViewTypeButtons();
    void setInfoView();
    void placeInfo();
    void placeRows(const std::vector<Ref<GameSystems::Unlockable>>& unlockables, bool withGameStats,
                   bool orderChildren);
    std::vector<Ref<GameSystems::Unlockable>> upgradeList() const;
    std::vector<Ref<GameSystems::Unlockable>> abilityList() const;
    UIGenericInfoBarPartial* findRow(const GameSystems::Unlockable& unlockable) const;
    UIGenericInfoBarPartial& makeRow(GameSystems::Unlockable& unlockable, bool withGameStats);
    void showInScroll(const Ref<RectTransform>& container);
    void moveBack(const Ref<RectTransform>& container);
    void fitCell(float height);
    void scrollToTop();
    void hideRows();
    void handleStatChangeEvents(Stat& stat, double oldValue, double newValue);
    void onHeroRecalculated(LevelerBase& hero, bool affectsGlobal);
    void throttledRefresh();
    void onRankOnlyModeChanged(GameManager& gameManager, bool rankOnlyMode);
    void onPartyMemberChanged(PartyMember& member);
    static void makePriceAvailable(Button* button, Label* txtPrice, Label* txtLabel, Image* iconCurrency,
                                   bool available);
    static void adjustPricePosition(Label& txtPrice, Image& iconCurrency, Vec2 defaultPositionTxtPrice,
                                    Vec2 defaultPositionIconCurrency);

    // The stats tab, in info/StatsTab.cpp
    void setStatsView();

    // The options row, in info/Options.cpp
    void setOptionsView();
    void setIcons();
    double drawReclaimPrice(GameSystems::Leveler& hero, GameSystems::Leveler& rank, const Stat& gems);
    void drawRankButton(GameSystems::Leveler& rank);
    void drawReserveButton(GameSystems::Leveler& hero, double price, const Stat& gems);
    bool buyPrestigeLevel(GameSystems::Leveler& prestigeLeveler, int buyCount);
    void reclaimAllShards(GameSystems::Leveler& hero);
    bool payReclaimPrice(GameSystems::Leveler& hero);

    // The evolution, in info/Evolution.cpp
    void setEvolveView();
    void setEvolveButtonInfo(Button& button, Label& txtLabel, Label& txtAmount, Image& iconCurrency);
    void giveBackQuestIcons();
    void showRequiredQuests(const std::vector<Ref<GameSystems::Quest>>& quests);
    Routine evolve(Ref<GameSystems::Leveler> hero);

    Ref<GameSystems::Leveler> leveler;
    std::int64_t lastStatChangedRefresh = 0;
    std::string defaultBtnStarLabel;
    bool isEvolving = false;
    Vec2 defaultPositionTxtPriceReclaimAll;
    Vec2 defaultPositionIconCurrencyReclaimAll;
    Vec2 defaultPositionTxtReserveText;
    bool needsRefreshHeroViewReclaimAll = false;
};

} // namespace Ravelnor::CurrentGame
