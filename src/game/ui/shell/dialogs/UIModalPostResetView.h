#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::Engine {
class AudioClip;
class Button;
class Image;
class Label;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {
class Party;
}

namespace Ravelnor::CurrentGame {

/// After a renewal: the shards it paid, and one button that spends them all on ranks of the active heroes. Then it
/// reports the power gained, and the same button closes it. The guardian that the renewal summoned follows.
/// It closes only through its buttons.
class UIModalPostResetView : public UI::UIView {
public:
    static constexpr double RankStepFactor = static_cast<double>(1.05f);
    /// Below this average gain the reminder that shards can be reclaimed stays up.
    static constexpr double DisclaimerBelowPower = 1.25;
    /// More heroes than this ever in the party, and their reclaim prices follow the ranks bought.
    static constexpr int ReclaimPricesFromHeroes = 4;

    Ref<Party> HeroesActive;
    const std::vector<Ref<Leveler>>* Heroes = nullptr;
    const std::vector<Ref<Stat>>* GameStats = nullptr;
    const std::vector<Ref<Stat>>* Currencies = nullptr;
    double ShardsGained = 0;
    /// Presented when the dialog closes; kept until replaced.
    Ref<Leveler> NextActiveGuardian;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    void Initialize() override;
    void Refresh() override;
    void Hide(float hideDelay) override;

    /// Ranks the heroes the first time, closes the second.
    void ClickBtnRankAll();
    void ClickBtnClose();

    double PowerGained() const { return powerGained; }
    double ShardsSpent() const { return shardsSpent; }
    int TotalRanksGained() const { return totalRanksGained; }
    bool HasRankedAll() const { return hasRankedAll; }
    bool SomeHeroesMaxRank() const { return someHeroesMaxRank; }

private:
    void rankAll();
    double shards() const;

    Ref<Label> txtHeader;
    Ref<Label> txtDescription;
    Ref<Label> txtBtnRankAllText;
    Ref<Label> txtShardsGained;
    Ref<Label> txtDisclaimer;
    Ref<Label> txtGainedHeader;
    Ref<Image> iconCurrencyShards;
    Ref<Button> btnClose;
    Ref<Button> btnRankAll;

    double powerGained = 0;
    double shardsSpent = 0;
    int totalRanksGained = 0;
    bool hasRankedAll = false;
    bool someHeroesMaxRank = false;
    std::string defaultDisclaimerText;
    std::string defaultDescText;
};

} // namespace Ravelnor::CurrentGame
