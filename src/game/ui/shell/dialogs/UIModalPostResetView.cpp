/*
 * Runs the dialog in two phases told apart by hasRankedAll: before the press Refresh shows the
 * shards paid, afterwards it shows the result of rankAll. ClickBtnRankAll sets the flag and starts
 * rankAll, which buys ranks through ConstantsManager, works out the totals by comparing the state
 * before and after, and ends in Refresh to print them. Hide clears those totals and the flag, so
 * the next showing starts in the first phase. HeroesActive, Heroes, GameStats and Currencies must
 * be set before the rank button can be pressed, because rankAll reads through them directly.
 */
#include "game/ui/shell/dialogs/UIModalPostResetView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/NumberText.h"
#include "game/battle/party/Party.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/shell/dialogs/ClickFeedback.h"
#include "game/world/ConstantsManager.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

using Utilities::AudioManager;
using Utilities::PercentageShowType;

namespace {

constexpr std::string_view ShardsGainedHeader = "Shards Gained";
constexpr std::string_view PowerGainedHeader = "Power Gained";
constexpr std::string_view RankAllText = "Rank Up Heroes";
constexpr std::string_view CloseText = "Close";
constexpr std::string_view ReclaimDisclaimer =
    "(shards can always be reclaimed from heroes and applied to different heroes any time.)";
constexpr std::string_view MaxRankDisclaimer =
    "Some of your heroes are at their max rank and need to be evolved to gain higher ranks.";

/// How many ranks each purchase buys, by the shards left when it is tried. The first step buys small batches for a
/// modest balance; the rest spend a large one quickly and finish with single ranks.
struct RankStep {
    bool Below; ///< the balance must be below the limit, else above it
    double Limit;
    int Count;
};
// With 2e8 shards the first step asks for 5 ranks, the 1e10 and 1e9 steps are passed over, and the
// 100-rank step runs if more than 1e8 is still left. Both comparisons are strict, so a balance of
// exactly 1e9 matches neither the first step nor the third.
constexpr RankStep RankSteps[] = {
    {true, 1e9, 5},   {false, 1e10, 250}, {false, 1e9, 150}, {false, 1e8, 100},
    {false, 5e7, 50}, {false, 1e7, 25},   {false, 1e6, 10},  {false, 5e4, 5},
};
// Tried after the table whatever the balance is, so a remainder too small for a bigger batch can
// still go into single ranks.
constexpr int LastStepCount = 1;

// A hero's rank is the level of its second prestige leveler. The result is null when there are
// fewer than two or the second is empty, so callers test it.
Leveler* rankLeveler(Leveler& hero) {
    return hero.PrestigeLevelers.size() > 1 ? hero.PrestigeLevelers[1].Get() : nullptr;
}

// A hero without a rank leveler counts as rank 0 both before and after buying, which makes its
// gain 0.
int rankOf(Leveler& hero) {
    const Leveler* rank = rankLeveler(hero);
    return rank ? rank->CurrentLevel : 0;
}

} // namespace

// The labels and buttons that the methods here dereference are bound as Required; txtHeader, which
// none of them touches, is not.
void UIModalPostResetView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields("txtHeader", txtHeader).Required("txtDescription", txtDescription);
    fields.Required("txtBtnRankAllText", txtBtnRankAllText).Required("txtShardsGained", txtShardsGained);
    fields.Required("txtDisclaimer", txtDisclaimer).Required("txtGainedHeader", txtGainedHeader);
    fields.Required("iconCurrencyShards", iconCurrencyShards);
    fields.Required("btnClose", btnClose).Required("btnRankAll", btnRankAll);
}

void UIModalPostResetView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("ClickBtnRankAll", *this, &UIModalPostResetView::ClickBtnRankAll);
    actions("ClickBtnClose", *this, &UIModalPostResetView::ClickBtnClose);
}

// Saves the authored texts because Refresh overwrites both labels and restores them from these
// copies, so this has to run before the first Refresh.
void UIModalPostResetView::Initialize() {
    defaultDisclaimerText = txtDisclaimer->Text();
    defaultDescText = txtDescription->Text();
    UIView::Initialize();
}

// Reads the live balance on every call, which rankAll relies on between purchases. A missing stat
// counts as 0 shards.
double UIModalPostResetView::shards() const {
    // Shards are the first extra currency.
    const Stat* stat = FindStat(*Currencies, StatCode::ExtraCurrency1);
    return stat ? stat->Value() : 0;
}

