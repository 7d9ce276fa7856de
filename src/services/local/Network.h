#pragma once

#include "engine/core/System.h"
#include "services/Reply.h"

#include <map>

namespace Ravelnor::Services {

/// The requests that the local services take.
enum class Request {
    Login,
    UpdatePlayerData,
    GetPlayerData,
    UpdatePlayerStatistics,
    WritePlayerEvent,
    GetPlayerInventory,
    SubtractVirtualCurrency,
    Authenticate,
    ReportScore,
    ReportProgress,
    InitializeAds,
    ShowAd,
    LoadProducts,
    Purchase,
    Any, ///< for Fail and Stall: every one without a rule of its own
};

/// Thrown by a local service to answer with an error.
struct Refusal : std::runtime_error {
    Refusal(int code, const std::string& message) : std::runtime_error(message), Code(code) {}
    int Code;
};

/// Stands for the wire between the game and the local services. A request is served at once, so that it survives a
/// quit, and its answer arrives on a later frame. Tests make requests fail or stall here, and let them go in any order.
class Network : public System {
public:
    using Answer = std::function<void()>;

    static Network& Current();

    /// `serve` does the work and gives what is to happen when the answer arrives, if anything. What it throws is
    /// answered as an error.
    template <class... Result>
    void Send(Request kind, const Reply<Result...>& reply, std::function<Answer()> serve) {
        send({kind, std::move(serve), [reply](const ServiceError& error) { reply.Fail(error); }});
    }

    /// Delivers something on a later frame.
    void Post(Answer answer);

    /// From now on such requests are answered with this error, and are not served.
    void Fail(Request kind, int code = ServiceError::Unavailable) { rules[kind] = {false, code}; }

    /// From now on such requests are held, unserved, until they are released.
    void Stall(Request kind) { rules[kind] = {true, 0}; }

    /// Ends all failing and stalling. What is held stays held.
    void Restore() { rules.clear(); }

    /// Lets a held request go on, counted from the oldest. With a code it fails.
    void Release(int index = 0, int errorCode = 0);

    int StalledCount() const { return Count(stalled); }
    int SentCount(Request kind) { return sent[kind]; }

    void Run(Phase phase) override;

private:
    struct Rule {
        bool Stalls = false;
        int ErrorCode = 0;
    };
    struct Pending {
        Request Kind;
        std::function<Answer()> Serve;
        std::function<void(const ServiceError&)> OnError;
    };

    void send(Pending request);
    void serve(const Pending& request, int errorCode);

    std::map<Request, Rule> rules;
    std::map<Request, int> sent;
    std::vector<Pending> stalled;
    std::vector<std::pair<std::int64_t, Answer>> answers; // with the frame in which each was posted
};

} // namespace Ravelnor::Services
