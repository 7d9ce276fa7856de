/*
 * Fills the statistics overlay, one tab at a time, from the party's shared levelers and the game's
 * stats. Refresh makes sure the repeating routine runs, rebuilds the subsets of levelers, moves
 * the chosen tab's panel into the scroll content and writes its labels. ViewType picks the tab,
 * and the tab buttons set it before they refresh. autoRefreshEnabled ties the parts together:
 * Refresh raises it and starts the routine, the routine loops while it is set, and Hide lowers it.
 */
#include "game/ui/heroes/UIStatsInfoView.h"

#include "engine/canvas/Actions.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/ui/UIAnimator.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/NumberText.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

using WidgetParts::SetText;

namespace {

/// What a line shows when the game keeps no such statistic.
constexpr const char* MissingStatistic = "-";

/// The kinds of object that are not counted among the other levelers of the party's shared bonuses.
constexpr AttributeValue NotOtherLevelers[] = {
    AttributeValue::ItemType_Ward,   AttributeValue::ItemType_Generic,    AttributeValue::ObjectType_Item,
    AttributeValue::ObjectType_Hero, AttributeValue::ObjectType_Guardian, AttributeValue::ObjectType_Dungeon,
    AttributeValue::ObjectType_Raid, AttributeValue::ObjectType_Special,  AttributeValue::ObjectType_Boost,
    AttributeValue::ObjectType_Male, AttributeValue::ObjectType_Female,   AttributeValue::ObjectType_Equipped,
    AttributeValue::ObjectType_Lore};

bool isObjectType(const Attribute& attribute) {
    return attribute.Name == AttributeName::ObjectType;
}

bool hasObjectType(const Leveler& leveler, AttributeValue value) {
    return std::any_of(leveler.Attributes.begin(), leveler.Attributes.end(),
                       [&](const Attribute& each) { return isObjectType(each) && each.Value == value; });
}

// One object type outside the list is enough: an active leveler tagged both ObjectType_Item and
// ObjectType_Stage counts, one tagged only ObjectType_Item does not, nor does one without an
// object type.
bool isOtherLeveler(const Leveler& leveler) {
    return leveler.IsActive &&
           std::any_of(leveler.Attributes.begin(), leveler.Attributes.end(), [](const Attribute& each) {
               return isObjectType(each) && std::find(std::begin(NotOtherLevelers), std::end(NotOtherLevelers),
                                                      each.Value) == std::end(NotOtherLevelers);
           });
}

// The function pointer means that a lambda passed here cannot capture anything. The order of the
// list is kept.
std::vector<Ref<Leveler>> subset(const std::vector<Ref<Leveler>>& levelers, bool (*keep)(const Leveler&)) {
    std::vector<Ref<Leveler>> kept;
    std::copy_if(levelers.begin(), levelers.end(), std::back_inserter(kept),
                 [&](const Ref<Leveler>& each) { return keep(*each); });
    return kept;
}

std::string grouped(double value) {
    return GroupedText(value);
}

std::string shortForm(double value) {
    return DoubleExtensions::ToStringShort(value, false);
}

std::string countdown(double seconds) {
    return FloatExtensions::ToStringCountdown(static_cast<float>(seconds));
}

} // namespace

