/*
 * Drives the hero detail view: it binds the scene's widgets, follows one hero at a time and
 * redraws the tab that is selected. Opening a hero drops the previous one, subscribes to the new
 * one and starts on the Info tab. Refresh then hides the pooled rows, moves the selected tab's
 * container or rows into the shared scroll area and updates the options and tab buttons. Game
 * events reach the same drawing code, some through a throttle and some directly. Most drawing
 * helpers read the current hero unchecked, so they rely on callers having tested it.
 */
#include "game/ui/heroes/UIHeroInfoView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/ui/RectTransformExtensions.h"
#include "framework/ui/UIAnimator.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/screens/UIQuestInfoView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/StringHelpers.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

using WidgetParts::SetAlpha;
using WidgetParts::SetText;

namespace {

namespace Numbers = Utilities::DoubleExtensions;

constexpr float HeaderIconScale = 1.25f;
using namespace HeroScreenParts;

/// The rank buy counts in the order the button steps through them.
constexpr int BuyCounts[] = {1, 10, 25, 100};
void hideHand() {
    GameManager::Instance()->HideHandIcon();
}

// The sort is stable, so unlockables with equal unlock levels keep the order they arrived in.
void orderByUnlockLevel(UnlockableList& unlockables) {
    std::stable_sort(unlockables.begin(), unlockables.end(), [](const Ref<Unlockable>& a, const Ref<Unlockable>& b) {
        return a->UnlockLevel < b->UnlockLevel;
    });
}

} // namespace

// Binds names to members. The names are plain strings that the compiler cannot compare with the
// members, so a mismatch would not show up in a build.
void UIHeroInfoView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields("container", Container)("btnClose", BtnClose)("scrollContainer", ScrollContainer);
    fields("scrollContent", ScrollContent)("viewOptionsContainer", ViewOptionsContainer);
    fields("btnInfo", BtnInfo)("btnStats", BtnStats)("btnUpgrades", BtnUpgrades)("btnAbilities", BtnAbilities);
    fields("btnEvolve", BtnEvolve)("txtViewOptionsBtnEvolveText", TxtViewOptionsBtnEvolveText);
    fields("optionsContainer", OptionsContainer)("txtBuyCountText", TxtBuyCountText);
    fields("txtRankAmount", TxtRankAmount)("txtStarAmount", TxtStarAmount)("txtReclaimAmount", TxtReclaimAmount);
    fields("txtReserveAmount", TxtReserveAmount)("txtRankLabel", TxtRankLabel)("txtStarLabel", TxtStarLabel);
    fields("txtReclaimLabel", TxtReclaimLabel)("txtReserveText", TxtReserveText)("btnBuyCount", BtnBuyCount);
    fields("btnAddRank", BtnAddRank)("btnAddStar", BtnAddStar)("btnReclaimAll", BtnReclaimAll);
    fields("btnReserve", BtnReserve)("iconCurrencyRank", IconCurrencyRank)("iconCurrencyStars", IconCurrencyStars);
    fields("iconCurrencyReclaim", IconCurrencyReclaim)("iconCurrencyReserve", IconCurrencyReserve);
    fields("infoContainer", InfoContainer)("rageContainer", RageContainer)("txtRace", TxtRace)("txtClass", TxtClass);
    fields("txtDamageType", TxtDamageType)("txtWeaponType", TxtWeaponType)("txtArmorType", TxtArmorType);
    fields("txtGuardian", TxtGuardian)("txtDpsInfo", TxtDpsInfo)("txtHPInfo", TxtHPInfo);
    fields("statsContainer", StatsContainer)("txtDps", TxtDps)("txtHP", TxtHP);
    fields("txtCriticalPercentage", TxtCriticalPercentage)("txtCriticalBonus", TxtCriticalBonus);
    fields("txtEvadePercentage", TxtEvadePercentage)("txtResistDark", TxtResistDark);
    fields("txtResistEarth", TxtResistEarth)("txtResistEnergy", TxtResistEnergy)("txtResistFire", TxtResistFire);
    fields("txtResistIce", TxtResistIce)("txtResistLight", TxtResistLight)("txtResistPoison", TxtResistPoison);
    fields("txtResistWind", TxtResistWind)("txtResistPhysical", TxtResistPhysical);
    fields("txtResistMagical", TxtResistMagical)("txtBonusAgainst", TxtBonusAgainst);
    fields("evolveContainer", EvolveContainer)("requiredQuestsContainer", RequiredQuestsContainer);
    fields("questIconsContainers", QuestIconsContainers)("txtBonuses", TxtBonuses);
    fields("txtRequiredQuestsLabel", TxtRequiredQuestsLabel)("btnEvolveContainerEvolve", BtnEvolveContainerEvolve);
    fields("iconBtnEvolveCurrency", IconBtnEvolveCurrency)("txtBtnEvolveText", TxtBtnEvolveText);
    fields("txtBtnEvolveAmount", TxtBtnEvolveAmount)("iconContainer", IconContainer)("txtName", TxtName);
    fields("txtDescription", TxtDescription)("genericIcon", GenericIcon);
}

