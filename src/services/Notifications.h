#pragma once

#include <cstdint>
#include <string>

namespace Ravelnor::Services {

struct Notification {
    std::int64_t DelaySeconds = 0;
    std::string Title;
    std::string Text;
    std::string Ticker;
    std::string SmallIcon;
    std::string LargeIcon;
};

/// The phone's local notifications. They outlast the run that scheduled them.
class Notifications {
public:
    virtual ~Notifications() = default;

    static Notifications& Current();

    /// Gives the notification's id, which is never 0.
    virtual int Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

} // namespace Ravelnor::Services
