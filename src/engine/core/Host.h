#pragma once

#include "engine/core/Rect.h"

#include <cstdint>

namespace Ravelnor::Engine {

class Assets;
class Clock;
class StoredSettings;

/// The surface that the game draws on, in pixels, origin bottom left.
struct Screen {
    int Width = 1080;
    int Height = 1920;

    /// What a notch or rounded corners take from each edge.
    float InsetLeft = 0;
    float InsetTop = 0;
    float InsetRight = 0;
    float InsetBottom = 0;

    /// The running game's screen.
    static const Screen& Current();

    Vec2 Size() const { return {static_cast<float>(Width), static_cast<float>(Height)}; }
    Rect SafeArea() const { return {{InsetLeft, InsetBottom}, Size() - Vec2{InsetRight, InsetTop}}; }
};

/// What a program that runs the game must give it. Everything referred to outlives the Runtime.
struct Host {
    Clock& Calendar;
    StoredSettings& Settings;
    Assets& Content;
    Screen Display;
    std::uint64_t Seed = 1;
    bool IsBrowser = false;
};

} // namespace Ravelnor::Engine
