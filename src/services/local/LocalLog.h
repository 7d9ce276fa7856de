#pragma once

#include "engine/Engine.h"
#include "engine/core/System.h"
#include "services/Analytics.h"
#include "services/WebLinks.h"

namespace Ravelnor::Services {

/// Where analytics go, and nowhere else: a few lines among the device's stored settings, the oldest making room for the
/// newest. It also notes the links that a host without a browser was asked to open.
class LocalLog : public System, public Analytics, public WebLinks {
public:
    static constexpr std::string_view Key = "local_events";
    static constexpr std::size_t MostBytes = 8192;

    /// Adds a line: the time, and then this text.
    static void Write(std::string_view text);
    static std::string Text();

    void CustomEvent(std::string_view name, const Parameters& parameters = {}) override;
    void Transaction(std::string_view productId, double amount, std::string_view currency,
                     std::string_view receipt) override;
    void NamedEvent(std::string_view name) override;

protected:
    void openInBrowser(const std::string& address) override { Write("link " + address); }
};

} // namespace Ravelnor::Services
