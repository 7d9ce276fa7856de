/*
 * Passes requests to the work that serves them and queues the answers by frame. A request goes
 * from send to serve, or waits in stalled until Release; serve turns its result or exception into
 * an answer for Post, and Run delivers it.
 */
#include "services/local/Network.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Ravelnor::Services {

Network& Network::Current() {
    return Runtime::Current().Use<Network>();
}

void Network::send(Pending request) {
    ++sent[request.Kind];
    const auto own = rules.find(request.Kind);
    // Where Any has no rule, the lookup adds a default one, which neither stalls nor fails.
    const Rule rule = own != rules.end() ? own->second : rules[Request::Any];
    if (rule.Stalls)
        stalled.push_back(std::move(request));
    else
        serve(request, rule.ErrorCode);
}

void Network::Release(int index, int errorCode) {
    const Pending request = std::move(At(stalled, index));
    stalled.erase(stalled.begin() + index);
    serve(request, errorCode);
}

void Network::serve(const Pending& request, int errorCode) {
    try {
        // Thrown before Serve is called, so a request that is made to fail does none of its work.
        if (errorCode != 0)
            throw Refusal(errorCode, "The request did not get through.");
        Post(request.Serve());
    } catch (const std::exception& problem) {
        const auto* refusal = dynamic_cast<const Refusal*>(&problem);
        const ServiceError error{refusal ? refusal->Code : ServiceError::Unavailable, problem.what()};
        Post([onError = request.OnError, error] { onError(error); });
    }
}

void Network::Post(Answer answer) {
    if (answer)
        answers.emplace_back(Runtime::Current().Timing().Frame, std::move(answer));
}

void Network::Run(Phase phase) {
    const std::int64_t frame = Runtime::Current().Timing().Frame;
    // Answers stand in the order of posting, so the first one from the current frame ends the
    // loop. One posted in frame 10 arrives in frame 11 at the earliest, even if another answer
    // posted it.
    while (phase == Phase::Services && !answers.empty() && answers.front().first < frame) {
        const Answer answer = std::move(answers.front().second);
        // Erased before the call, since an answer may post another and so move the vector's
        // contents.
        answers.erase(answers.begin());
        Guarded("An answer from a service", answer);
    }
}

} // namespace Ravelnor::Services
