#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Ravelnor::Engine {

/// Where everything that is logged goes. Without a sink, as in the shipped game, it is discarded.
class Log {
public:
    enum class Level {
        Message,
        Warning,
        Exception, ///< one that the code expected and dealt with
        Failure,   ///< an exception that escaped a call; it fails a test or a scripted game
    };
    using Sink = std::function<void(Level, std::string_view)>;

    static void SetSink(Sink sink);

    static void LogMessage(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogException(std::string_view message, const std::exception& exception);
    static void LogFailure(std::string_view where, const std::exception& exception);
};

/// Makes a call from the engine into game code. An exception ends that call alone and is logged as a failure.
template <class Call>
void Guarded(std::string_view where, Call&& call) {
    try {
        call();
    } catch (const std::exception& exception) {
        Log::LogFailure(where, exception);
    }
}

} // namespace Ravelnor::Engine
