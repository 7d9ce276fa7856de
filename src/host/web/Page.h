#pragma once

#include <optional>
#include <string>

/// What the browser host asks of the page that it runs in. The other side is page/page.js.
namespace Ravelnor::Hosts::Page {

/// The downloaded pack, which the page then lets go of.
std::string TakePack();

/// Has the page fetch a later part of the pack from the game's own address, in the background. One that the game waits
/// for is fetched at once, before any others; the others come one at a time.
void FetchPart(const std::string& file, const std::string& digest, bool isAwaited);

/// A later part that has come, which the page then lets go of.
std::optional<std::string> TakePart();

/// The part taken last was not what the game asked for: the page fetches it again a little later, past its cache.
void RefusePart();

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

/// Runs a script of the game's in the page. An error in it goes to the console, and no further.
void Evaluate(const std::string& script);

/// What a script of the page has said to the game with ravelnor.send.
struct Message {
    std::string Method;
    std::string Argument;
};

/// The oldest message that has not been taken yet.
std::optional<Message> TakeMessage();

/// False too in a page without a portal.
bool PortalHasIssued(const std::string& userId, const std::string& ticket);

void OpenTab(const std::string& address);

/// Calls back as the page is left: closed, reloaded or gone from. The browser may end it right after.
void CallWhenLeft(void (*callback)(void* context), void* context);

} // namespace Ravelnor::Hosts::Page
