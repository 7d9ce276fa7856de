/*
 * Builds the interface once the saved game is in, then hands each screen the data it shows. Init
 * does the work in a fixed order: it settles the orientation, borrows the director's lists, clones
 * rows and icons from templates, initialises the screens with them and only then subscribes to
 * events. It is reached from the end of the load or, failing that, from OnStart, and its flags let
 * the work run once. OnStart then shows the heroes view and starts a routine that prepares the
 * upgrades view over many frames while it is hidden. The rows and icons are shared: some screens
 * hold the address of the hub's own vectors, so those vectors must outlive them.
 */
#include "game/ui/shell/UIManager.h"

#include "game/ui/shell/MainView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/gamesystems/store/IAPManager.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "framework/utilities/PersistManager.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/UIHeroInfoView.h"
#include "game/ui/heroes/UIHeroView.h"
#include "game/ui/heroes/UIRageBarView.h"
#include "game/ui/heroes/UISelectLoadoutView.h"
#include "game/ui/heroes/UIStatsInfoView.h"
#include "game/ui/portals/UIEssenceUpgradesView.h"
#include "game/ui/portals/UIPortalInfoView.h"
#include "game/ui/portals/UIPortalView.h"
#include "game/ui/screens/UIGearInfoView.h"
#include "game/ui/screens/UIGearView.h"
#include "game/ui/screens/UIModalChestInfoView.h"
#include "game/ui/screens/UIModalChestView.h"
#include "game/ui/screens/UIQuestInfoView.h"
#include "game/ui/screens/UIQuestView.h"
#include "game/ui/screens/UIUpgradesView.h"
#include "game/ui/shell/bars/UICurrencyBarView.h"
#include "game/ui/shell/bars/UIMainOptionsView.h"
#include "game/ui/shell/bars/UIStageView.h"
#include "game/ui/shell/dialogs/UIModalGuardianView.h"
#include "game/ui/shell/dialogs/UIModalOfferView.h"
#include "game/ui/shell/dialogs/UIModalOfflineView.h"
#include "game/ui/shell/dialogs/UIModalPostResetView.h"
#include "game/ui/shell/dialogs/UIModalSettingsView.h"
#include "game/ui/shell/dialogs/UIModalTipsView.h"
#include "game/ui/shell/dialogs/UIRateAppView.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/store/UIStoreView.h"
#include "game/world/ConstantsManager.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

// The star count is the level of the first prestige leveler. A leveler without any counts as 0,
// which also keeps the index off an empty list.
int stars(const Leveler& leveler) {
    return leveler.PrestigeLevelers.empty() ? 0 : leveler.PrestigeLevelers[0]->CurrentLevel;
}

/// Most stars first, then by name.
std::vector<Ref<Leveler>> byStarsThenName(const std::vector<Ref<Leveler>>& levelers) {
    // Sorts a copy, so the director's list keeps its own order for everyone else who reads it
    // through the shared pointer.
    std::vector<Ref<Leveler>> sorted = levelers;
    // Stars decide first and names only break ties: Bran with 2, Ada with 2 and Zed with 0 come
    // out as Ada, Bran, Zed. Being stable, the sort leaves levelers with equal stars and equal
    // names in the director's order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Ref<Leveler>& a, const Ref<Leveler>& b) {
        const int starsA = stars(*a);
        const int starsB = stars(*b);
        return starsA != starsB ? starsA > starsB : a->ReferenceName < b->ReferenceName;
    });
    return sorted;
}

// Only the text is lowered, so the word has to be passed in lower case already. The text is taken
// by value because it is changed in place, and the lambda takes unsigned char because tolower is
// undefined for negative char values.
bool containsLowerCase(std::string text, std::string_view word) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find(word) != std::string::npos;
}

} // namespace

