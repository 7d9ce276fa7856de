#pragma once

#include "engine/canvas/Button.h"
#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::Engine {
class Button;
class Image;
class Label;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

class UIStagePartial;

/// The top strip of the battle screen: where the party is, the retreat button, and the buttons of the settings, the
/// chests and the leaderboard.
class UIStageView : public UI::UIView {
public:
    /// How far the bar moves on a screen of its shape, once, in canvas units.
    static constexpr float NotchDrop = 90;
    static constexpr float LandscapeShift = 200;
    static constexpr const char* RetreatCaption = "Retreat";
    static constexpr const char* FightBossCaption = "Fight Boss";

    Ref<UIStagePartial> StagePartial;
    Ref<Button> BtnSettings;
    Ref<Button> BtnLeaderboard;
    Ref<Button> BtnChests;
    Ref<Image> BadgeChests;

    UIStageView() { EnableUpdates(); }

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    /// Starts with the badge, the retreat button and the leaderboard button off.
    void Initialize() override;

    /// Offers the retreat button, captioned for what a press would do, or takes it away.
    void ShowRetreat(bool show);
    Button* BtnRetreat() const { return btnRetreat.Get(); }
    bool AdjustedForNotch() const { return adjustedForNotch; }

    void ClickBtnRetreat();
    void ClickBtnSettings();
    void ClickBtnChests();
    void ShowLeaderboard();

protected:
    void OnUpdate() override;

private:
    void adjustForScreenShape();

    Ref<Button> btnRetreat;
    Ref<Label> txtBtnRetreat;
    bool adjustedForNotch = false;
};

} // namespace Ravelnor::CurrentGame