void UIStatsInfoView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields.Required("container", Container).Required("btnClose", BtnClose);
    fields.Required("scrollContainer", ScrollContainer).Required("scrollContent", ScrollContent);
    fields.Required("btnInfo", BtnInfo).Required("btnStats", BtnStats);
    fields.Required("infoContainer", InfoContainer).Required("statsContainer", StatsContainer);
    fields("txtDps", TxtDps)("txtHP", TxtHP)("txtBonuses", TxtBonuses)("txtPotentialBonuses", TxtPotentialBonuses);
    fields("txtBonusesHp", TxtBonusesHp)("txtPotentialBonusesHp", TxtPotentialBonusesHp);
    fields("txtTimeSinceInstall", TxtTimeSinceInstall)("txtTimePlayedRealTime", TxtTimePlayedRealTime);
    fields("txtTimePlayedGameTime", TxtTimePlayedGameTime)("txtTimePlayedThisSession", TxtTimePlayedThisSession);
    fields("txtHighestStage", TxtHighestStage)("txtHighestHeroLevel", TxtHighestHeroLevel);
    fields("txtTotalStages", TxtTotalStages)("txtTotalDungeons", TxtTotalDungeons)("txtTotalRaids", TxtTotalRaids);
    fields("txtTotalGold", TxtTotalGold)("txtTotalShards", TxtTotalShards)("txtTotalRaidCoins", TxtTotalRaidCoins);
    fields("txtTotalDungeonCoins", TxtTotalDungeonCoins)("txtTotalKills", TxtTotalKills);
    fields("txtTotalItems", TxtTotalItems)("txtTotalResets", TxtTotalResets);
    fields("txtTotalEvolutions", TxtTotalEvolutions)("txtTotalAscensions", TxtTotalAscensions);
    fields("txtTotalTrueDeaths", TxtTotalTrueDeaths);
    fields("txtFastest500", TxtFastest500)("txtFastest1000", TxtFastest1000)("txtFastest1500", TxtFastest1500);
    fields("txtFastest2000", TxtFastest2000)("txtFastest2500", TxtFastest2500)("txtFastest3000", TxtFastest3000);
}

void UIStatsInfoView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("ClickBtnClose", *this, &UIStatsInfoView::ClickBtnClose);
    actions("btnClickChangeStatsInfoViewType", *this, &UIStatsInfoView::btnClickChangeStatsInfoViewType);
}

// Lifecycle

void UIStatsInfoView::Initialize() {
    UIView::Initialize();
    // A copy taken once, so heroes added to Heroes later do not appear in it. The evolutions total
    // reads it because the subset called heroes holds only those in the party's shared list.
    allHeroes = Heroes;
    GameManager::Instance()->OnRankOnlyModeChanged.Add(*this, &UIStatsInfoView::onRankOnlyModeChanged);
}

void UIStatsInfoView::Show() {
    scrollToTop();
    UIView::Show();
}

void UIStatsInfoView::Hide(float hideDelay) {
    // The routine is not stopped here: it may still be waiting, and its loop ends at the next test
    // that finds the flag down.
    autoRefreshEnabled = false;
    UIView::Hide(hideDelay);
}

void UIStatsInfoView::scrollToTop() {
    SceneObject& content = ScrollContent->Owner();
    content.SetLocalPosition({content.LocalPosition().X, 0});
}

void UIStatsInfoView::ClickBtnClose() {
    UI::UIAnimator::ClickButton(BtnClose->Owner(), UI::UIEase::ButtonClick1, {});
    AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.ButtonClick);
    Hide(0);
}

void UIStatsInfoView::btnClickChangeStatsInfoViewType(int statsInfoViewTypeInt) {
    // The tab is set after this Show, so it is the Refresh further down that brings up the chosen
    // one: 1 gives Info, 2 gives Stats. Another number would animate no button and leave the
    // panels as they are.
    if (!IsVisible())
        Show();
    ViewType = static_cast<StatsInfoViewType>(statsInfoViewTypeInt);
    if (ViewType == StatsInfoViewType::Stats)
        UI::UIAnimator::ClickButton(BtnStats->Owner(), UI::UIEase::ButtonClick1, {});
    else if (ViewType == StatsInfoViewType::Info)
        UI::UIAnimator::ClickButton(BtnInfo->Owner(), UI::UIEase::ButtonClick1, {});
    AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.ButtonClick);
    Refresh();
    scrollToTop();
}

void UIStatsInfoView::onRankOnlyModeChanged(GameManager& /*gameManager*/, bool /*rankOnlyMode*/) {
    RefreshIfVisible();
}

Routine UIStatsInfoView::autoRefresh() {
    while (autoRefreshEnabled) {
        // The wait comes first because the Refresh that started the routine fills the tab itself.
        // Real time keeps the pace independent of the speed of the game.
        co_await WaitRealTime(AutoRefreshSeconds);
        RefreshIfVisible();
    }
}

// Refresh