// Makes the click handlers reachable by name. The names mix two capitalisation styles and have to
// be kept exactly as they are registered.
void UIHeroInfoView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("ClickBtnClose", *this, &UIHeroInfoView::ClickBtnClose);
    actions("btnClickChangeHeroInfoViewType", *this, &UIHeroInfoView::btnClickChangeHeroInfoViewType);
    actions("btnClickChangeBuyCount", *this, &UIHeroInfoView::btnClickChangeBuyCount);
    actions("ClickBtnAddRank", *this, &UIHeroInfoView::ClickBtnAddRank);
    actions("ClickBtnReserve", *this, &UIHeroInfoView::ClickBtnReserve);
    actions("ClickBtnReclaimAll", *this, &UIHeroInfoView::ClickBtnReclaimAll);
    actions("ClickBtnAddStar", *this, &UIHeroInfoView::ClickBtnAddStar);
}

// Set-up and opening

void UIHeroInfoView::Initialize() {
    if (GenericIcon && IconContainer) {
        // The member starts as the template. It is cloned under the header container, and the
        // member is then pointed at the copy, so every later call on GenericIcon reaches the
        // clone.
        UIGenericIconPartial& copy =
            MonoFactoryManager::Instance()->Clone(*GenericIcon, &IconContainer->Owner(), true, false, "");
        copy.Cloned = true;
        copy.Owner().SetParent(&IconContainer->Owner(), Keep::LocalPlacement);
        // Local placement is kept when the parent changes, so position and scale have to be set
        // explicitly to centre the icon on its container.
        copy.Owner().SetLocalPosition({0, 0});
        copy.Owner().SetLocalScale({HeaderIconScale, HeaderIconScale});
        copy.View = *this;
        copy.Initialize();
        GenericIcon = copy;
    }
    // The three default positions are read from the scene at set-up, giving price layout a fixed
    // origin to return to after a label or icon has been shifted.
    if (IconCurrencyReclaim)
        defaultPositionIconCurrencyReclaimAll = IconCurrencyReclaim->Owner().LocalPosition();
    if (TxtReclaimAmount)
        defaultPositionTxtPriceReclaimAll = TxtReclaimAmount->Owner().LocalPosition();
    if (TxtReserveText)
        defaultPositionTxtReserveText = TxtReserveText->Owner().LocalPosition();
    if (HeroesActive) {
        HeroesActive->OnPartyMemberDied.Add(*this, &UIHeroInfoView::onPartyMemberChanged);
        HeroesActive->OnPartyMemberFullHealth.Add(*this, &UIHeroInfoView::onPartyMemberChanged);
    }
    if (TxtStarLabel)
        defaultBtnStarLabel = TxtStarLabel->Text();
    // Of the currencies, only gems is subscribed to here. If the list has no such stat, nothing is
    // hooked up.
    if (Currencies)
        if (Stat* gems = FindStat(*Currencies, StatCode::Gems))
            gems->OnValueChanged.Add(*this, &UIHeroInfoView::handleStatChangeEvents);
    GameManager::Instance()->OnRankOnlyModeChanged.Add(*this, &UIHeroInfoView::onRankOnlyModeChanged);
    UIView::Initialize();
}

// Does not detach an earlier hero; ShowHero calls RemoveLeveler first. Without that, the previous
// hero would still trigger redraws of a view that now shows another one.
void UIHeroInfoView::SetLeveler(GameSystems::Leveler& hero) {
    leveler = hero;
    needsRefreshHeroViewReclaimAll = false;
    hero.OnStatsAndCostsRecalculated.Add(*this, &UIHeroInfoView::onHeroRecalculated);
    if (GenericIcon)
        GenericIcon->SetLeveler(hero);
}

