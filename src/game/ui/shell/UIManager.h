#pragma once

#include "framework/utilities/MonoSingleton.h"
#include "framework/utilities/PersistableData.h"
#include "framework/utilities/ScreenUtility.h"
#include "game/Rules.h"
#include "game/battle/BattleScreens.h"
#include "game/director/screens/DirectorScreens.h"
#include "game/ui/heroes/UIHeroView.h"
#include "game/ui/heroes/UISelectLoadoutView.h"
#include "game/ui/portals/UIPortalInfoBattleView.h"
#include "game/ui/shell/BadgeItem.h"
#include "game/ui/widgets/IconTaps.h"

#include <optional>

namespace Ravelnor::Engine {
class Image;
class Canvas;
class RectTransform;
class Sprite;
} // namespace Ravelnor::Engine

namespace Ravelnor::GameSystems {
class IAPManager;
class IAPProduct;
}

namespace Ravelnor::Utilities {
class Timer;
}

namespace Ravelnor::UI {
class UIView;
}

namespace Ravelnor::CurrentGame {

class GameManager;
class Party;
class UICurrencyBarView;
class UIGearInfoView;
class UIGearView;
class UIGenericIconPartial;
class UIGenericInfoBarPartial;
class UIHeroInfoView;
class UIMainOptionsView;
class UIModalChestInfoView;
class UIModalChestView;
class UIModalGuardianView;
class UIModalOfferView;
class UIModalOfflineView;
class UIModalPostResetView;
class UIModalSettingsView;
class UIModalTipsView;
class UIEssenceUpgradesView;
class UIPortalInfoView;
class UIPortalView;
class UIQuestInfoView;
class UIQuestView;
class UIRageBarView;
class UIRateAppView;
class UIStageView;
class UIStatsInfoView;
class UIStoreView;
class UIUpgradesView;

/// The interface's hub: the one component that holds every screen of the game. It hands each screen the director's
/// lists, builds the rows and icons that the screens share once, switches between the six main views, lays the
/// screens out for the screen's orientation, and keeps the "new" badges with their saved record.
///
/// It reads the player's state and never owns it. Its source files are in hub/, one for each heading below.
class UIManager : public MonoSingleton<UIManager>, public DirectorScreens, public BattleScreens, public IconTaps {
public:
    /// The hub's saved record.
    struct UIanagerPersistableData : PersistableData {
        std::vector<BadgeItem> BadgeItems;
        int BuyCountHero = 0;
        int BuyCountRank = 0;

        void Describe(RecordMembers& members) override;
    };

    /// What a record may hold of the buy counts; anything above loads as 1.
    static constexpr int MaxBuyCountHero = 100000;
    static constexpr int MaxBuyCountRank = 100;

    void Describe(Fields& fields) override;
    void Init() override;
    std::unique_ptr<PersistableData> GetPersistableData() override;
    void LoadFromPersistedData(const PersistableData* data, std::string_view json) override;

    bool IsInitialized() const { return isInitialized; }
    bool IsLandscape() const { return isLandscape; }
    Utilities::ScreenUtility::AspectRatio AspectRatio() const { return aspectRatio; }

    // The screens, as the layout chose them
    Ref<UIRageBarView> RageBarView() const { return rageBarView; }
    Ref<UICurrencyBarView> CurrencyBarView() const { return currencyBarView; }
    Ref<UIStageView> StageView() const { return stageView; }
    Ref<UIMainOptionsView> MainOptionsView() const { return mainOptionsView; }
    Ref<UIHeroView> HeroView() const { return heroView; }
    Ref<UIUpgradesView> UpgradesView() const { return upgradesView; }
    Ref<UIGearView> GearView() const { return gearView; }
    Ref<UIPortalView> PortalView() const { return portalView; }
    Ref<UIQuestView> QuestView() const { return questView; }
    Ref<UIStoreView> StoreView() const { return storeView; }
    Ref<UIHeroInfoView> HeroInfoView() const { return heroInfoView; }
    Ref<UIPortalInfoView> PortalInfoView() const { return portalInfoView; }
    Ref<UIGearInfoView> GearInfoView() const { return gearInfoView; }
    Ref<UIQuestInfoView> QuestInfoView() const { return questInfoView; }
    Ref<UIStatsInfoView> StatsInfoView() const { return statsInfoView; }
    Ref<UIEssenceUpgradesView> EssenceUpgradesView() const { return essenceUpgradesView; }
    Ref<UIPortalInfoBattleView> PortalInfoBattleView() const { return portalInfoBattleView; }
    Ref<UISelectLoadoutView> SelectLoadoutView() const { return selectLoadoutView; }
    Ref<UIModalOfflineView> OfflineView() const { return offlineView; }
    Ref<UIModalSettingsView> SettingsView() const { return settingsView; }
    Ref<UIModalGuardianView> GuardianView() const { return guardianView; }
    Ref<UIModalPostResetView> PostResetView() const { return postResetView; }
    Ref<UIModalOfferView> OfferView() const { return offerView; }
    Ref<UIModalTipsView> TipsView() const { return tipsView; }
    Ref<UIModalChestInfoView> ChestInfoView() const { return chestInfoView; }
    Ref<UIModalChestView> ChestView() const { return chestView; }
    Ref<UIRateAppView> RateAppView() const { return rateAppView; }

