/*
 * Checks an address before the host's browser gets it, and logs one that it turns down.
 */
#include "services/WebLinks.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace Ravelnor::Services {

void WebLinks::Open(const std::string& address) {
    // The scheme may come in capitals, but the rest can depend on case, so only the test uses the
    // lowered copy.
    const std::string lowered = Engine::ToLower(address);
    const bool isWeb = lowered.starts_with("http://") || lowered.starts_with("https://");
    const bool isOneWord = std::none_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' '; });
    if (isWeb && isOneWord)
        openInBrowser(address);
    else if (!address.empty())
        Engine::Log::LogWarning("WebLinks: not a web address: " + address);
}

} // namespace Ravelnor::Services
