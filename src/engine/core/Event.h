#pragma once

#include "engine/core/EventBase.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace Ravelnor::Engine {

/// A list of handlers that are called, in the order they subscribed, when the event is raised.
///
/// A raise works on a snapshot: a handler may subscribe, unsubscribe, clear the event or raise it again, and those who
/// were subscribed when the raise began are still called. A subscription belongs to an owner and ends with it.
/// A handler may leave off arguments at the end that it has no use for. Its exceptions reach the raiser.
template <class... Args>
class Event final : public EventBase {
public:
    Event() = default;

    /// Subscribes a method. Subscribing it twice has it called twice.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner& owner, Method method) {
        add(owner, keyOf(method), [target = &owner, method](Args... arguments) {
            call<sizeof...(Args)>(method, std::tuple<Owner*, Args&...>(target, arguments...), Leading<1>());
        });
    }

    /// Subscribes a function for as long as the owner lives. Only RemoveAll ends it sooner.
    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) void Add(const Object& owner, Function function) {
        add(owner, MethodKey{}, [function](Args... arguments) {
            call<sizeof...(Args)>(function, std::tuple<Args&...>(arguments...), Leading<0>());
        });
    }

    /// Ends the owner's latest subscription of this method, if there is one.
    template <class Method>
    void Remove(const Object& owner, Method method) {
        const MethodKey key = keyOf(method);
        for (std::size_t i = list ? list->size() : 0; i-- > 0;) {
            if ((*list)[i].Owner.Get() == &owner && (*list)[i].Method == key) {
                List& subscriptions = writable();
                subscriptions.erase(subscriptions.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    /// Add or Remove, for an owner that lists its subscriptions once for both.
    template <class Owner, class Method>
    void Subscribe(bool subscribe, Owner& owner, Method method) {
        if (subscribe)
            Add(owner, method);
        else
            Remove(owner, method);
    }

    void RemoveAll(const Object& owner) {
        if (list)
            std::erase_if(writable(), [&](const Subscription& each) { return each.Owner.Get() == &owner; });
    }

    void Clear() { list.reset(); }

    void Raise(Args... arguments) const {
        if (!list)
            return;
        const std::shared_ptr<const List> snapshot = list;
        for (const Subscription& subscription : *snapshot)
            if (subscription.Owner)
                subscription.Handler(arguments...);
    }

    /// The owners of the living subscriptions, in order.
    std::vector<const Object*> Subscribers() const {
        std::vector<const Object*> owners;
        if (list)
            for (const Subscription& subscription : *list)
                if (subscription.Owner)
                    owners.push_back(subscription.Owner.Get());
        return owners;
    }

private:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;
    struct Subscription {
        Ref<const Object> Owner;
        MethodKey Method;
        std::function<void(Args...)> Handler;
    };
    using List = std::vector<Subscription>;
    template <std::size_t N>
    using Leading = std::integral_constant<std::size_t, N>;

    template <class Method>
    static MethodKey keyOf(Method method) {
        static_assert(sizeof method == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    /// Calls the handler with the leading values and as many of the event's arguments as it takes, at most Taken.
    template <std::size_t Taken, class Handler, class Values, std::size_t Lead>
    static void call(const Handler& handler, Values values, Leading<Lead> leading) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            if constexpr (Taken == 0 || std::is_invocable_v<const Handler&, std::tuple_element_t<I, Values>...>)
                std::invoke(handler, std::get<I>(values)...);
            else
                call<Taken - 1>(handler, values, leading);
        }
        (std::make_index_sequence<Lead + Taken>());
    }

    void add(const Object& owner, MethodKey key, std::function<void(Args...)> handler) {
        List& subscriptions = writable();
        if (subscriptions.size() == subscriptions.capacity()) // make room before growing
            std::erase_if(subscriptions, [](const Subscription& each) { return !each.Owner; });
        subscriptions.push_back({owner, key, std::move(handler)});
    }

    Subscriptions count() const override {
        Subscriptions counted;
        if (list) {
            counted.Held = static_cast<int>(list->size());
            for (const Subscription& subscription : *list)
                counted.Living += static_cast<bool>(subscription.Owner);
        }
        return counted;
    }

    /// The list, copied first if a raise is walking it.
    List& writable() {
        if (!list) {
            list = std::make_shared<List>();
            enlist();
        } else if (list.use_count() > 1) {
            list = std::make_shared<List>(*list);
        }
        return *list;
    }

    std::shared_ptr<List> list;
};

} // namespace Ravelnor::Engine
