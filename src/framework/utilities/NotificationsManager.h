#pragma once

#include "framework/utilities/MonoSingleton.h"

#include <array>

namespace Ravelnor::Utilities {

/// Schedules the reminders that call a player back. The player's switch and the ids of up to three reminders are kept
/// in the stored settings, so that a later run can cancel them.
class NotificationsManager : public MonoSingleton<NotificationsManager> {
public:
    /// SetEnabled also stores it.
    bool NotificationsEnabled = false;

    void Init() override;

    /// Switching off cancels everything.
    void SetEnabled(bool enabled);

    /// The date is in local time. Does nothing while switched off.
    void ScheduleNotifcation(const std::string& title, const std::string& message, DateTime date);
    void CancelAllNotifications();

private:
    void setSlot(std::size_t slot, int id);

    std::array<int, 3> notificationIds{}; // 0 is free
};

} // namespace Ravelnor::Utilities
