#pragma once

#include "engine/canvas/Actions.h"
#include "framework/gamesystems/stats/Attribute.h"
#include "framework/gamesystems/stats/StatCode.h"
#include "framework/ui/UIPartialView.h"
#include "game/Rules.h"
#include "game/director/screens/BadgeType.h"
#include "game/ui/widgets/InfoBarType.h"
#include "game/ui/widgets/SelectModeType.h"

namespace Ravelnor::Engine {
class Button;
class Image;
class Label;
} // namespace Ravelnor::Engine

namespace Ravelnor::GameSystems {
class IAPProduct;
enum class InUseType;
} // namespace Ravelnor::GameSystems

namespace Ravelnor::Utilities {
class Timer;
}

namespace Ravelnor::CurrentGame {

class GameManager;
class Party;
class UIGenericIconPartial;

/// The one list row of the game: a hero, an upgrade, a boost, a store product or an item, with its name, a line of
/// description, its icon, a price in a currency beside a buy button and, for a boost in use, a countdown and a pause
/// button. What it shows is decided once, by Initialize, from what its view gave it; so are the events it follows,
/// which refresh it only while its view is visible and it lies in the list that the view shows.
///
/// Rows are plain copies of the row template, made once and kept for the life of the interface. The owning view sets
/// the model and View, places the row, then calls CloneIcon and Initialize, in that order.
class UIGenericInfoBarPartial : public UI::UIPartialView, public ActionProvider {
public:
    /// How far a short price and its currency icon move right, by the characters of the price: 1, 2 and 3.
    static constexpr float ShortPriceOffsets[] = {12, 10, 8};
    static constexpr float DimmedAlpha = 0.5f;
    /// A boost paid with videos takes one more only while less than this is left of it.
    static constexpr float MostSecondsBeforeAnotherVideo = 9000;
    /// What one video adds to a boost that runs.
    static constexpr float SecondsForAVideo = 900;
    static constexpr const char* VideoPlacement = "gamespeed";
    /// The boosts that give portal coins and gems for nothing, once their wait is over.
    static constexpr std::string_view FreePortalCoinsBoost = "B14";
    static constexpr std::string_view FreeGemsBoost = "B15";

    // The template's parts

    Ref<Image> Container;
    Ref<Image> IconContainer;
    Ref<Image> ExpiresContainer;
    Ref<Image> DpsContainer;
    Ref<Image> IconGuardian;
    Ref<Image> LockedOverlay;
    Ref<Button> BtnPause;
    Ref<Button> BtnBuy;
    Ref<Image> BtnBuyImage;
    Ref<Label> TxtDps;
    Ref<Label> TxtHP;
    Ref<Label> TxtName;
    Ref<Label> TxtDescription;
    Ref<Label> TxtPrice;
    Ref<Label> TxtMisc;
    Ref<Label> TxtDamageType;
    Ref<Label> TxtClass;
    Ref<Label> TxtExpires;
    Ref<Image> IconCurrency;
    Ref<Image> IconMisc;
    Ref<Image> ImgPause;
    Ref<Image> ImgPlay;
    Ref<Label> TxtBuyCount;
    /// Before CloneIcon, the icon template; after it, the row's own icon.
    Ref<UIGenericIconPartial> GenericIcon;

    // The model, set by the owning view before Initialize

    Ref<GameSystems::Leveler> Leveler; ///< for an upgrade, the root leveler of the unlockable
    Ref<GameSystems::Unlockable> Unlockable;
    Ref<GameSystems::IAPProduct> IapProduct;
    Ref<Stat> StatPrice; ///< chosen by Initialize; a hero row's by its first priced refresh
    const std::vector<Ref<Stat>>* Currencies = nullptr;
    const std::vector<Ref<Stat>>* GameStats = nullptr;
    const std::vector<Ref<GameSystems::Leveler>>* Guardians = nullptr;
    Ref<Party> HeroesActive;
    bool IsHeroInActiveParty = false;
    /// Levels per tap; 100000 buys as many as can be paid.
    int CostForNumberOfLevels = 1;
    bool SubViewVisible = false;
    CurrentGame::SelectModeType SelectModeType = SelectModeType::Null;
    bool Selectable = true;

    /// The player toggled the row in a selection mode.
    Event<UIGenericInfoBarPartial&, bool> OnSelected;

    void Describe(Fields& fields) override;
    /// The buttons of the template call ClickBtnBuy and ClickBtnPause.
    void OfferActions(Actions& actions) override;

    InfoBarType Kind() const { return infoBarType; }
    bool Selected() const { return selected; }
    /// The number of levels that the shown price buys.
    int CostForNumberOfLevelsToUse() const { return costForNumberOfLevelsToUse; }
    /// The price last shown.
    double CurrentPrice() const { return currentPrice; }
    Vec2 DefaultPositionTxtPrice() const { return defaultPositionTxtPrice; }
    Vec2 DefaultPositionIconCurrency() const { return defaultPositionIconCurrency; }

    /// Once, after SelectModeType and View and before Initialize: a copy of the icon template becomes the row's own.
    void CloneIcon(bool clickable);

