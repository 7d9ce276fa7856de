#pragma once

#include "playtest/OnScreen.h"

/// The game's hub as a player finds it: the bar of main options that switches between the six main views. In front of
/// it come the dialogs, and the detail views that some of those views open.
namespace Ravelnor::Playtest::Hub {

/// Whether a main option can be pressed: nothing lies in front of the bar.
bool IsInFront();

/// What a player would press to leave the screen in front for the one behind it: a close button or, failing that, the
/// button that a dialog is dismissed with. None when no such button can be pressed.
std::optional<OnScreen::Target> WayBack();

} // namespace Ravelnor::Playtest::Hub