// Both the Mobile and the Desktop variants are bound here, but the members in use, such as
// rageBarView or badgeHeroes, are not. Those have to be assigned before Init reaches its badge
// loop and initializeScreens.
void UIManager::Describe(Fields& fields) {
    fields("canvas", canvas)("panelBottom", panelBottom)("panelLeft", panelLeft)("mainContainer", mainContainer);
    fields("mainContainerPlaceholder", mainContainerPlaceholder)("panelFlourishTop", panelFlourishTop);
    fields("panelFlourishLeft", panelFlourishLeft)("panelFlourishRight", panelFlourishRight);
    fields.Required("unplaced", unplaced)("frontOfUI", frontOfUI)("fadeUI", fadeUI);

    fields.Required("rageBarViewMobile", rageBarViewMobile).Required("rageBarViewDesktop", rageBarViewDesktop);
    fields.Required("mainOptionsMobile", mainOptionsMobile).Required("mainOptionsDesktop", mainOptionsDesktop);
    fields.Required("currencyBarViewMobile", currencyBarViewMobile);
    fields.Required("currencyBarViewDesktop", currencyBarViewDesktop);
    fields("badgeHeroesMobile", badgeHeroesMobile)("badgeUpgradesMobile", badgeUpgradesMobile);
    fields("badgeGearMobile", badgeGearMobile)("badgePortalsMobile", badgePortalsMobile);
    fields("badgeQuestsMobile", badgeQuestsMobile)("badgeShopMobile", badgeShopMobile);
    fields("badgeHeroesDesktop", badgeHeroesDesktop)("badgeUpgradesDesktop", badgeUpgradesDesktop);
    fields("badgeGearDesktop", badgeGearDesktop)("badgePortalsDesktop", badgePortalsDesktop);
    fields("badgeQuestsDesktop", badgeQuestsDesktop)("badgeShopDesktop", badgeShopDesktop);

    fields.Required("heroView", heroView).Required("upgradesView", upgradesView).Required("gearView", gearView);
    fields.Required("portalView", portalView).Required("questView", questView).Required("storeView", storeView);
    fields.Required("heroInfoView", heroInfoView).Required("portalInfoView", portalInfoView);
    fields.Required("gearInfoView", gearInfoView).Required("questInfoView", questInfoView);
    fields.Required("statsInfoView", statsInfoView).Required("essenceUpgradesView", essenceUpgradesView);
    fields.Required("portalInfoBattleView", portalInfoBattleView).Required("selectLoadoutView", selectLoadoutView);
    fields("statInfoView", statInfoView).Required("stageView", stageView).Required("offlineView", offlineView);
    fields.Required("settingsView", settingsView).Required("guardianView", guardianView);
    fields.Required("postResetView", postResetView).Required("offerView", offerView).Required("tipsView", tipsView);
    fields.Required("chestInfoView", chestInfoView)
        .Required("chestView", chestView)
        .Required("rateAppView", rateAppView);
}

// Set-up

PersistableObject* UIManager::Connect() {
    // Built once the director's and the world's records are in, so that the rows start from the loaded state. Without
    // a record of its own, the end of the load builds it.
    PersistManager::Instance()->OnLoadFromPersistedDataComplete.Add(*this, [this] {
        // Set before the call, since Init returns at once while this flag is false.
        directorLoaded = true;
        Init();
    });
    return this;
}

void UIManager::Init() {
    // Three cases end here: the hub is already built, Init was entered again from something it
    // called itself, or the director's data is not in yet. In the last case nothing is remembered,
    // so whoever sets directorLoaded must call Init again.
    if (isInitialized || isInitializing || !directorLoaded)
        return;
    isInitializing = true;
    Log::LogMessage("UIManager Init");
    // The battle's loot asks the hub where its counters are.
    Runtime::Current().Provide<BattleScreens>(*this);
    aspectRatio = ScreenUtility::GetAspectRatio();
    // Has to come before the building below: buildStoreRows picks its boosts by isLandscape, and
    // the badges and bars used further down are the ones chosen for the orientation.
    checkIsLandscapeForSetVars();
    // Until this has run the list pointers are null, and the builders dereference them without a
    // test.
    takeSharedObjects();
    // The tab badges start hidden. A layout may lack some of them, so an empty reference is
    // skipped.
    for (const Ref<Image>& badge : {badgeHeroes, badgeUpgrades, badgeGear, badgePortals, badgeQuests, badgeShop})
        if (badge)
            badge->Owner().SetActive(false);

    // The builders run before initializeScreens because that step passes their finished lists on,
    // and some screens take the list itself and not its address.
    buildHeroRows();
    buildGearIcons();
    buildQuestIcons();
    buildStoreRows();
    buildEssenceRows();
    initializeScreens();
    // Comes after the screens are initialised, because the handlers refresh heroView, upgradesView
    // and storeView directly.
    subscribe();
    isInitializing = false;
    // Set last, as prepareUpgradeRows waits for this flag before it touches the upgrades view.
    isInitialized = true;
}