    /// Once: chooses the kind, the price and the events to follow, and initialises the icon.
    void Initialize() override;

    void Refresh() override;

    /// Changes the row and its icon for their next refresh, and nothing else.
    void SetSelected(bool isSelected);

    /// Chooses the row in a loadout; otherwise buys what it shows: a hero's levels, its hire or its place in the
    /// party, an upgrade, a boost, or a store product.
    void ClickBtnBuy();

    /// Pauses a boost in use, or resumes a paused one.
    void ClickBtnPause();

    // Shared by the drawings of the kinds and by the buy action
    /// Moves a short price and its currency icon to the right.
    void adjustPricePosition();

    /// Enables the buy button, and shows the price at full strength, exactly when the player can pay.
    void makePriceAvailable(bool available);

    /// An unlockable's authored description with its placeholders ("@AMOUNT@", "@WHO@", "@DURATION@" and the others)
    /// put into words. A placeholder that needs a part the unlockable lacks reads as nothing.
    static std::string UpgradeDescription(const GameSystems::Unlockable& unlockable);

    static bool IsFreeBoost(std::string_view id);
    static bool IsPermanentBoostsProduct(const GameSystems::IAPProduct& product);

    /// Books spent gold or gems in the statistics, without raising their events.
    void increaseCurrencySpentStat(StatCode statCode, double amount);

private:
    void handleStatChangeEvents(Stat& stat, double oldValue, double newValue);
    /// Buy count that stands for as many levels as the wallet pays for.
    static constexpr int BuyMaximum = 100000;
    static constexpr int PartySize = 5;
    static constexpr const char* WordMaxLevel = "Max\nLevel";

    /// What the buy button of a row in a loadout says it does.
    const char* selectionWord() const { return selected ? "Remove" : "Select"; }

    // Each kind's drawing, in infobar/
    void refreshHero();
    void setHeroBuyFace();
    void setHeroNumbers(GameSystems::Leveler& hero);
    void setHeroAvailability(GameSystems::Leveler& hero);
    void setHeroGuardian(GameSystems::Leveler& hero);
    /// After a balance changed: whether the price can be paid. False, having done nothing, where the price itself
    /// depends on the balance, so that the whole row is due.
    bool refreshHeroAffordability();
    void refreshUpgrade();
    void setUpgradeState();
    void refreshItem();
    void refreshIapProduct();
    void refreshBoost();
    void setBoostBuyButton(const GameSystems::Unlockable& boost);
    void setCurrencyIcon();

    // The buttons' actions, in infobar/BuyActions.cpp
    void selectOrDrop();
    void buyUpgrade();
    void buyBoost();
    void boostVideoWatched();
    void buyProduct();
    void buyHero();
    void moveHeroIntoParty();
    void levelHeroUp();
    GameSystems::Unlockable* boostShown() const;
    bool productForSale() const;
    void openStoreForGems() const;
    void showHeroesAfterHire(bool inReserve) const;
    void clearBadge(BadgeType type, const std::string& id) const;
    void pulse(const Ref<Button>& button) const;
    void bookPurchase(double amount);
    void countStatistic(AttributeValue tag) const;
    Stat* wallet(StatCode code) const;

    bool isShown() const;
    void refreshWhenShown();
    void followCurrency(bool follow);
    void initializeUnlockable(GameSystems::Unlockable& unlockable);
    void initializeLeveler(GameSystems::Leveler& leveler);

    void onRankOnlyModeChanged(GameManager& gameManager, bool rankOnlyMode);
    void onCacheInvalidated(GameManager& gameManager, bool affectsGlobal);
    void onStatsAndCostsRecalculated(LevelerBase& leveler, bool affectsGlobal);
    void onLevelerLevelUp(LevelerBase& leveler, int oldLevel, int newLevel);
    void onHeroIsActive(LevelerBase& leveler);
    void handleUnlockableEvents(GameSystems::Unlockable& unlockable, bool unlocked);
    void handleUnlockableLevelUpEvents(GameSystems::Unlockable& unlockable);
    void handleUnlockableTimerEvents(GameSystems::Unlockable& unlockable);
    void handleUnlockableEventsUseChanged(GameSystems::Unlockable& unlockable, GameSystems::InUseType inUseType);
    void refreshExpires(Utilities::Timer& timer);
    void onAdWatched(const std::string& placement);

    InfoBarType infoBarType = InfoBarType::Hero;
    int costForNumberOfLevelsToUse = 1;
    Vec2 defaultPositionTxtPrice;
    Vec2 defaultPositionIconCurrency;
    double currentPrice = 0;
    /// What the hero's row showed at its last whole drawing: a price, or a word such as "Max\nLevel", and for which
    /// level cap, since the price of several levels stops at the cap. A balance that moves redraws the whole row when
    /// either has changed, as a cap raised by an item or an evolution tells the row nothing.
    bool showsHeroPrice = false;
    int heroCapShown = 0;
    bool selected = false;
};

} // namespace Ravelnor::CurrentGame