void UIModalPostResetView::Refresh() {
    UIView::Refresh();
    // Both texts go back to the authored ones first, so nothing written by an earlier phase or
    // showing is left where the code below sets no text of its own.
    txtDisclaimer->SetText(defaultDisclaimerText);
    txtDescription->SetText(defaultDescText);
    if (!hasRankedAll) {
        txtDisclaimer->Owner().SetActive(true);
        iconCurrencyShards->Owner().SetActive(true);
        txtGainedHeader->SetText(ShardsGainedHeader);
        txtShardsGained->SetText(Utilities::DoubleExtensions::ToStringShort(ShardsGained));
        txtBtnRankAllText->SetText(RankAllText);
        txtDisclaimer->SetText(ReclaimDisclaimer);
        return;
    }
    const std::string gain =
        "+" + Utilities::DoubleExtensions::ToStringPercent(powerGained, PercentageShowType::Increase);
    iconCurrencyShards->Owner().SetActive(false);
    txtGainedHeader->SetText(PowerGainedHeader);
    txtShardsGained->SetText(gain);
    txtBtnRankAllText->SetText(CloseText);
    // If every hero gains 4 ranks the average is about 1.05^4 = 1.216, below 1.25, and the
    // disclaimer stays; with 5 ranks it is about 1.276 and the label goes, unless a hero is at its
    // max rank. When nothing was bought powerGained is 0, so it stays too.
    txtDisclaimer->Owner().SetActive(powerGained < DisclaimerBelowPower || someHeroesMaxRank);
    if (someHeroesMaxRank)
        txtDisclaimer->SetText(MaxRankDisclaimer);
    txtDescription->SetText("You invested <b><#FFD797>" + Utilities::GroupedText(shardsSpent) +
                            "</color></b> shards, adding a total of " + Utilities::GroupedText(totalRanksGained) +
                            " ranks to your active heroes for an average " + gain + " base damage/HP.");
}

void UIModalPostResetView::ClickBtnRankAll() {
    // A press while the dialog fades out would rank again, or close a showing that has not begun.
    if (!IsVisible())
        return;
    if (hasRankedAll) {
        ClickFeedback::Play(btnRankAll.Get());
        return Hide(0);
    }
    ClickFeedback::Play(btnRankAll.Get(), ConstantsManager::Instance()->Audio.RankUp);
    // Set before rankAll, whose closing Refresh reads the flag to choose the result texts.
    hasRankedAll = true;
    rankAll();
}

void UIModalPostResetView::rankAll() {
    Party& party = *HeroesActive;
    // This is the active party, not the member Heroes, which is counted further down. The local
    // copy keeps its order, so ranksBefore[i] belongs to heroes[i] throughout.
    const std::vector<Ref<Leveler>> heroes = party.Levelers();
    std::vector<int> ranksBefore;
    for (const Ref<Leveler>& hero : heroes)
        ranksBefore.push_back(rankOf(*hero));
    const double shardsBefore = shards();

    bool bought = false;
    for (const RankStep& step : RankSteps) {
        const double balance = shards();
        if (step.Below ? balance < step.Limit : balance > step.Limit)
            bought |= ConstantsManager::AutoRank(party, *Currencies, step.Count, false);
    }
    bought |= ConstantsManager::AutoRank(party, *Currencies, LastStepCount, false);

    if (bought) {
        for (const Ref<Leveler>& hero : heroes)
            hero->RecalculateAllStatsAndCostsForCurrentLevel(true, false);
        double factors = 0;
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            const int gained = rankOf(*heroes[i]) - ranksBefore[i];
            totalRanksGained += gained;
            // A hero that gained nothing adds a factor of 1, so it pulls the average down without
            // being left out. Gains of 2 and 0 give 1.1025 + 1, and divided by two heroes that is
            // a powerGained of about 1.051.
            factors += gained >= 1 ? std::pow(RankStepFactor, gained) : 1;
        }
        powerGained = heroes.empty() ? 0 : factors / static_cast<double>(heroes.size());
    }
    // Checked even when nothing was bought, since heroes already at their max rank may be the
    // reason.
    someHeroesMaxRank = std::any_of(heroes.begin(), heroes.end(), [](const Ref<Leveler>& hero) {
        const Leveler* rank = rankLeveler(*hero);
        return rank && rank->CurrentLevel == rank->MaxLevels;
    });

    const int everActive = static_cast<int>(
        std::count_if(Heroes->begin(), Heroes->end(), [](const Ref<Leveler>& hero) { return hero->HasBeenActive; }));
    // The test is strict: five heroes that have been active are needed before prices are set.
    if (everActive > ReclaimPricesFromHeroes) {
        const Stat* highest = FindStat(*GameStats, StatCode::Highest, AttributeValue::ObjectType_Stage);
        const double highestStage = highest ? highest->Value() : 0;
        // The unspent balance plus what is in the party's ranks, taken after buying: 300 left and
        // 700 invested give 1000. Each hero's own share is passed beside this total.
        const double allShards = shards() + ConstantsManager::GetTotalShardsSpentOnRank(heroes);
        for (const Ref<Leveler>& hero : heroes)
            ConstantsManager::SetGemCostToReclaimShards(*hero, ConstantsManager::GetTotalShardsSpentOnRank(*hero),
                                                        allShards, highestStage);
    }
    // Has to follow the purchases and precede Refresh, which prints it.
    shardsSpent = shardsBefore - shards();

    Refresh();
    UIManager::Instance()->RefreshHeroReclaimAll();
}

void UIModalPostResetView::ClickBtnClose() {
    if (!IsVisible())
        return;
    ClickFeedback::Play(btnClose.Get());
    Hide(0);
}

// The base hides the dialog before the totals are cleared. ShardsGained is left alone, as it is
// set from outside, and the guardian is presented last, once this dialog's state is reset.
void UIModalPostResetView::Hide(float hideDelay) {
    UIView::Hide(hideDelay);
    powerGained = 0;
    shardsSpent = 0;
    totalRanksGained = 0;
    hasRankedAll = false;
    someHeroesMaxRank = false;
    if (NextActiveGuardian) {
        UIManager::Instance()->ShowNewGuardian(*NextActiveGuardian, HandSpot::None);
        AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.GuardianSummoned);
    }
}

} // namespace Ravelnor::CurrentGame
