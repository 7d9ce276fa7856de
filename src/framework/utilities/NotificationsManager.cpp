/*
 * Schedules reminders through the notification service and remembers their ids in three slots,
 * each mirrored in the stored settings. Init has to run first, since it reads the switch and the
 * ids that the other methods work on.
 */
#include "framework/utilities/NotificationsManager.h"

#include "engine/core/Format.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/Time.h"
#include "framework/utilities/FlagText.h"
#include "services/Notifications.h"

namespace Ravelnor::Utilities {

using Services::Notifications;

constexpr std::string_view EnabledKey = "noteman_enabled";
constexpr std::string_view SlotKeys[] = {"noteman_note1", "noteman_note2", "noteman_note3"};

void NotificationsManager::Init() {
    NotificationsEnabled = GetStoredFlag(EnabledKey, true);
    for (std::size_t slot = 0; slot < notificationIds.size(); ++slot)
        notificationIds[slot] = StoredSettings::Current().GetInt(SlotKeys[slot]);
}

void NotificationsManager::SetEnabled(bool enabled) {
    NotificationsEnabled = enabled;
    SetStoredFlag(EnabledKey, enabled);
    if (!enabled)
        CancelAllNotifications();
}

void NotificationsManager::ScheduleNotifcation(const std::string& title, const std::string& message, DateTime date) {
    if (!NotificationsEnabled)
        return;
    // The service takes a delay in seconds, so local time is subtracted from the local date.
    const auto secondsFromNow = SaturatingCast<std::int64_t>(date.SecondsSince(Time::LocalNow()));
    const int id =
        Notifications::Current().Schedule({secondsFromNow, title, message, message, "small_icon", "large_icon"});
    // With all three slots taken, the reminder is still scheduled but its id is not kept. Slots
    // become free only in CancelAllNotifications.
    for (std::size_t slot = 0; slot < notificationIds.size(); ++slot)
        if (notificationIds[slot] == 0)
            return setSlot(slot, id);
}

void NotificationsManager::CancelAllNotifications() {
    Notifications::Current().CancelAll();
    for (std::size_t slot = 0; slot < notificationIds.size(); ++slot) {
        if (const int id = notificationIds[slot]) {
            Log::LogMessage(
                Format("NotificationsManager: CancelAllNotifications - cancelNotification {}: {}", slot + 1, id));
            Notifications::Current().Cancel(id);
            // Also clears the stored id, so that a later run does not cancel the same reminder
            // again.
            setSlot(slot, 0);
        }
    }
}

void NotificationsManager::setSlot(std::size_t slot, int id) {
    notificationIds[slot] = id;
    StoredSettings::Current().SetInt(SlotKeys[slot], id);
}

} // namespace Ravelnor::Utilities
