#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "framework/ui/UIView.h"
#include "game/Rules.h"
#include "game/director/records/TipsShown.h"

namespace Ravelnor::Engine {
class Button;
class Label;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {
class TemplateBoss;
}

namespace Ravelnor::CurrentGame {

/// A word of advice about a feature that the player meets for the first time, or what an enemy is and fights with.
/// A press beside the window closes it.
class UIModalTipsView : public UI::UIView, public PointerDownHandler {
public:
    /// Which text the next refresh shows. No text is written for Null or Boosts.
    CurrentGame::ShowTipType ShowTipType = CurrentGame::ShowTipType::Null;
    /// The enemy that EnemyInfo describes.
    Ref<CurrentGame::TemplateBoss> TemplateBoss;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    /// Sets the tip and shows it.
    void ShowTip(CurrentGame::ShowTipType type);
    void ShowEnemyTip(CurrentGame::TemplateBoss& templateBoss);

    void Refresh() override;

    void ClickBtnClose();
    void ClickBtnOkay();
    void OnPointerDown(const PointerEvent& event) override;

    /// What EnemyInfo writes for an enemy.
    static std::string EnemyDescription(const CurrentGame::TemplateBoss& templateBoss);

private:
    void close(Button& button);

    Ref<Label> txtHeader;
    Ref<Label> txtDescription;
    Ref<Label> txtBtnOkayText;
    Ref<Button> btnClose;
    Ref<Button> btnOkay;
};

} // namespace Ravelnor::CurrentGame
