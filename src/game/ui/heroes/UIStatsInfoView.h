#pragma once

#include "framework/gamesystems/stats/StatCode.h"
#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::Engine {
class Button;
class GridLayout;
class Label;
class RectTransform;
class ScrollView;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

class GameManager;
class Party;

/// The overlay's two tabs.
enum class StatsInfoViewType { Info = 1, Stats = 2 };

/// The statistics overlay over the main screens. Its Info tab shows the active party's total DPS and HP and, for damage
/// and for HP, where the party's bonuses come from; its Stats tab the player's play times and records. While shown it
/// refreshes itself once a second of real time, so that times and totals run live, and it reopens on the tab last
/// chosen.
///
/// It holds references to the director's levelers, stats and party, and owns only the subsets of the party's shared
/// levelers that each refresh builds anew. The bonus breakdown of the Info tab is in statsinfo/.
class UIStatsInfoView : public UI::UIView {
public:
    static constexpr float AutoRefreshSeconds = 1;

    // The scene's parts
    Ref<RectTransform> Container;
    Ref<Button> BtnClose;
    Ref<ScrollView> ScrollContainer;
    Ref<GridLayout> ScrollContent;
    Ref<Button> BtnInfo;
    Ref<Button> BtnStats;

    Ref<RectTransform> InfoContainer;
    Ref<Label> TxtDps, TxtHP, TxtBonuses, TxtPotentialBonuses, TxtBonusesHp, TxtPotentialBonusesHp;

    Ref<RectTransform> StatsContainer;
    Ref<Label> TxtTimeSinceInstall, TxtTimePlayedRealTime, TxtTimePlayedGameTime, TxtTimePlayedThisSession;
    Ref<Label> TxtHighestStage, TxtHighestHeroLevel;
    Ref<Label> TxtTotalStages, TxtTotalDungeons, TxtTotalRaids, TxtTotalGold, TxtTotalShards, TxtTotalRaidCoins,
        TxtTotalDungeonCoins, TxtTotalKills, TxtTotalItems, TxtTotalResets, TxtTotalEvolutions, TxtTotalAscensions,
        TxtTotalTrueDeaths;
    Ref<Label> TxtFastest500, TxtFastest1000, TxtFastest1500, TxtFastest2000, TxtFastest2500, TxtFastest3000;

    // Given by the hub before Initialize. Guardians and Items are replaced by the first refresh; Heroes lives on as
    // AllHeroes.
    Ref<Party> HeroesActive;
    std::vector<Ref<Leveler>> Heroes;
    std::vector<Ref<Leveler>> Guardians;
    std::vector<Ref<Leveler>> Items;
    const std::vector<Ref<Stat>>* GameStats = nullptr;

    StatsInfoViewType ViewType = StatsInfoViewType::Info;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    const std::vector<Ref<Leveler>>& AllHeroes() const { return allHeroes; }
    bool IsAutoRefreshing() const { return autoRefreshEnabled; }

    /// From the top of the list.
    void Show() override;
    void Hide(float hideDelay) override;
    /// Rebuilds the subsets and fills the current tab; its child parts are not refreshed.
    void Refresh() override;
    void Initialize() override;

    void ClickBtnClose();
    /// Info passes 1, Stats 2; a hidden overlay is shown first.
    void btnClickChangeStatsInfoViewType(int statsInfoViewTypeInt);

private:
    void rebuildSubsets();
    void showPanel(RectTransform& shown, RectTransform& put);
    void scrollToTop();
    void setInfoView();
    void setStatsView();
    /// The breakdown of one stat's bonuses by source, and its conditional bonuses in words.
    void setInfoBonusData(StatCode statCode, Label& txtBonuses, Label& txtPotentialBonuses);
    Routine autoRefresh();
    void onRankOnlyModeChanged(GameManager& gameManager, bool rankOnlyMode);

    std::vector<Ref<Leveler>> globalLevelersForStats;
    std::vector<Ref<Leveler>> heroes, boosts, otherLevelers;
    std::vector<Ref<Leveler>> allHeroes;
    bool autoRefreshEnabled = false;
    RoutineHandle autoRefreshRoutine;
};

} // namespace Ravelnor::CurrentGame