// Does nothing when no hero is set, so it can be called before the first one. The handler is
// removed before the reference is cleared, because the reference is needed to reach the event.
void UIHeroInfoView::RemoveLeveler() {
    if (!leveler)
        return;
    if (GenericIcon)
        GenericIcon->RemoveLeveler();
    leveler->OnStatsAndCostsRecalculated.Remove(*this, &UIHeroInfoView::onHeroRecalculated);
    leveler = {};
}

void UIHeroInfoView::ShowHero(GameSystems::Leveler& hero) {
    RemoveLeveler();
    SetLeveler(hero);
    // Set before Show, so a newly opened hero starts on Info whatever tab the last one was left
    // on.
    ViewType = HeroInfoViewType::Info;
    Show();
}

void UIHeroInfoView::Show() {
    scrollToTop();
    UIView::Show();
}

void UIHeroInfoView::scrollToTop() {
    if (!ScrollContent)
        return;
    SceneObject& content = ScrollContent->Owner();
    // Only the vertical offset is reset; the horizontal position is kept.
    content.SetLocalPosition({content.LocalPosition().X, 0});
}

// Drawing

void UIHeroInfoView::Refresh() {
    // The guard for everything below: the tab methods dereference the hero without testing it
    // again.
    if (!leveler)
        return;
    GameSystems::Leveler& hero = *leveler;
    SetText(TxtName, StringHelpers::GetHeroName(hero));
    const Unlockable* display = hero.GetUnlockableForDisplay();
    SetText(TxtDescription, display ? display->Description : std::string());
    SetText(TxtDpsInfo, Numbers::ToStringShort(GetDps(hero)));
    SetText(TxtHPInfo, Numbers::ToStringShort(GetMaxHP(hero)));
    // Rows of all tabs and heroes share one pool, so every row is switched off first and the
    // chosen tab turns its own back on.
    hideRows();
    // The quest detail opened from this tab borrows its icon from here: the tab stays as it is under it.
    if (ViewType == HeroInfoViewType::Evolve && UIManager::Instance()->QuestInfoView() &&
        UIManager::Instance()->QuestInfoView()->IsVisible())
        return;

    // Each case moves the containers it does not use out of the scroll area, because they would
    // otherwise take up grid cells beside the current content. A value that matches no tab changes
    // no content, but the options row, tab buttons and icon are still updated.
    switch (ViewType) {
    case HeroInfoViewType::Info: placeInfo(); break;
    case HeroInfoViewType::Stats:
        showInScroll(StatsContainer);
        moveBack(InfoContainer);
        moveBack(EvolveContainer);
        setStatsView();
        break;
    case HeroInfoViewType::Upgrades:
        moveBack(InfoContainer);
        moveBack(StatsContainer);
        moveBack(EvolveContainer);
        // The flags give new rows the game stats and force the rows into list order.
        placeRows(upgradeList(), true, true);
        break;
    case HeroInfoViewType::Abilities:
        moveBack(InfoContainer);
        moveBack(StatsContainer);
        moveBack(EvolveContainer);
        // Here new rows get no game stats, and sibling order is left as it is rather than set from
        // the list.
        placeRows(abilityList(), false, false);
        break;
    case HeroInfoViewType::Evolve:
        showInScroll(EvolveContainer);
        moveBack(InfoContainer);
        moveBack(StatsContainer);
        setEvolveView();
        break;
    default: break;
    }

    setOptionsView();
    setHeroInfoViewTypeButtons();
    if (GenericIcon)
        GenericIcon->Refresh();
}

void UIHeroInfoView::hideRows() {
    if (!InfoBars)
        return;
    for (const Ref<UIGenericInfoBarPartial>& row : *InfoBars)
        if (row && row->Owner().IsActiveSelf()) {
            row->SubViewVisible = false;
            row->Owner().SetActive(false);
        }
}

// The grid has one cell size for all its children, so this height applies to everything in the
// scroll area. The width is left alone.
void UIHeroInfoView::fitCell(float height) {
    if (ScrollContent)
        ScrollContent->SetCellSize({ScrollContent->CellSize().X, height});
}

void UIHeroInfoView::showInScroll(const Ref<RectTransform>& container) {
    if (!container || !ScrollContent)
        return;
    // The grid cell takes the container's height before the container goes in, so that the whole
    // tab fits in a single cell.
    fitCell(UI::RectTransformExtensions::GetHeight(*container));
    container->Owner().SetActive(true);
    container->Owner().SetParent(&ScrollContent->Owner(), Keep::LocalPlacement);
    container->Owner().SetLocalScale({1, 1});
}

