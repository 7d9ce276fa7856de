#pragma once

#include "engine/assets/Assets.h"

namespace Ravelnor::Engine {

class Sprite;

/// Sprites that are shown one after another at a steady rate.
class FlipBook : public Asset {
public:
    static constexpr std::string_view Kind = "flipbook";

    FlipBook(const Json& entry, Assets& assets);

    /// Of one pass, in seconds.
    float Length() const { return static_cast<float>(frames.size()) / framesPerSecond; }

    /// Past the end it starts over if it loops, and otherwise stays on its last frame.
    const Sprite& FrameAt(double seconds) const;

private:
    std::vector<const Sprite*> frames;
    float framesPerSecond;
    bool loops;
};

} // namespace Ravelnor::Engine