// Takes two kinds of link. The plain lists are held by address, so later changes to the director's
// vectors are seen here, and the director must outlive the hub's use of them. The parties, the
// timers and the essence leveler are references copied now, so if the director assigned another
// object to one of its members, the hub would still hold the earlier one.
void UIManager::takeSharedObjects() {
    GameManager& director = *GameManager::Instance();
    heroes = &director.Heroes;
    gear = &director.Gear;
    gearEnemies = &director.GearEnemies;
    chests = &director.Chests;
    boosts = &director.Boosts;
    guardians = &director.Guardians;
    heroesActive = director.HeroesActive;
    guardiansActive = director.GuardiansActive;
    currencies = &director.Currencies;
    iapProducts = &director.IapProducts;
    globalLevelersForStats = director.GlobalLevelersForStats;
    gameStats = &director.GameStats;
    timerPortalCoinRecharge = director.TimerPortalCoinRecharge;
    timerPortalTrueDeathRecharge = director.TimerPortalTrueDeathRecharge;
    timerPortalRenewalRecharge = director.TimerPortalRenewalRecharge;
    timerRaidExpires = director.TimerRaidExpires;
    timerChallengeDungeonExpires = director.TimerChallengeDungeonExpires;
    timerDailyChest = director.TimerDailyChest;
    quests = &director.AllQuests;
    essenceUpgradesLeveler = director.EssenceUpgradesLeveler;
}

// Gives a row what all rows share and leaves its subject to the caller, which sets a Leveler, an
// Unlockable or an IapProduct. It needs gameStats and currencies, so it must not run before
// takeSharedObjects. Unlike the icons, rows are not initialised by the builders here.
UIGenericInfoBarPartial& UIManager::cloneRow(SceneObject* parent) {
    const SceneObject& row = *ConstantsManager::Instance()->DefaultUIGenericInfoBarPartialForCloning;
    UIGenericInfoBarPartial& copy =
        MonoFactoryManager::Instance()->Clone(Require(row.Get<UIGenericInfoBarPartial>()), parent, true, false, "");
    // Every row reads the statistics and pays in the currencies.
    copy.GameStats = gameStats;
    copy.Currencies = currencies;
    return copy;
}

// The copy waits under unplaced and is not ready yet: the caller sets its View and its leveler or
// quest, and then calls Initialize.
UIGenericIconPartial& UIManager::cloneIcon() {
    const SceneObject& icon = *ConstantsManager::Instance()->DefaultUIGenericIconPartialForCloning;
    UIGenericIconPartial& copy = MonoFactoryManager::Instance()->Clone(Require(icon.Get<UIGenericIconPartial>()),
                                                                       &unplaced->Owner(), false, false, "");
    copy.Cloned = true;
    return copy;
}

void UIManager::buildHeroRows() {
    infoBarsHeroes.reserve(heroes->size());
    // The row order is settled here, once, from the stars the heroes have at start-up.
    for (const Ref<Leveler>& hero : byStarsThenName(*heroes)) {
        UIGenericInfoBarPartial& row = cloneRow(&unplaced->Owner());
        row.Guardians = guardians;
        row.Leveler = hero;
        row.HeroesActive = heroesActive;
        infoBarsHeroes.push_back(row);
    }
}

