/*
 * Translates interface eases into tween curves through a table whose order must follow the UIEase
 * values.
 */
#include "framework/ui/UIEase.h"

#include <array>

namespace Ravelnor::UI {

namespace {

using Engine::Ease;

// Indexed by the UIEase value; the tween library orders its curves differently.
constexpr std::array<Ease, 31> Curves = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

} // namespace

Ease ToTweenEase(UIEase ease) {
    const auto index = static_cast<std::size_t>(ease);
    // InOutBounce, 30, reads the last of the 31 entries; ButtonClick1, 31, is the first value past
    // the table and gets Linear, as do the other special ones.
    return index < Curves.size() ? Curves[index] : Ease::Linear;
}

} // namespace Ravelnor::UI
