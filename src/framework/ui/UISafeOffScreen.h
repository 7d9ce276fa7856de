#pragma once

namespace Ravelnor::UI {

/// The positions, in screen pixels, at which an element lies wholly beyond each edge of the screen.
struct UISafeOffScreen {
    float Top = 0;
    float Bottom = 0;
    float Left = 0;
    float Right = 0;

    UISafeOffScreen() = default;
    UISafeOffScreen(float top, float bottom, float left, float right)
        : Top(top), Bottom(bottom), Left(left), Right(right) {}
};

} // namespace Ravelnor::UI
