/*
 * Keeps the mark in step with the value. A change updates the mark before listeners hear of it;
 * setting the same value does nothing.
 */
#include "engine/canvas/Toggle.h"

#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) == on)
        return;
    showMark();
    OnValueChanged.Raise(on);
}

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("isOn", isOn)("mark", mark);
}

void Toggle::showMark() {
    if (mark)
        mark->SetActive(isOn);
}

} // namespace Ravelnor::Engine
