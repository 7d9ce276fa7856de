/*
 * Keeps scheduled notifications as text in the stored settings, a line for each id, with the last
 * id given out under a second key. Schedule and Cancel read the whole map, change it and write it
 * back through store, so nothing is cached between calls.
 */
#include "services/local/LocalNotifications.h"

#include "engine/core/Format.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "services/Literal.h"

namespace Ravelnor::Services {

constexpr std::string_view RecordsKey = "local_notifications";
constexpr std::string_view LastIdKey = "local_notification_id";

LocalNotifications::Records LocalNotifications::Scheduled() {
    const std::string lines = StoredSettings::Current().GetString(RecordsKey);
    Records records;
    for (const std::string_view line : Split(lines, '\n')) {
        const std::size_t blank = line.find(' ');
        // The first blank ends the id, and the record may hold more of them: "7 a b" gives 7 and
        // "a b". A line that does not start with a number is passed over.
        if (const auto id = ParseNumber(line.substr(0, blank)))
            records[ToInt(*id)] = line.substr(blank + 1);
    }
    return records;
}

void LocalNotifications::store(const Records& records) {
    std::string lines;
    for (const auto& [id, record] : records)
        lines += Format("{} {}\n", id, record);
    StoredSettings::Current().SetString(RecordsKey, lines);
}

int LocalNotifications::Schedule(const Notification& notification) {
    const int lastId = std::max(0, StoredSettings::Current().GetInt(LastIdKey));
    // Ids run from 1 to the greatest int and then start again at 1; a stored 7 gives 8. Cancelling
    // leaves the last id alone, so a cancelled id is not handed out again at once.
    const int id = lastId % std::numeric_limits<int>::max() + 1;
    StoredSettings::Current().SetInt(LastIdKey, id);

    const DateTime due = Time::UtcNow().AddSeconds(static_cast<double>(notification.DelaySeconds));
    Records records = Scheduled();
    records[id] = due.ToString() + "Z " + ListText({notification.Title, notification.Text});
    store(records);
    return id;
}

void LocalNotifications::Cancel(int id) {
    Records records = Scheduled();
    records.erase(id);
    store(records);
}

} // namespace Ravelnor::Services
