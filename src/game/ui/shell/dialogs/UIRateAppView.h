#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// Asks a player who has played a while to rate the game.
class UIRateAppView : public UI::UIView {
public:
    void Describe(Fields& fields) override;
};

} // namespace Ravelnor::CurrentGame
