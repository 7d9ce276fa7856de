#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::Engine {
class Button;
class Label;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

/// Asks a player who has played a while to rate the game. Its buttons call the rating manager as authored; any of them,
/// or a press beside them, closes it, and every closing sets a reminder.
class UIRateAppView : public UI::UIView, public PointerDownHandler {
public:
    void Describe(Fields& fields) override;

    void Initialize() override;
    void Refresh() override {}
    void Hide(float hideDelay) override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    Ref<Label> txtHeader;
    Ref<Button> btnClose;
    Ref<Button> btn5Stars;
    Ref<Button> btn4Stars;
    Ref<Button> btnNoThanks;
    Ref<Button> btnOkay;
};

} // namespace Ravelnor::CurrentGame
