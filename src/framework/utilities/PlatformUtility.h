#pragma once

#include "engine/Engine.h"

namespace Ravelnor::Utilities {

/// Brastovane is the browser edition, named after the games portal that it is made for.
RAVELNOR_ENUM(GamePlatform, None = 0, Brastovane = 1, Facebook = 2, Steam = 3, IOS = 4, Mac = 5, IOSTV = 6, Android = 7,
              Windows = 8, Editor = 9, Unknown = 10);

/// Which edition of the game is running.
namespace PlatformUtility {

/// Forces an edition for this run, unless it is None. It is how a desktop stands in for a phone.
GamePlatform& OverridePlatform();

GamePlatform GetPlatform();
bool IsMobile();

/// Whether the game really runs in a browser, whatever the override says.
bool IsWebPlayer();

} // namespace PlatformUtility
} // namespace Ravelnor::Utilities
