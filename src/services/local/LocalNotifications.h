#pragma once

#include "engine/Engine.h"
#include "engine/core/System.h"
#include "services/Notifications.h"

#include <map>

namespace Ravelnor::Services {

/// Records notifications among the device's stored settings, so that a later run can cancel them. It shows none.
class LocalNotifications : public System, public Notifications {
public:
    /// By id: when it is due, its title and its text.
    using Records = std::map<int, std::string>;

    int Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override { store({}); }

    static Records Scheduled();

private:
    static void store(const Records& records);
};

} // namespace Ravelnor::Services
