#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// Sound, music, notifications, offline staging, the cloud save and the sign-in.
class UIModalSettingsView : public UI::UIView {
public:
    void ShowVersion(std::string_view version);
    void ShowOfflineStagingAllowed(bool allowed);
    /// The player's id in the cloud backend, in place of "not logged in".
    void ShowPlayerId(const std::string& playerId);

    void Describe(Fields& fields) override;
};

} // namespace Ravelnor::CurrentGame
