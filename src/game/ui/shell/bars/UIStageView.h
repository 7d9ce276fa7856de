#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::Engine {
class Button;
class Image;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

/// The top strip of the battle screen: where the party is, the retreat button, and the buttons of the settings, the
/// chests and the leaderboard.
class UIStageView : public UI::UIView {
public:
    Ref<Button> BtnSettings;
    Ref<Button> BtnLeaderboard;
    Ref<Button> BtnChests;
    Ref<Image> BadgeChests;

    void Describe(Fields& fields) override;

    void ShowRetreat(bool show);
};

} // namespace Ravelnor::CurrentGame