    // The tab badges on the main options buttons, as the layout chose them
    Ref<Image> BadgeHeroes() const { return badgeHeroes; }
    Ref<Image> BadgeUpgrades() const { return badgeUpgrades; }
    Ref<Image> BadgeGear() const { return badgeGear; }
    Ref<Image> BadgePortals() const { return badgePortals; }
    Ref<Image> BadgeQuests() const { return badgeQuests; }
    Ref<Image> BadgeShop() const { return badgeShop; }

    Ref<SceneObject> FrontOfUI() const { return frontOfUI; }
    /// Where rows and icons wait while no screen shows them.
    Ref<RectTransform> Unplaced() const { return unplaced; }
    Ref<Image> FadeUI() const { return fadeUI; }
    const std::vector<Ref<UIGenericInfoBarPartial>>& InfoBarsUpgradesEssence() const { return infoBarsUpgradesEssence; }

    // The rows and icons built at start-up, for the screens that have no accessor of their own to them yet
    const std::vector<Ref<UIGenericInfoBarPartial>>& InfoBarsHeroes() const { return infoBarsHeroes; }
    const std::vector<Ref<UIGenericInfoBarPartial>>& InfoBarsStore() const { return infoBarsStore; }
    const std::vector<Ref<UIGenericIconPartial>>& ChestIcons() const { return chestIcons; }
    const std::vector<Ref<UIGenericIconPartial>>& QuestIcons() const { return questIcons; }
    const std::vector<Ref<Leveler>>& BoostsForPlatform() const { return boostsForPlatform; }
    const std::vector<BadgeItem>& BadgeItems() const { return badgeItems; }

    // Main views
    /// As a player's tap makes it: the tutorial hand moves on, the tab's badge goes, the button pulses in landscape.
    void ShowMainView(int view);
    void ShowMainView(int view, bool playAudio);
    /// The switch alone, after that many seconds of real time.
    void ShowMainView(int view, float delay);
    void ShowViewStore(int storeViewType);
    void ShowViewHeroes(int heroViewType);
    /// The evolution seen in front of every screen: a copy of the icon over the one shown, the screen dimmed behind it.
    /// The copy is the caller's to destroy when its routine ends.
    UIGenericIconPartial& StartEvolution(UI::UIView& view, Leveler& leveler, const UIGenericIconPartial* shownIcon);
    void PauseRageWiggle(bool pause) override;

    // Badges
    void AddBadge(BadgeType badgeType, const std::string& id) override;
    void ShowBadges(BadgeType badgeType);
    /// The number of pending badges of that type before the removal.
    int ClearBadge(BadgeType badgeType, const std::string& id);
    /// The hero list's, which the record keeps.
    int BuyCountHero() const;
    /// The hero detail's, which the record keeps.
    int BuyCountRank() const;
    void ClearBadges(BadgeType badgeType) override;

