#pragma once

namespace Ravelnor::Engine {

/// What every event shares, whatever it carries: once it has had a subscriber it is listed, so that a census can count
/// the subscriptions of the whole game without each owner having to report its own. Events cannot be copied or moved,
/// so the list links them where they lie.
class EventBase {
public:
    struct Subscriptions {
        int Living = 0; ///< their owners live
        int Held = 0;   ///< also those whose owners are gone and that are not yet swept away
        int Events = 0; ///< the events that hold any
    };

    /// Of every event in the process.
    static Subscriptions CountAll();

    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

protected:
    EventBase() = default;
    ~EventBase() { unlist(); }

    /// Called when the event gains its first subscription list; enlisting twice lists once.
    void enlist();

    virtual Subscriptions count() const = 0;

private:
    void unlist();

    static inline EventBase* first = nullptr;
    EventBase* previous = nullptr;
    EventBase* next = nullptr;
    bool isListed = false;
};

} // namespace Ravelnor::Engine
