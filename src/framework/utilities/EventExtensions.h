#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"

/// Aids for finding out who listens to an event.
namespace Ravelnor::Utilities::EventExtensions {

/// The class of each subscriber, in the order in which they are called.
template <class... Args>
std::vector<std::string> GetMethodList(const Event<Args...>& myEvent) {
    std::vector<std::string> names;
    for (const Object* subscriber : myEvent.Subscribers())
        names.push_back(TypeName(typeid(*subscriber)));
    return names;
}

inline void logCallers(const std::vector<std::string>& methods) {
    std::string text = "EVENTS: ";
    for (const std::string& method : methods)
        text += method + '\n';
    Log::LogMessage(text);
}

} // namespace Ravelnor::Utilities::EventExtensions
