#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Ravelnor::Engine {

/// The top of a tree of screen elements. It covers the screen and scales its units to pixels, so that the world
/// position of every element below it is in screen pixels, origin bottom left. It is drawn over the world.
class Canvas : public CanvasElement {
public:
    /// A canvas with a higher order lies in front.
    int Order = 0;

    /// Screen pixels to one canvas unit.
    float ScaleFactor() const { return scaleFactor; }

    /// Follows a change in the size of the screen.
    void FitScreen();

    /// Does at once the arranging that waits for the end of the frame.
    static void UpdateLayouts();

    void Describe(Fields& fields) override;

protected:
    void OnBuilt() override;
    void OnCreated() override;

private:
    float height = 600; // of the screen, in canvas units
    float scaleFactor = 1;
    Vec2 fittedScreen;
};

} // namespace Ravelnor::Engine