    // What the director asks of the screens
    PersistableObject* Connect() override;
    void RefreshCurrencyBar() override;
    void ShowStageBar() override;
    void RefreshStageBar() override;
    void ShowRetreat(bool show) override;
    void ShowVersion(std::string_view version) override;
    void ShowOfflineStagingAllowed(bool allowed) override;
    void ShowPlayerId(const std::string& playerId) override;
    void ShowLoginFailed() override;
    Vec2 PositionOf(HandSpot spot) override;
    /// Where loot lands: a currency counter's icon, the gear view or the stage bar's chests button.
    Vec2 PositionOf(LootTarget target) const override;
    void ShowHeroesView() override;
    bool IsShowingPortals() override;
    void ShowPortalInfoBattleView(const std::string& worldId, PortalInfoBattleViewType type,
                                  bool scaleLevelText) override;
    /// The portal view's way into an area: the screen before a battle, about that world, with no hero chosen.
    /// The tip, if any, shows with the screen, which may wait for the faces of the foes it shows.
    void OpenPortalInfoBattleView(const std::string& worldId, PortalInfoBattleViewType type,
                                  std::optional<ShowTipType> tip = std::nullopt);
    void ShowOfflineGains(const OfflineGains& gains) override;
    void ShowRenewal(double shardsGained, Leveler* nextActiveGuardian) override;
    void ShowNewGuardian(Leveler& guardian, HandSpot spot) override;
    /// The heroes view's price for reclaiming every hero's shards follows their ranks.
    void RefreshHeroReclaimAll();
    /// After the offline report: asks for a rating when it is due. False when it is not.
    bool ShowRateAppIfDue();
    void ShowTip(ShowTipType type) override;
    void RefreshStore() override;
    void RefreshStoreIfVisible() override;
    void HideStarterOffer() override;

    // What a tapped icon opens
    void OpenHeroDetail(Leveler& hero) override;
    void OpenEnemyTip(TemplateBoss& templateBoss) override;
    void OpenQuestDetail(UIGenericIconPartial& questIcon) override;
    std::vector<Ref<UIGenericIconPartial>> GearIcons() override { return gearIcons; }
    std::vector<Ref<UIGenericIconPartial>> GearIconsEnemies() override { return gearIconsEnemies; }
    void OpenGearDetail(UIGenericIconPartial& gearIcon, bool isIconSelected, bool isFromGearScreen) override;
    void OpenChest(Leveler& chest) override;

protected:
    void OnStart() override;

private:
    // Set-up
    void takeSharedObjects();
    void buildHeroRows();
    void buildGearIcons();
    void buildLevelerIcons(const std::vector<Ref<Leveler>>& levelers, const Ref<UI::UIView>& view, bool inListOrder,
                           std::vector<Ref<UIGenericIconPartial>>& icons);
    void buildQuestIcons();
    void buildStoreRows();
    void buildEssenceRows();
    void initializeScreens();
    void subscribe();
    UIGenericInfoBarPartial& cloneRow(SceneObject* parent);
    UIGenericIconPartial& cloneIcon();
    void onCacheInvalidated(GameManager& manager, bool global);
    void onProductsLoaded(IAPManager& store);

    // Layout
    void checkIsLandscapeForSetVars();
    void checkIsLandscape();
    void applyLandscape();
    void applyPortraitAspectRatio();
    void placeMainOptionsButtons(float buttonWidth);
    void changeMainOptionsViewButtonForIPhoneX();
    void tallScreenBlock(bool blockA);
    Routine checkIsLandscapeDelay();
    Routine prepareUpgradeRows();

    // Main views
    Routine showMainView(int view, float delay);
    Ref<UI::UIView> mainView(int view) const;
    std::vector<const Engine::Sprite*> picturesToWaitFor(int view) const;
    void showPortalInfoBattleView(std::optional<ShowTipType> tip);
    Routine showPortalInfoBattleViewOnceIn(std::vector<const Engine::Sprite*> pictures, int asked,
                                           std::optional<ShowTipType> tip);
    std::vector<Ref<UI::UIView>> overlaysAndDialogs() const;

    // Badges
    void hideRowBadges(const std::vector<Ref<UIGenericIconPartial>>& icons);

    // Layout anchors
    Ref<Engine::Canvas> canvas;
    Ref<RectTransform> panelBottom;
    Ref<RectTransform> panelLeft;
    Ref<RectTransform> mainContainer;
    Ref<RectTransform> mainContainerPlaceholder;
    Ref<Image> panelFlourishTop;
    Ref<Image> panelFlourishLeft;
    Ref<Image> panelFlourishRight;
    /// Where the rows and icons wait until a screen places them: a clipped rectangle of no size, so that they stay
    /// active and unseen.
    Ref<RectTransform> unplaced;
    Ref<SceneObject> frontOfUI;
    Ref<Image> fadeUI;
    Vec2 mainContainerPosition;
    Vec2 mainContainerScale; ///< zero keeps the authored scale
    float mainContainerHeight = 0;
    bool isLandscape = false;
    Utilities::ScreenUtility::AspectRatio aspectRatio = Utilities::ScreenUtility::AspectRatio::Unknown;
    bool checkedIsLandscape = false;

