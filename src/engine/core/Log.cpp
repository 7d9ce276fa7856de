/*
 * Passes every log entry to one sink shared by the whole process, with exceptions first turned
 * into text.
 */
#include "engine/core/Log.h"

#include "engine/core/Format.h"

namespace Ravelnor::Engine {

namespace {

Log::Sink currentSink;

void write(Log::Level level, std::string_view text) {
    // Calling an empty std::function would throw, so without a sink the text is dropped here.
    if (currentSink)
        currentSink(level, text);
}

} // namespace

void Log::SetSink(Sink sink) {
    currentSink = std::move(sink);
}

void Log::LogMessage(std::string_view message) {
    write(Level::Message, message);
}

void Log::LogWarning(std::string_view message) {
    write(Level::Warning, message);
}

void Log::LogException(std::string_view message, const std::exception& exception) {
    // The formatted text is a temporary that dies once write returns, so a sink that keeps it must
    // copy it.
    write(Level::Exception, Format("{}: {}", message, exception.what()));
}

void Log::LogFailure(std::string_view where, const std::exception& exception) {
    write(Level::Failure, Format("{} failed: {}", where, exception.what()));
}

} // namespace Ravelnor::Engine
