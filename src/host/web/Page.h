#pragma once

#include <optional>
#include <string>

/// What the browser host asks of the page that it runs in. The other side is page/page.js.
namespace Ravelnor::Hosts::Page {

/// The downloaded pack, which the page then lets go of.
std::string TakePack();

/// An item of local storage: empty when there is none, nothing when storage is blocked.
std::optional<std::string> ReadStorage(const std::string& key);

/// False when storage is blocked or full.
bool WriteStorage(const std::string& key, const std::string& value);

/// A message over the game, until the player dismisses it.
void ShowNotice(const std::string& text);

/// End the download screen: with the game, or with the reason why there is none.
void ShowGame();
void ShowFailure(const std::string& reason);

/// Lets sound out. Browsers allow that only while they deliver a gesture of the player's.
void UnlockSound();

} // namespace Ravelnor::Hosts::Page