    // The variants for portrait and for landscape, and the ones in use
    Ref<UIRageBarView> rageBarViewMobile, rageBarViewDesktop, rageBarView;
    Ref<UIMainOptionsView> mainOptionsMobile, mainOptionsDesktop, mainOptionsView;
    Ref<UICurrencyBarView> currencyBarViewMobile, currencyBarViewDesktop, currencyBarView;
    Ref<Image> badgeHeroesMobile, badgeUpgradesMobile, badgeGearMobile, badgePortalsMobile, badgeQuestsMobile,
        badgeShopMobile;
    Ref<Image> badgeHeroesDesktop, badgeUpgradesDesktop, badgeGearDesktop, badgePortalsDesktop, badgeQuestsDesktop,
        badgeShopDesktop;
    Ref<Image> badgeHeroes, badgeUpgrades, badgeGear, badgePortals, badgeQuests, badgeShop;

    // Screens
    Ref<UIHeroView> heroView;
    Ref<UIUpgradesView> upgradesView;
    Ref<UIGearView> gearView;
    Ref<UIQuestView> questView;
    Ref<UIPortalView> portalView;
    Ref<UIStoreView> storeView;
    Ref<UIHeroInfoView> heroInfoView;
    Ref<UIPortalInfoView> portalInfoView;
    Ref<UIGearInfoView> gearInfoView;
    Ref<UIQuestInfoView> questInfoView;
    Ref<UI::UIView> statInfoView;
    Ref<UIEssenceUpgradesView> essenceUpgradesView;
    Ref<UIPortalInfoBattleView> portalInfoBattleView;
    Ref<UIStatsInfoView> statsInfoView;
    Ref<UISelectLoadoutView> selectLoadoutView;
    Ref<UIStageView> stageView;
    Ref<UIModalOfflineView> offlineView;
    Ref<UIModalSettingsView> settingsView;
    Ref<UIModalGuardianView> guardianView;
    Ref<UIModalPostResetView> postResetView;
    Ref<UIModalOfferView> offerView;
    Ref<UIModalTipsView> tipsView;
    Ref<UIModalChestInfoView> chestInfoView;
    Ref<UIModalChestView> chestView;
    Ref<UIRateAppView> rateAppView;

    // Shared objects, the director's
    const std::vector<Ref<Leveler>>* heroes = nullptr;
    const std::vector<Ref<Leveler>>* gear = nullptr;
    const std::vector<Ref<Leveler>>* gearEnemies = nullptr;
    const std::vector<Ref<Leveler>>* chests = nullptr;
    const std::vector<Ref<Leveler>>* boosts = nullptr;
    const std::vector<Ref<Leveler>>* guardians = nullptr;
    Ref<Party> heroesActive;
    Ref<Party> guardiansActive;
    const std::vector<Ref<Stat>>* currencies = nullptr;
    const std::vector<Ref<GameSystems::IAPProduct>>* iapProducts = nullptr;
    std::shared_ptr<std::vector<Ref<Leveler>>> globalLevelersForStats;
    const std::vector<Ref<Stat>>* gameStats = nullptr;
    Ref<Timer> timerPortalCoinRecharge, timerPortalTrueDeathRecharge, timerPortalRenewalRecharge, timerRaidExpires,
        timerChallengeDungeonExpires, timerDailyChest;
    const std::vector<Ref<Quest>>* quests = nullptr;
    static constexpr double PicturesPollSeconds = 0.1;
    int mainViewsAsked = 0;        // a screen that waited for its pictures gives way to one asked for meanwhile
    int portalInfoBattleAsked = 0; // so does the screen before a battle, to another or to any main view
    Ref<Leveler> essenceUpgradesLeveler;
    std::vector<Ref<Leveler>> boostsForPlatform;

    // Built once at start-up
    std::vector<Ref<UIGenericInfoBarPartial>> infoBarsHeroes;
    std::vector<Ref<UIGenericInfoBarPartial>> infoBarsStore;
    std::vector<Ref<UIGenericInfoBarPartial>> infoBarsUpgrades;
    std::vector<Ref<UIGenericInfoBarPartial>> infoBarsUpgradesEssence;
    std::vector<Ref<UIGenericIconPartial>> gearIcons;
    std::vector<Ref<UIGenericIconPartial>> gearIconsEnemies;
    std::vector<Ref<UIGenericIconPartial>> chestIcons;
    std::vector<Ref<UIGenericIconPartial>> questIcons;

    std::vector<BadgeItem> badgeItems;

    bool directorLoaded = false;
    bool isInitialized = false;
    bool isInitializing = false;
};

} // namespace Ravelnor::CurrentGame
