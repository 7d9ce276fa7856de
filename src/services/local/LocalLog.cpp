/*
 * Keeps analytics events as lines of text in one stored setting. Each kind of event is turned into
 * a line that starts with its own word, and Write adds the time and trims the log.
 */
#include "services/local/LocalLog.h"

#include "engine/core/Format.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/Time.h"

namespace Ravelnor::Services {

std::string LocalLog::Text() {
    return StoredSettings::Current().GetString(Key);
}

void LocalLog::Write(std::string_view text) {
    std::string log = Text() + Format("{}Z {}\n", Time::UtcNow().ToString(), text);
    // Cuts after a line break, so the log never starts in the middle of a line. With a limit of
    // 100 and a size of 130, the search starts at index 29: a break there leaves exactly 100
    // bytes, and a later one leaves fewer. The new line's own break ensures that one is found.
    if (log.size() > MostBytes)
        log.erase(0, log.find('\n', log.size() - MostBytes - 1) + 1);
    StoredSettings::Current().SetString(Key, std::move(log));
}

void LocalLog::CustomEvent(std::string_view name, const Parameters& parameters) {
    Write(Format("event {} {}", Literal(name).Text(), ObjectText(parameters)));
}

void LocalLog::Transaction(std::string_view productId, double amount, std::string_view currency,
                           std::string_view /*receipt*/) {
    Write("transaction " + ListText({productId, amount, currency}));
}

void LocalLog::NamedEvent(std::string_view name) {
    Write("named " + Literal(name).Text());
}

} // namespace Ravelnor::Services
