/*
 * Loads a row of sprites with a rate, and picks the one to show at a given time.
 */
#include "engine/graphics/FlipBook.h"

#include "engine/core/Errors.h"
#include "engine/core/Numbers.h"
#include "engine/graphics/Sprite.h"

#include <nlohmann/json.hpp>

namespace Ravelnor::Engine {

FlipBook::FlipBook(const Json& entry, Assets& assets)
    : framesPerSecond(entry.at("fps").get<float>()), loops(entry.at("loop").get<bool>()) {
    for (const Json& frame : entry.at("frames"))
        frames.push_back(&assets.Get<Sprite>(frame.get<std::string>()));
    // Length divides by the rate and FrameAt by the frame count, so neither may be zero. The
    // negated test turns away NaN as well.
    if (frames.empty() || !(framesPerSecond > 0))
        throw std::runtime_error("a flip-book needs frames and a rate");
}

const Sprite& FlipBook::FrameAt(double seconds) const {
    // With 4 frames at 10 a second, 0.5 seconds gives index 5: a loop shows frame 1, a single pass
    // stays on frame 3. Negative times show frame 0.
    const int index = std::max(0, ToInt(seconds * framesPerSecond));
    return *At(frames, loops ? index % Count(frames) : std::min(index, Count(frames) - 1));
}

} // namespace Ravelnor::Engine