void UIManager::buildGearIcons() {
    // Only the player's gear gets sibling positions. Enemy gear is sorted but not positioned, and
    // the chests keep the director's order.
    buildLevelerIcons(byStarsThenName(*gear), gearView, true, gearIcons);
    buildLevelerIcons(byStarsThenName(*gearEnemies), gearInfoView, false, gearIconsEnemies);
    buildLevelerIcons(*chests, chestView, false, chestIcons);
}

void UIManager::buildLevelerIcons(const std::vector<Ref<Leveler>>& levelers, const Ref<UI::UIView>& view,
                                  bool inListOrder, std::vector<Ref<UIGenericIconPartial>>& icons) {
    // Each icon is given the screen that will show it, so that no part is ever initialised without its view.
    int i = 0;
    for (const Ref<Leveler>& leveler : levelers) {
        UIGenericIconPartial& icon = cloneIcon();
        icon.View = view;
        icon.SetLeveler(*leveler);
        // Counts from 0 for each list. buildQuestIcons later starts from 0 again under the same
        // parent, so only the order within one list can be relied on, not the absolute index.
        if (inListOrder)
            icon.Owner().SetSiblingIndex(i++);
        icon.Initialize();
        icons.push_back(icon);
    }
}

void UIManager::buildQuestIcons() {
    std::vector<Ref<Quest>> shown;
    for (const Ref<Quest>& quest : *quests)
        if (!quest->HiddenOnComplete && !quest->Claimed)
            shown.push_back(quest);
    // Completed quests come first, whatever else differs. Among the rest, those not hidden before
    // completion lead, then higher progress, then the name. So a completed quest precedes one at
    // 80 percent, which precedes one at 30 percent, and two at 30 percent go by QuestName.
    std::stable_sort(shown.begin(), shown.end(), [](const Ref<Quest>& a, const Ref<Quest>& b) {
        if (a->Claimed != b->Claimed)
            return !a->Claimed;
        if (a->IsComplete != b->IsComplete)
            return a->IsComplete;
        if (a->HiddenBeforeComplete != b->HiddenBeforeComplete)
            return !a->HiddenBeforeComplete;
        const double progressA = a->GetProgressPercentage();
        const double progressB = b->GetProgressPercentage();
        if (progressA != progressB)
            return progressA > progressB;
        return a->QuestName < b->QuestName;
    });

    questIcons.reserve(shown.size());
    int i = 0;
    for (const Ref<Quest>& quest : shown) {
        UIGenericIconPartial& icon = cloneIcon();
        icon.View = questView;
        icon.SetQuest(*quest);
        icon.Owner().SetSiblingIndex(i++);
        icon.Initialize();
        questIcons.push_back(icon);
    }
}

void UIManager::buildStoreRows() {
    // Boosts are filtered by the edition they are not for. In landscape a boost whose object name
    // contains "mobile" in any letter case is dropped, in portrait one containing "desktop". A
    // name with neither word is kept in both, so a boost needs no mark to be sold everywhere.
    const std::string_view otherEdition = isLandscape ? "mobile" : "desktop";
    for (const Ref<Leveler>& boost : *boosts)
        if (!containsLowerCase(boost->Owner().Name, otherEdition))
            boostsForPlatform.push_back(boost);

    std::vector<Ref<IAPProduct>> products;
    // A product is left out by switching its own object off. This is read once here, while the
    // rows are being built.
    for (const Ref<IAPProduct>& product : *iapProducts)
        if (product->Owner().IsActiveSelf())
            products.push_back(product);

    infoBarsStore.reserve(boostsForPlatform.size() + products.size());
    // Boost rows go in ahead of product rows, and storeView receives them as one list. The two
    // kinds differ by what is set: a boost row has Leveler and Unlockable, a product row has
    // IapProduct.
    for (const Ref<Leveler>& boost : boostsForPlatform) {
        UIGenericInfoBarPartial& row = cloneRow(&unplaced->Owner());
        row.Unlockable = boost->GetUnlockableForDisplay();
        row.Leveler = boost;
        infoBarsStore.push_back(row);
    }
    for (const Ref<IAPProduct>& product : products) {
        UIGenericInfoBarPartial& row = cloneRow(&unplaced->Owner());
        row.HeroesActive = heroesActive;
        row.IapProduct = product;
        infoBarsStore.push_back(row);
    }
}

