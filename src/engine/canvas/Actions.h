#pragma once

#include "engine/core/Enum.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Ravelnor::Engine {

/// A search through the actions that a component offers, for the one that a button's binding names.
class Actions {
public:
    Actions(std::string_view wantedName, std::optional<std::string_view> givenArgument)
        : name(wantedName), argument(givenArgument) {}

    /// Whether an action has the name; and the call, if its argument fits too.
    bool IsNameKnown = false;
    std::function<void()> Call;

    /// Offers a method that takes nothing, or one int, float, bool, string or RAVELNOR_ENUM. Its result is dropped.
    template <class Target, class Base, class Result, class... Parameter>
    Actions& operator()(std::string_view actionName, Target& target, Result (Base::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1, "an action takes at most one argument");
        if (actionName != name)
            return *this;
        IsNameKnown = true;
        if (argument.has_value() == (sizeof...(Parameter) == 1))
            bind(static_cast<Base&>(target), method, parse<std::decay_t<Parameter>>()...);
        return *this;
    }

private:
    template <class Target, class Method, class... Value>
    void bind(Target& target, Method method, std::optional<Value>... value) {
        if ((value.has_value() && ...))
            Call = [&target, method, value...] { (target.*method)(*value...); };
    }

    template <class T>
    std::optional<T> parse() const {
        std::optional<T> value;
        if constexpr (std::is_enum_v<T>)
            value = ParseEnum<T>(*argument);
        else
            read(*argument, value);
        return value;
    }
    static void read(std::string_view text, std::optional<int>& value);
    static void read(std::string_view text, std::optional<float>& value);
    static void read(std::string_view text, std::optional<bool>& value);
    static void read(std::string_view text, std::optional<std::string>& value) { value = std::string(text); }

    std::string_view name;
    std::optional<std::string_view> argument;
};

/// What a component derives from so that content can bind buttons to its methods.
///
///     void ShopView::OfferActions(Actions& actions) {
///         actions("ClickBtnClose", *this, &ShopView::ClickBtnClose)("ClickTab", *this, &ShopView::ClickTab);
///     }
class ActionProvider {
public:
    virtual void OfferActions(Actions& actions) = 0;

protected:
    ~ActionProvider() = default;
};

} // namespace Ravelnor::Engine
