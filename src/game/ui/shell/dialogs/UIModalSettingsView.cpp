#include "game/ui/shell/dialogs/UIModalSettingsView.h"

namespace Ravelnor::CurrentGame {

void UIModalSettingsView::Describe(Fields& fields) {
    UIView::Describe(fields);
}

void UIModalSettingsView::ShowVersion(std::string_view /*version*/) {}
void UIModalSettingsView::ShowOfflineStagingAllowed(bool /*allowed*/) {}
void UIModalSettingsView::ShowPlayerId(const std::string& /*playerId*/) {}

} // namespace Ravelnor::CurrentGame