void UIStatsInfoView::Refresh() {
    // The flag is down at first and after a Hide. Later refreshes, the routine's own among them,
    // find it set and start no second routine.
    if (!autoRefreshEnabled) {
        // Raised before the routine starts, because the loop tests it first and would otherwise
        // end at once.
        autoRefreshEnabled = true;
        // A routine of an earlier opening may not have woken since its hide; it would run beside the new one.
        autoRefreshRoutine.Stop();
        autoRefreshRoutine = StartRoutine(autoRefresh());
    }
    rebuildSubsets();

    switch (ViewType) {
    case StatsInfoViewType::Stats:
        showPanel(*StatsContainer, *InfoContainer);
        setStatsView();
        break;
    case StatsInfoViewType::Info:
        showPanel(*InfoContainer, *StatsContainer);
        setInfoView();
        break;
    default: break;
    }
}

void UIStatsInfoView::rebuildSubsets() {
    // Copied anew each time, so levelers that joined or left the shared list since the last
    // refresh are accounted for. The subsets may overlap, as each is filtered on its own from the
    // whole list.
    globalLevelersForStats = *HeroesActive->GlobalLevelersForStats;
    heroes = subset(globalLevelersForStats,
                    [](const Leveler& each) { return hasObjectType(each, AttributeValue::ObjectType_Hero); });
    Guardians = subset(globalLevelersForStats,
                       [](const Leveler& each) { return hasObjectType(each, AttributeValue::ObjectType_Guardian); });
    // Unlike heroes, guardians and boosts, items must also be active to get in.
    Items = subset(globalLevelersForStats, [](const Leveler& each) {
        return each.IsActive && hasObjectType(each, AttributeValue::ObjectType_Item);
    });
    boosts = subset(globalLevelersForStats,
                    [](const Leveler& each) { return hasObjectType(each, AttributeValue::ObjectType_Boost); });
    otherLevelers = subset(globalLevelersForStats, isOtherLeveler);
}

void UIStatsInfoView::showPanel(RectTransform& shown, RectTransform& put) {
    // The cell takes the panel's height and keeps its own width, so the content fits the tab
    // shown: a cell 600 wide with a panel 900 high becomes 600 by 900.
    ScrollContent->SetCellSize({ScrollContent->CellSize().X, shown.Height()});
    shown.Owner().SetActive(true);
    shown.Owner().SetParent(&ScrollContent->Owner(), Keep::LocalPlacement);
    shown.Owner().SetLocalScale({1, 1});
    // The other panel leaves the content as well as being hidden, so that the grid lays out only
    // the one shown.
    put.Owner().SetParent(&Owner(), Keep::LocalPlacement);
    put.Owner().SetActive(false);
    // The tab that is showing cannot be chosen again.
    BtnInfo->SetInteractable(&shown != InfoContainer.Get());
    BtnStats->SetInteractable(&shown != StatsContainer.Get());
}

// The tabs

void UIStatsInfoView::setInfoView() {
    double dps = 0;
    double hp = 0;
    for (const Ref<Leveler>& hero : heroes) {
        dps += GetDps(*hero);
        hp += GetMaxHP(*hero);
    }
    SetText(TxtDps, shortForm(dps));
    SetText(TxtHP, shortForm(hp));
    setInfoBonusData(StatCode::Damage, *TxtBonuses, *TxtPotentialBonuses);
    setInfoBonusData(StatCode::HP, *TxtBonusesHp, *TxtPotentialBonusesHp);
}