void UIHeroInfoView::moveBack(const Ref<RectTransform>& container) {
    if (!container)
        return;
    // Parked under the view itself and inactive, the container leaves the grid but stays available
    // for the next showInScroll.
    container->Owner().SetParent(&Owner(), Keep::LocalPlacement);
    container->Owner().SetActive(false);
}

void UIHeroInfoView::placeInfo() {
    showInScroll(InfoContainer);
    if (Unlockable* rage = GetRageAbility(*leveler); rage && RageContainer) {
        // The rage row sits in its own container inside the Info tab, not in the grid. It comes
        // from the same pool, so hideRows has just switched it off and it must be activated again
        // here. A hero without a rage ability skips the block.
        UIGenericInfoBarPartial* found = findRow(*rage);
        UIGenericInfoBarPartial& row = found ? *found : makeRow(*rage, false);
        row.Owner().SetActive(true);
        row.Owner().SetParent(&RageContainer->Owner(), Keep::LocalPlacement);
        row.Owner().SetLocalScale({1, 1});
        row.Owner().SetLocalPosition({0, 0});
        row.SubViewVisible = true;
        row.Refresh();
    }
    moveBack(StatsContainer);
    moveBack(EvolveContainer);
    setInfoView();
}

void UIHeroInfoView::placeRows(const UnlockableList& unlockables, bool withGameStats, bool orderChildren) {
    if (!ScrollContent)
        return;
    int i = 0;
    for (const Ref<Unlockable>& unlockable : unlockables) {
        UIGenericInfoBarPartial* found = findRow(*unlockable);
        UIGenericInfoBarPartial& row = found ? *found : makeRow(*unlockable, withGameStats);
        // Called for each row, so the grid ends up with the height of the last one placed.
        fitCell(UI::RectTransformExtensions::GetHeight(RectTransform::Of(row.Owner())));
        row.Owner().SetActive(true);
        row.Owner().SetParent(&ScrollContent->Owner(), Keep::LocalPlacement);
        row.Owner().SetLocalScale({1, 1});
        row.SubViewVisible = true;
        if (orderChildren)
            row.Owner().SetSiblingIndex(i);
        row.Refresh();
        ++i;
    }
}

// Combines the hero's own unlockables that are not automatic with the passives of its rank
// leveler. The passives are left out in PvP and Challenge areas, and also when the hero has no
// rank leveler.
UnlockableList UIHeroInfoView::upgradeList() const {
    UnlockableList list;
    for (const Ref<Unlockable>& unlockable : leveler->GetUnlockables())
        if (!unlockable->AutoUnlock)
            list.push_back(unlockable);
    const AreaType area = WorldManager::Instance()->GetAreaType();
    if (area != AreaType::PvP && area != AreaType::Challenge)
        if (GameSystems::Leveler* rank = Prestige(*leveler, RankLeveler)) {
            UnlockableList passives;
            for (const Ref<Unlockable>& unlockable : rank->GetUnlockables())
                if (unlockable->UnlockableType == UnlockType::Passive)
                    passives.push_back(unlockable);
            orderByUnlockLevel(passives);
            list.insert(list.end(), passives.begin(), passives.end());
        }
    // Automatic unlocks come first, then ascending level. Only rank passives can be automatic
    // here, since the hero's own were filtered. For example, hero upgrades at levels 50 and 10
    // with an automatic passive at level 100 give 100, 10, 50.
    std::stable_sort(list.begin(), list.end(), [](const Ref<Unlockable>& a, const Ref<Unlockable>& b) {
        if (a->AutoUnlock != b->AutoUnlock)
            return a->AutoUnlock;
        return a->UnlockLevel < b->UnlockLevel;
    });
    return list;
}

// Takes the rank leveler's unlockables that are not passive, the counterpart of the passives
// listed under upgrades. Without a rank leveler the list is empty and the tab shows no rows.
UnlockableList UIHeroInfoView::abilityList() const {
    UnlockableList list;
    if (GameSystems::Leveler* rank = Prestige(*leveler, RankLeveler))
        for (const Ref<Unlockable>& unlockable : rank->GetUnlockables())
            if (unlockable->UnlockableType != UnlockType::Passive)
                list.push_back(unlockable);
    orderByUnlockLevel(list);
    return list;
}

