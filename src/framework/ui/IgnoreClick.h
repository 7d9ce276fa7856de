#pragma once

#include "engine/Engine.h"
#include "engine/canvas/PointerHandlers.h"

namespace Ravelnor::UI {

/// Takes the presses on its object and does nothing with them. On a dialog's panel it keeps them from reaching the
/// dialog behind, which closes on a press anywhere else.
class IgnoreClick : public Component, public PointerDownHandler {
public:
    void OnPointerDown(const PointerEvent&) override {}
};

} // namespace Ravelnor::UI
