/*
 * Queues callbacks with their owners and runs each at most once.
 */
#include "framework/utilities/OneShotList.h"

#include "engine/core/Log.h"

namespace Ravelnor::Utilities {

void OneShotList::Add(const Object& owner, std::function<void()> callback) {
    entries.push_back({owner, std::move(callback)});
}

void OneShotList::Run() {
    // The list is emptied before the loop, so a callback can add entries without disturbing it.
    for (const Entry& entry : std::exchange(entries, {}))
        if (entry.Owner)
            Guarded("A one-shot callback", entry.Callback);
}

} // namespace Ravelnor::Utilities