void UIManager::buildEssenceRows() {
    // Ordered by Id and not by price or level, so the rows keep the same places from one start to
    // the next.
    UnlockableList upgrades = essenceUpgradesLeveler->GetUnlockables();
    std::stable_sort(upgrades.begin(), upgrades.end(),
                     [](const Ref<Unlockable>& a, const Ref<Unlockable>& b) { return a->Id < b->Id; });
    infoBarsUpgradesEssence.reserve(upgrades.size());
    for (const Ref<Unlockable>& upgrade : upgrades) {
        UIGenericInfoBarPartial& row = cloneRow(&unplaced->Owner());
        // Each upgrade is asked for its own root leveler, instead of every row being given
        // essenceUpgradesLeveler.
        row.Leveler = upgrade->RootLeveler();
        row.Unlockable = upgrade;
        infoBarsUpgradesEssence.push_back(row);
    }
}

// Every screen follows the same pattern: its inputs are assigned first and Initialize comes last,
// so a new input belongs above that call. Only the rage bar, the currency bar and the main options
// are shown here; the other screens are merely made ready.
void UIManager::initializeScreens() {
    rageBarView->Heroes = heroesActive;
    rageBarView->Initialize();
    rageBarView->Show();
    currencyBarView->Currencies = currencies;
    currencyBarView->Initialize();
    currencyBarView->Show();
    stageView->Initialize();
    heroView->Heroes = heroes;
    heroView->HeroesActive = heroesActive;
    heroView->GuardiansActive = guardiansActive;
    heroView->Currencies = currencies;
    // Passes the address of the hub's vector, so the view follows later changes to it. The vector
    // must stay a member and not become a local list.
    heroView->InfoBars = &infoBarsHeroes;
    heroView->GameStats = gameStats;
    heroView->Initialize();
    gearView->Gear = gear;
    gearView->GearIcons = &gearIcons;
    gearView->Initialize();
    gearInfoView->Gear = gear;
    gearInfoView->HeroesActive = heroesActive;
    gearInfoView->GlobalLevelersForStats = globalLevelersForStats;
    gearInfoView->Initialize();
    questView->Quests = quests;
    questView->QuestIcons = &questIcons;
    questView->Initialize();
    questInfoView->Currencies = currencies;
    questInfoView->Initialize();
    storeView->Currencies = currencies;
    // Assigned from the vector itself, unlike heroView's list, so buildStoreRows must have filled
    // it by now.
    storeView->InfoBars = infoBarsStore;
    storeView->Initialize();
    mainOptionsView->Initialize();
    mainOptionsView->Show();
    heroInfoView->Heroes = heroes;
    heroInfoView->Guardians = guardians;
    heroInfoView->HeroesActive = heroesActive;
    heroInfoView->GuardiansActive = guardiansActive;
    heroInfoView->Currencies = currencies;
    // This list is still empty here, as none of the builders called by Init fills it. upgradesView
    // gets the same address below, so both screens see the same rows as soon as some are added.
    heroInfoView->InfoBars = &infoBarsUpgrades;
    heroInfoView->QuestIcons = &questIcons;
    heroInfoView->GameStats = gameStats;
    heroInfoView->Initialize();
    upgradesView->Heroes = heroes;
    upgradesView->Guardians = guardians;
    upgradesView->HeroesActive = heroesActive;
    upgradesView->GuardiansActive = guardiansActive;
    upgradesView->Currencies = currencies;
    upgradesView->GameStats = gameStats;
    upgradesView->InfoBars = &infoBarsUpgrades;
    upgradesView->Initialize();
    portalView->Currencies = currencies;
    portalView->GameStats = gameStats;
    portalView->Gear = gear;
    portalView->TimerPortalCoinRecharge = timerPortalCoinRecharge;
    portalView->TimerPortalTrueDeathRecharge = timerPortalTrueDeathRecharge;
    portalView->TimerPortalRenewalRecharge = timerPortalRenewalRecharge;
    portalView->TimerRaidExpires = timerRaidExpires;
    portalView->TimerChallengeDungeonExpires = timerChallengeDungeonExpires;
    portalView->Initialize();
    portalInfoView->Heroes = heroes;
    portalInfoView->Currencies = currencies;
    portalInfoView->GameStats = gameStats;
    portalInfoView->Initialize();

    offlineView->Currencies = currencies;
    offlineView->Initialize();
    guardianView->HeroesActive = heroesActive;
    guardianView->GuardiansActive = guardiansActive;
    guardianView->Currencies = currencies;
    guardianView->Initialize();
    settingsView->Initialize();
    statsInfoView->HeroesActive = heroesActive;
    statsInfoView->Heroes = *heroes;
    statsInfoView->Guardians = *guardians;
    statsInfoView->Items = *gear;
    statsInfoView->GameStats = gameStats;
    statsInfoView->Initialize();
    essenceUpgradesView->InfoBars = infoBarsUpgradesEssence;
    essenceUpgradesView->EssenceUpgradesLeveler = essenceUpgradesLeveler;
    essenceUpgradesView->Currencies = currencies;
    essenceUpgradesView->Initialize();
    portalInfoBattleView->Heroes = heroes;
    portalInfoBattleView->HeroesActive = heroesActive;
    portalInfoBattleView->Guardians = guardians;
    portalInfoBattleView->GuardiansActive = guardiansActive;
    portalInfoBattleView->Gear = gear;
    portalInfoBattleView->Currencies = currencies;
    portalInfoBattleView->GameStats = gameStats;
    portalInfoBattleView->TimerRaidExpires = timerRaidExpires;
    portalInfoBattleView->TimerChallengeDungeonExpires = timerChallengeDungeonExpires;
    portalInfoBattleView->Initialize();
    selectLoadoutView->Guardians = guardians;
    selectLoadoutView->GuardiansActive = guardiansActive;
    selectLoadoutView->Initialize();
    postResetView->HeroesActive = heroesActive;
    postResetView->Heroes = heroes;
    postResetView->GameStats = gameStats;
    postResetView->Currencies = currencies;
    postResetView->Initialize();
    tipsView->Initialize();
    chestInfoView->Currencies = currencies;
    chestInfoView->Initialize();
    chestView->TimerDailyChest = timerDailyChest;
    chestView->Currencies = currencies;
    chestView->IconsChests = chestIcons;
    chestView->Chests = chests;
    chestView->Gear = gear;
    chestView->Initialize();
    offerView->Chests = chests;
    offerView->Initialize();
    rateAppView->Initialize();
}

