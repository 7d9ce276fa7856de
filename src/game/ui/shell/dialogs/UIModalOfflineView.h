#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/DateTime.h"
#include "framework/gamesystems/stats/StatCode.h"
#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::Engine {
class Button;
class Image;
class Label;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {
struct OfflineGains;
}

namespace Ravelnor::CurrentGame {

/// What the party earned while the player was away, with the offer to double the gold by a video or triple it for
/// gems. The gold is credited as it opens; as it closes, the rating prompt or the starter offer may follow.
class UIModalOfflineView : public UI::UIView, public PointerDownHandler {
public:
    /// A report within this many seconds of the last one is dropped, gold and all.
    static constexpr double ShowAtMostEverySeconds = 30;
    /// The browser edition pays half the gems, but never less than this.
    static constexpr double BrowserMinimumGems = 50;
    /// The cap of offline stages reads as this bonus once more bonus would not raise it.
    static constexpr float CappedStagingBonus = 1.9f;
    static constexpr double BaseOfflineHours = 8;
    static constexpr float BonusGoldDelaySeconds = 0.5f;
    static constexpr float GreyedAlpha = 0.5f;

    // The scene's parts
    Ref<Button> BtnClose;
    Ref<Button> BtnDoubleGold;
    Ref<Button> BtnTripleGold;
    Ref<Label> TxtOfflineTime;
    Ref<Label> TxtGoldGained;
    Ref<Label> TxtStagesGained;
    Ref<Label> TxtMoreInfo;
    Ref<Label> TxtBtnDoubleGoldText;
    Ref<Image> IconBtnDoubleGoldCurrency;
    Ref<Label> TxtBtnTripleGoldText;
    Ref<Label> TxtBtnTripleGoldAmount;
    Ref<Image> IconBtnTripleGoldCurrency;

    /// Handed over by the hub at start-up.
    const std::vector<Ref<Stat>>* Currencies = nullptr;

    // Set before each showing
    double GoldGained = 0;
    double StagesGained = 0;
    double OfflineSeconds = 0;
    int MaxOfflineStageAllowed = 0;
    double StagesPerHour = 0;
    bool ReachedMaxAllowedStageAllowedBonus = false;
    double BonusOfflineGoldPercentage = 1;
    double BonusOfflineStagingPercentage = 1;
    double BonusOfflineStagingSpeed = 1;
    double BonusOfflineStagingHours = 1;
    double BonusOfflineGoldHours = 1;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    /// Takes the gains over from the director and shows them; the gold is credited before it returns.
    void ShowGains(const OfflineGains& gains);

    void Initialize() override;
    /// At most once each 30 seconds; credits the gold when it does show.
    void Show() override;
    void Hide(float hideDelay) override;
    void Refresh() override;

    /// 1 doubles the gold by a video, 2 triples it for gems.
    void ClickBtnGetBonusGold(int button);
    void ClickBtnClose();
    void OnPointerDown(const PointerEvent& event) override;

    double CostGemsForBonusOfflineGold() const { return costGemsForBonusOfflineGold; }

private:
    Stat* currency(GameSystems::StatCode code) const;
    void addBonusGold(double amount);
    void openFollowUp();

    double costGemsForBonusOfflineGold = 0;
    DateTime lastShown;
};

} // namespace Ravelnor::CurrentGame