// Both ids must match. Rows made for earlier heroes stay in the pool, so comparing the unlockable
// alone could return a row bound to another hero.
UIGenericInfoBarPartial* UIHeroInfoView::findRow(const Unlockable& unlockable) const {
    if (!InfoBars)
        return nullptr;
    for (const Ref<UIGenericInfoBarPartial>& row : *InfoBars)
        if (row && row->Leveler && row->Unlockable && row->Leveler->Id == leveler->Id &&
            row->Unlockable->Id == unlockable.Id)
            return row.Get();
    return nullptr;
}

// Clones the shared row template under this view and fills in its data before CloneIcon and
// Initialize run, so that both find the fields set. The row is activated and given its final
// parent by the caller.
UIGenericInfoBarPartial& UIHeroInfoView::makeRow(Unlockable& unlockable, bool withGameStats) {
    const SceneObject& row = *ConstantsManager::Instance()->DefaultUIGenericInfoBarPartialForCloning;
    UIGenericInfoBarPartial& copy =
        MonoFactoryManager::Instance()->Clone(Require(row.Get<UIGenericInfoBarPartial>()), &Owner(), true, false, "");
    // Decided once, when the row is made. A row that findRow returns later keeps what it was given
    // here.
    if (withGameStats)
        copy.GameStats = GameStats;
    copy.Currencies = Currencies;
    copy.Guardians = Guardians;
    copy.Leveler = leveler;
    copy.Unlockable = unlockable;
    copy.HeroesActive = HeroesActive;
    copy.View = *this;
    copy.CloneIcon(false);
    copy.Initialize();
    // Joining the pool is what lets findRow reuse the row and hideRows switch it off on the next
    // refresh.
    if (InfoBars)
        InfoBars->push_back(copy);
    return copy;
}

void UIHeroInfoView::setInfoView() {
    const AttributeList& attributes = leveler->Attributes;
    SetText(TxtRace, StringHelpers::GetRace(attributes));
    SetText(TxtClass, StringHelpers::GetClass(attributes));
    SetText(TxtDamageType,
            StringHelpers::GetPhysicalOrMagical(attributes) + " / " + StringHelpers::GetDamageType(attributes));
    SetText(TxtWeaponType, StringHelpers::GetMeleeOrRanged(attributes));
    SetText(TxtArmorType, StringHelpers::GetArmorType(attributes));

    // A hero whose faction no guardian shares names none.
    std::string guardianName;
    // The guardian is matched by faction: the first one whose first faction has the hero's value
    // ends the search, even if it has no display unlockable, in which case the name stays empty.
    const Attribute* faction = WidgetParts::FirstFaction(attributes);
    if (faction && Guardians)
        for (const Ref<GameSystems::Leveler>& guardian : *Guardians) {
            const Attribute* theirs = guardian ? WidgetParts::FirstFaction(guardian->Attributes) : nullptr;
            if (theirs && theirs->Value == faction->Value) {
                if (const Unlockable* display = guardian->GetUnlockableForDisplay())
                    guardianName = display->ReferenceName;
                break;
            }
        }
    SetText(TxtGuardian, guardianName);
}

// Disables the button of the open tab and enables the others. Tab numbers start at 1 and the array
// at 0, so type 3 disables buttons[2], which is BtnUpgrades. Types outside 1 to 5 leave the
// buttons untouched.
void UIHeroInfoView::setHeroInfoViewTypeButtons() {
    const int type = static_cast<int>(ViewType);
    if (type < 1 || type > 5)
        return;
    const Ref<Button> buttons[] = {BtnInfo, BtnStats, BtnUpgrades, BtnAbilities, BtnEvolve};
    for (int i = 0; i < 5; ++i)
        if (buttons[i])
            buttons[i]->SetInteractable(i + 1 != type);
}

// With a count of 25 the labels read "X 25" and "Rank + 25".
void UIHeroInfoView::SetBuyCountText() {
    SetText(TxtBuyCountText, "X " + std::to_string(BuyCount));
    SetText(TxtRankLabel, "Rank + " + std::to_string(BuyCount));
}

// Following the game

void UIHeroInfoView::handleStatChangeEvents(Stat& /*stat*/, double /*oldValue*/, double /*newValue*/) {
    throttledRefresh();
}

