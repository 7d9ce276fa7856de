#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/PointerHandlers.h"

namespace Ravelnor::Engine {

class Image;
class Sprite;

/// What buttons and toggles have in common: they can be pressed anywhere in their rectangle, picture or not, look
/// pressed while they are, and can be disabled. A disabled control still keeps presses from what lies behind it.
class Control : public CanvasElement, public PointerDownHandler, public PointerClickHandler {
public:
    /// The touch area is at least this large. Beyond the rectangle it gives way to a neighbour's own.
    Vec2 TouchSize{40, 40};

    bool Interactable() const { return interactable; }
    void SetInteractable(bool canBePressed);

    /// The image that is its face: the one on its own object, unless content names another. Null for none.
    Image* Face() const;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void Describe(Fields& fields) override;

protected:
    virtual void onClicked() = 0;

    void OnBuilt() override;

private:
    void showState();

    bool interactable = true;
    bool isPressed = false;
    Ref<Image> face;
    const Sprite* pressedSprite = nullptr;
    const Sprite* disabledSprite = nullptr;
    std::optional<Color> disabledShade;
};

} // namespace Ravelnor::Engine
