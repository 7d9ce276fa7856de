/*
 * Carries calls from C++ to the script's Module.page and brings its answers back. Texts go out as
 * zero-terminated UTF-8, so each ends at its first zero byte. An answer made of bytes waits in
 * Module.outgoing, and takeOutgoing has to copy it before another call puts its own there. In the
 * other direction, ravelnorPageLeft passes the page's end on to the callback that CallWhenLeft
 * keeps.
 */
#include "host/web/Page.h"

#include <emscripten/em_asm.h>
#include <emscripten/emscripten.h>

namespace {

// There is room for one callback: a later CallWhenLeft replaces the earlier one. The context must
// stay alive as long as the page can be left.
void (*whenLeft)(void*) = nullptr;
void* leftContext = nullptr;

} // namespace

/// What the page's script calls as the page is left.
extern "C" EMSCRIPTEN_KEEPALIVE void ravelnorPageLeft() {
    if (whenLeft)
        whenLeft(leftContext);
}

namespace Ravelnor::Hosts::Page {

namespace {

/// Copies out the bytes that the script last put into Module.outgoing.
std::string takeOutgoing() {
    // The length is asked for first, since the memory that the script copies into has to be
    // allocated on this side.
    std::string bytes(static_cast<std::size_t>(EM_ASM_INT(return Module.outgoing.length)), '\0');
    // Clearing outgoing lets the script's own copy be collected.
    EM_ASM(HEAPU8.set(Module.outgoing, $0); Module.outgoing = null, bytes.data());
    return bytes;
}

} // namespace

std::string TakePack() {
    EM_ASM(Module.outgoing = Module.page.takePack());
    return takeOutgoing();
}

void FetchPart(const std::string& file, const std::string& digest, bool isAwaited) {
    EM_ASM(Module.page.fetchPart(UTF8ToString($0), UTF8ToString($1), $2), file.c_str(), digest.c_str(), isAwaited);
}

std::optional<std::string> TakePart() {
    if (!EM_ASM_INT(return !!(Module.outgoing = Module.page.takePart())))
        return std::nullopt;
    return takeOutgoing();
}

void RefusePart() {
    EM_ASM(Module.page.refusePart());
}

std::optional<std::string> ReadStorage(const std::string& key) {
    // In the script an array is true even when it is empty, so an empty item still gives an empty
    // text, and only a null answer gives nothing.
    const bool isReadable =
        EM_ASM_INT(return !!(Module.outgoing = Module.page.readStorage(UTF8ToString($0))), key.c_str());
    return isReadable ? std::optional(takeOutgoing()) : std::nullopt;
}

bool WriteStorage(const std::string& key, const std::string& value) {
    return EM_ASM_INT(return Module.page.writeStorage(UTF8ToString($0), UTF8ToString($1)), key.c_str(), value.c_str());
}

void ShowNotice(const std::string& text) {
    EM_ASM(Module.page.showNotice(UTF8ToString($0)), text.c_str());
}

void ShowGame() {
    EM_ASM(Module.page.showGame());
}

void ShowFailure(const std::string& reason) {
    EM_ASM(Module.page.showFailure(UTF8ToString($0)), reason.c_str());
}

void UnlockSound() {
    // There is no current context until a sound device has been opened; then this does nothing.
    EM_ASM(if (AL.currentCtx) AL.currentCtx.audioCtx.resume());
}

void Evaluate(const std::string& script) {
    EM_ASM(Module.page.evaluate(UTF8ToString($0)), script.c_str());
}

std::optional<Message> TakeMessage() {
    if (!EM_ASM_INT(return !!(Module.outgoing = Module.page.takeMessage())))
        return std::nullopt;
    const std::string text = takeOutgoing();
    // Only the first colon divides: CloudLogin:a:b gives the method CloudLogin and the argument
    // a:b.
    const std::size_t colon = text.find(':');
    return Message{text.substr(0, colon), text.substr(colon + 1)};
}

bool PortalHasIssued(const std::string& userId, const std::string& ticket) {
    return EM_ASM_INT(return Module.page.portalHasIssued(UTF8ToString($0), UTF8ToString($1)), userId.c_str(),
                             ticket.c_str());
}

void OpenTab(const std::string& address) {
    EM_ASM(Module.page.openTab(UTF8ToString($0)), address.c_str());
}

void CallWhenLeft(void (*callback)(void* context), void* context) {
    // Both are set before the listener is added, so the event finds them ready.
    whenLeft = callback;
    leftContext = context;
    EM_ASM(addEventListener(
        'pagehide', function() { _ravelnorPageLeft(); }));
}

} // namespace Ravelnor::Hosts::Page