void UIHeroInfoView::onHeroRecalculated(LevelerBase& /*hero*/, bool /*affectsGlobal*/) {
    throttledRefresh();
}

// Limits how often events redraw the view. A hidden view ignores them altogether.
void UIHeroInfoView::throttledRefresh() {
    if (!IsVisible())
        return;
    // Wall-clock time, so that a fast game speed does not let a burst of loot redraw the view more often.
    const auto secondsSince = [this] {
        return static_cast<double>(Time::UtcNow().Ticks - lastStatChangedRefresh) / DateTime::TicksPerSecond;
    };
    // Zero means no throttled redraw has happened yet, so the first event draws at once. Later
    // ones inside the minimum interval are put off for the time that remains: with an interval of
    // 2 seconds and 0.5 elapsed, the delay would be 1.5.
    if (lastStatChangedRefresh != 0 && secondsSince() < MinimumSecondsBeforeRefresh) {
        RefreshInSeconds(static_cast<float>(MinimumSecondsBeforeRefresh - secondsSince()));
        return;
    }
    RefreshIfVisible();
    // Stamped after drawing, so the interval runs from the end of the redraw. Tab and buy count
    // clicks call Refresh directly and do not move this stamp.
    lastStatChangedRefresh = Time::UtcNow().Ticks;
}

// Not throttled: a mode change redraws a visible view immediately.
void UIHeroInfoView::onRankOnlyModeChanged(GameManager& /*gameManager*/, bool /*rankOnlyMode*/) {
    RefreshIfVisible();
}

void UIHeroInfoView::onPartyMemberChanged(PartyMember& /*member*/) {
    // Only the options row is redrawn when a party member dies or is back at full health; the tab
    // content stays. The hero is tested because this path does not go through Refresh.
    if (IsVisible() && leveler)
        setOptionsView();
}

// The buttons

void UIHeroInfoView::ClickBtnClose() {
    hideHand();
    Pulse(BtnClose);
    // The flag is cleared whenever a hero is set, so this extra refresh covers only what happened
    // while the current hero was shown.
    if (needsRefreshHeroViewReclaimAll)
        UIManager::Instance()->RefreshHeroReclaimAll();
    Hide(0);
}

void UIHeroInfoView::btnClickChangeHeroInfoViewType(int heroInfoViewTypeInt) {
    hideHand();
    // The number is converted before any range check. One outside 1 to 5 skips the pulse below,
    // which would otherwise index past the array.
    ViewType = static_cast<HeroInfoViewType>(heroInfoViewTypeInt);
    const Ref<Button> buttons[] = {BtnInfo, BtnStats, BtnUpgrades, BtnAbilities, BtnEvolve};
    if (heroInfoViewTypeInt >= 1 && heroInfoViewTypeInt <= 5)
        Pulse(buttons[heroInfoViewTypeInt - 1]);
    PlayClick();
    Refresh();
    // Scrolls after the redraw, so the new tab starts at its top instead of at the offset left by
    // the previous one.
    scrollToTop();
}

// Steps to the next count and wraps at the end: 25 gives 100, and 100 gives 1. A count that is not
// in the table also restarts at 1.
int UIHeroInfoView::NextBuyCount(int buyCount) {
    const auto* at = std::find(std::begin(BuyCounts), std::end(BuyCounts), buyCount);
    if (at == std::end(BuyCounts) || at + 1 == std::end(BuyCounts))
        return BuyCounts[0];
    return *(at + 1);
}

void UIHeroInfoView::btnClickChangeBuyCount() {
    hideHand();
    Pulse(BtnBuyCount);
    PlayClick();
    // The count changes before the labels and the refresh, so both work with the new value.
    BuyCount = NextBuyCount(BuyCount);
    SetBuyCountText();
    Refresh();
}

// The price operations of the options row

void UIHeroInfoView::makePriceAvailable(Button* button, Label* txtPrice, Label* txtLabel, Image* iconCurrency,
                                        bool available) {
    ShowPriceAvailable(button, txtPrice, txtLabel, iconCurrency, available);
}

void UIHeroInfoView::adjustPricePosition(Label& txtPrice, Image& iconCurrency, Vec2 defaultPositionTxtPrice,
                                         Vec2 defaultPositionIconCurrency) {
    PlaceShortPrice(txtPrice, &iconCurrency.Owner(), defaultPositionTxtPrice, defaultPositionIconCurrency);
}

} // namespace Ravelnor::CurrentGame
