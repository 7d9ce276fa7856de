#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"

/// Aids for finding out who listens to an event.
namespace Ravelnor::Utilities::EventExtensions {

/// Each subscriber, in the order in which they are called, as "void Class(parameter types)": the class of the object
/// that subscribed and what the event hands over. Which of its functions that is, and how it is declared, C++ does not
/// keep at run time.
template <class... Args>
std::vector<std::string> GetMethodList(const Event<Args...>& myEvent) {
    std::string parameters;
    ((parameters += (parameters.empty() ? "" : ",") + TypeName(typeid(Args))), ...);
    std::vector<std::string> names;
    for (const Object* subscriber : myEvent.Subscribers())
        names.push_back("void " + TypeName(typeid(*subscriber)) + "(" + parameters + ")");
    return names;
}

inline void logCallers(const std::vector<std::string>& methods) {
    std::string text = "EVENTS: ";
    for (const std::string& method : methods)
        text += method + '\n';
    Log::LogMessage(text);
}

} // namespace Ravelnor::Utilities::EventExtensions