// Init's guard makes this run once. A second run would add the handlers again, and each event
// would then refresh the screens twice.
void UIManager::subscribe() {
    GameManager::Instance()->OnCacheInvalidated.Add(*this, &UIManager::onCacheInvalidated);
    IAPManager::Instance()->OnLoadProductsFromThirdPartyStoreSuccess.Add(*this, &UIManager::onProductsLoaded);
}

// Both arguments are ignored, so a global invalidation and a narrower one cause the same work. The
// heroes view's figures are refreshed on every call, while the upgrades view is left alone unless
// it is visible.
void UIManager::onCacheInvalidated(GameManager& /*manager*/, bool /*global*/) {
    heroView->RefreshDpsHpInfo();
    upgradesView->RefreshIfVisible();
}

// The store's answer can arrive long after the rows were built. They are refreshed here, not built
// again.
void UIManager::onProductsLoaded(IAPManager& /*store*/) {
    storeView->RefreshIfVisible();
}

// Plays on a fresh clone so that the icon in the list is never moved or faded itself. The call
// returns while the fade and the evolution are still running, which is why the clone is handed
// back and not destroyed here.
UIGenericIconPartial& UIManager::StartEvolution(UI::UIView& view, Leveler& leveler,
                                                const UIGenericIconPartial* shownIcon) {
    constexpr float FadeInSeconds = 0.2f;
    constexpr float FadeInTo = 0.8f;
    const SceneObject& iconTemplate = *ConstantsManager::Instance()->DefaultUIGenericIconPartialForCloning;
    UIGenericIconPartial& clone = MonoFactoryManager::Instance()->Clone(
        Require(iconTemplate.Get<UIGenericIconPartial>()), frontOfUI.Get(), true, false, "");
    clone.View = view;
    clone.Cloned = true;
    clone.Initialize();
    // Here the leveler is set after Initialize, the reverse of buildLevelerIcons, and Refresh
    // follows so that the clone shows it.
    clone.SetLeveler(leveler);
    clone.Refresh();
    clone.Owner().SetLocalPosition({0, 0});
    if (shownIcon) {
        // The two icons have different parents, so the place is copied with Position and not as a
        // local position. Without a shown icon the clone stays at the origin of frontOfUI, set
        // just above.
        clone.Owner().SetPosition(shownIcon->Owner().Position());
        clone.Owner().SetLocalScale(shownIcon->Owner().LocalScale());
    }
    // Dims to 0.8 and not to 1 within 0.2 seconds, so the screen behind stays faintly visible. A
    // layout without fadeUI plays the evolution undimmed.
    if (fadeUI)
        RenderManager::Fade(*fadeUI, false, FadeInSeconds, 0, FadeInTo);
    // Evolve works on a CanvasGroup. One that came with the template is reused, and a second is
    // added only if there is none.
    CanvasGroup* group = clone.Owner().Get<CanvasGroup>();
    RenderManager::Evolve(group ? *group : clone.Owner().Add<CanvasGroup>(), frontOfUI->Position());
    return clone;
}

