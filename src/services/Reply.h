#pragma once

#include "engine/Engine.h"

#include <functional>

namespace Ravelnor::Services {

/// Why an outside service did not do what it was asked.
struct ServiceError {
    static constexpr int Cancelled = 1;
    static constexpr int Unavailable = 2;
    static constexpr int InvalidRequest = 3;
    static constexpr int InvalidCredentials = 4;
    static constexpr int InsufficientFunds = 5;
    static constexpr int NotAuthenticated = 1074;
    static constexpr int InvalidSessionTicket = 1100;

    int Code = 0;
    std::string Message;

    bool NeedsNewLogin() const { return Code == NotAuthenticated || Code == InvalidSessionTicket; }
    std::string Report() const { return Message + " (code " + std::to_string(Code) + ")"; }
};

/// Where the answer to a request goes: `{*this, onResult, onError}`, or `{}` when nobody waits for it.
/// One of the two is called, on a later frame and never inside the request, and only while the owner lives.
template <class... Result>
struct Reply {
    Ref<const Object> Owner = nullptr;
    std::function<void(const Result&...)> OnResult = nullptr;
    std::function<void(const ServiceError&)> OnError = nullptr;

    void Succeed(const Result&... result) const {
        if (Owner && OnResult)
            OnResult(result...);
    }
    void Fail(const ServiceError& error) const {
        if (Owner && OnError)
            OnError(error);
    }
};

} // namespace Ravelnor::Services
