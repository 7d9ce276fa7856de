#pragma once

#include "services/Literal.h"

namespace Ravelnor::Services {

/// The two analytics clients. The first takes events with parameters and transactions, the second only names.
/// Nothing comes back, and nothing fails.
class Analytics {
public:
    virtual ~Analytics() = default;

    static Analytics& Current();

    virtual void CustomEvent(std::string_view name, const Parameters& parameters = {}) = 0;
    virtual void Transaction(std::string_view productId, double amount, std::string_view currency,
                             std::string_view receipt) = 0;

    /// To the second client.
    virtual void NamedEvent(std::string_view name) = 0;
};

} // namespace Ravelnor::Services