void UIManager::OnStart() {
    // A scene without a director has no load to wait for.
    if (!isInitialized) {
        // Stands in for the end of the load, or Init's guard would refuse. Should the load end
        // later after all, its call finds isInitialized set and does nothing.
        directorLoaded = true;
        Init();
    }
    // Keeps the layout, the first view and the preparing routine to a single run, even if OnStart
    // is called again.
    if (checkedIsLandscape)
        return;
    checkedIsLandscape = true;
    checkIsLandscape();
    // The first view appears without the sound of a tab change, as no one has tapped anything.
    ShowMainView(MainView::Heroes, false);
    StartRoutine(prepareUpgradeRows());
}

// Once the saved game is in and plays, the upgrades view builds the rows of what is for sale a few a frame, while it
// is hidden. Opened before they are all made, it makes the rest itself. Then, once the host has drawn a frame, the
// view's labels that already have their text (the filter tabs' captions and the note for an empty list) are laid out
// and their letters painted, one label a frame, since painting outlined letters for the first time is what made the
// first opening slow. The rows and the totals are written only when the view opens, and are left to that frame; once it
// has opened, there is nothing left to prepare.
Routine UIManager::prepareUpgradeRows() {
    constexpr int RowsPerFrame = 6;
    // Tests after waiting, so at least one frame passes even when Init is already done and no rows
    // are made in the frame that starts the game.
    do
        co_await WaitForNextFrame();
    while (!isInitialized);
    // Visibility is tested first, so a view opened in the meantime is not given further batches.
    // At 6 rows a pass, 60 rows are spread over about ten frames.
    while (!upgradesView->IsVisible() && upgradesView->PrepareRows(RowsPerFrame))
        co_await WaitForNextFrame();

    // Opening the view ends the routine here, as there is then nothing left to prepare out of
    // sight.
    while (!CanvasSystem::Current().HasDrawn()) {
        if (upgradesView->IsVisible())
            co_return;
        co_await WaitForNextFrame();
    }
    // Those that show when the view does: rows that wait switched off are passed over.
    for (const Ref<Label>& label : upgradesView->Owner().GetAllInChildren<Label>()) {
        if (upgradesView->IsVisible())
            break;
        // The loop sleeps a frame between labels, and one gathered earlier may be gone by the time
        // its turn comes.
        if (label)
            CanvasSystem::Current().Rehearse(*label);
        co_await WaitForNextFrame();
    }
}

} // namespace Ravelnor::CurrentGame
