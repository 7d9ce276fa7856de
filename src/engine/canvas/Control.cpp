/*
 * Turns pointer events and the interactable flag into a control's look and its click. The pointer
 * handlers record whether it is held, and showState works out shade and sprite afresh from the two
 * flags, so a change never has to undo the one before. OnBuilt calls it too, which gives a control
 * that starts out disabled the right face.
 */
#include "engine/canvas/Control.h"

#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

namespace {

// For a control that has no sprite for the state.
constexpr Color PressedShade{0.82f, 0.82f, 0.82f};
constexpr Color DisabledShade{0.55f, 0.55f, 0.6f};

} // namespace

void Control::SetInteractable(bool canBePressed) {
    if (std::exchange(interactable, canBePressed) != canBePressed)
        showState();
}

Image* Control::Face() const {
    return face ? face.Get() : Owner().Get<Image>();
}

void Control::OnPointerDown(const PointerEvent&) {
    isPressed = true;
    showState();
}

void Control::OnPointerUp(const PointerEvent&) {
    isPressed = false;
    showState();
}

void Control::OnPointerClick(const PointerEvent&) {
    if (interactable)
        onClicked();
}

void Control::Describe(Fields& fields) {
    fields("interactable", interactable)("touchSize", TouchSize)("image", face);
    fields("pressedSprite", pressedSprite)("disabledSprite", disabledSprite)("disabledColor", disabledShade);
}

void Control::OnBuilt() {
    CanvasElement::OnBuilt();
    showState();
}

void Control::showState() {
    // Left as they are for a control at rest: no override and a plain shade. Disabled is tested
    // before pressed, so one that is disabled while held looks disabled.
    const Sprite* sprite = nullptr;
    Color shade;
    if (!interactable) {
        sprite = disabledSprite;
        // A colour from content counts even with a sprite. Without that colour, a sprite is shown
        // unshaded.
        shade = disabledShade.value_or(sprite ? Color{} : DisabledShade);
    } else if (isPressed) {
        sprite = pressedSprite;
        shade = sprite ? Color{} : PressedShade;
    }
    Transform().Shade = shade;
    if (Image* image = Face())
        image->Override = sprite;
}

} // namespace Ravelnor::Engine