void UIStatsInfoView::setStatsView() {
    const GameManager& game = *GameManager::Instance();
    // Without GameStats the lines search this empty list, find nothing and show the dash. It has
    // to outlive stats, which may refer to it.
    const std::vector<Ref<Stat>> none;
    const std::vector<Ref<Stat>>& stats = GameStats ? *GameStats : none;
    // Looks up one stat, by code alone or by code and tag, and writes one label. TxtHighestStage
    // asks for Highest tagged ObjectType_Stage and shows Value; TxtTotalStages asks for Total with
    // the same tag and shows CulmulativeValue.
    const auto line = [&](const Ref<Label>& label, StatCode code, std::optional<AttributeValue> tag, bool cumulative,
                          std::string (*format)(double)) {
        const Stat* stat = tag ? FindStat(stats, code, *tag) : FindStat(stats, code);
        if (!stat)
            return SetText(label, MissingStatistic);
        SetText(label, format(cumulative ? stat->CulmulativeValue() : stat->Value()));
    };
    constexpr bool Cumulative = true;
    constexpr bool Current = false;
    using enum AttributeValue;

    // Wall-clock time, so hours with the game closed count too. The cast comes before the division
    // and keeps the fraction: a difference of one and a half times TicksPerSecond gives 1.5
    // seconds.
    const double sinceInstall =
        static_cast<double>(Time::UtcNow().Ticks - game.TimeFirstSession) / DateTime::TicksPerSecond;
    SetText(TxtTimeSinceInstall, countdown(sinceInstall));
    SetText(TxtTimePlayedRealTime, countdown(static_cast<double>(game.TimePlayedRealTime)));
    SetText(TxtTimePlayedGameTime, countdown(static_cast<double>(game.TimePlayedGameTime)));
    SetText(TxtTimePlayedThisSession, countdown(static_cast<double>(game.TimePlayedGameTimeThisReset)));
    line(TxtHighestHeroLevel, StatCode::Highest, ObjectType_Hero, Current, grouped);
    line(TxtHighestStage, StatCode::Highest, ObjectType_Stage, Current, grouped);
    // The numbers of the extra currencies do not show in the labels: 1 is shards, 2 dungeon coins
    // and 3 raid coins.
    line(TxtTotalDungeonCoins, StatCode::ExtraCurrency2, std::nullopt, Cumulative, shortForm);
    line(TxtTotalGold, StatCode::Gold, std::nullopt, Cumulative, shortForm);
    line(TxtTotalRaidCoins, StatCode::ExtraCurrency3, std::nullopt, Cumulative, shortForm);
    line(TxtTotalShards, StatCode::ExtraCurrency1, std::nullopt, Cumulative, shortForm);
    line(TxtTotalStages, StatCode::Total, ObjectType_Stage, Cumulative, grouped);
    line(TxtTotalDungeons, StatCode::Total, ObjectType_Dungeon, Cumulative, grouped);
    line(TxtTotalRaids, StatCode::Total, ObjectType_Raid, Cumulative, grouped);
    line(TxtTotalKills, StatCode::Total, ObjectType_Enemy, Cumulative, grouped);
    line(TxtTotalResets, StatCode::Total, ObjectType_Special, Cumulative, grouped);

    // Levels are added up, not items: two active items at levels 3 and 5 give 8.
    int items = 0;
    for (const Ref<Leveler>& item : Items)
        if (item->IsActive)
            items += item->CurrentLevel;
    SetText(TxtTotalItems, grouped(items));
    // Adds up prestige levels over the heroes copied at Initialize, in the party's shared list or
    // not: active heroes at 2, 0 and 1 give 3.
    int evolutions = 0;
    for (const Ref<Leveler>& hero : allHeroes)
        if (hero->IsActive)
            evolutions += HeroScreenParts::PrestigeLevel(*hero, HeroScreenParts::StarLeveler);
    SetText(TxtTotalEvolutions, grouped(evolutions));
    // Guardians was rebuilt by rebuildSubsets, so unlike the evolutions this total covers only the
    // party's shared list.
    int ascensions = 0;
    for (const Ref<Leveler>& guardian : Guardians)
        if (guardian->IsActive)
            ascensions += HeroScreenParts::PrestigeLevel(*guardian, HeroScreenParts::StarLeveler);
    SetText(TxtTotalAscensions, grouped(ascensions));

    line(TxtTotalTrueDeaths, StatCode::Total, ObjectType_Misc, Cumulative, grouped);
    // The faction tags serve here as keys that tell the six Fastest records apart: Faction_1 goes
    // with 500, Faction_3 with 1500, Faction_6 with 3000. A swapped pair would show one record
    // under another's label.
    const std::pair<const Ref<Label>*, AttributeValue> fastest[] = {
        {&TxtFastest500, Faction_1},  {&TxtFastest1000, Faction_2}, {&TxtFastest1500, Faction_3},
        {&TxtFastest2000, Faction_4}, {&TxtFastest2500, Faction_5}, {&TxtFastest3000, Faction_6}};
    for (const auto& [label, tag] : fastest)
        line(*label, StatCode::Fastest, tag, Current, DoubleExtensions::ToStringCountdown);
}

} // namespace Ravelnor::CurrentGame
