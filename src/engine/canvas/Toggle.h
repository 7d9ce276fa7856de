#pragma once

#include "engine/canvas/Control.h"

namespace Ravelnor::Engine {

/// A control that a click switches on and off. Its mark, such as a tick, is active while it is on.
class Toggle : public Control {
public:
    /// Raised by every change, whether the player or code made it.
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

    void Describe(Fields& fields) override;

protected:
    void onClicked() override { SetOn(!isOn); }
    void OnCreated() override { showMark(); }

private:
    void showMark();

    bool isOn = false;
    Ref<SceneObject> mark;
};

} // namespace Ravelnor::Engine
