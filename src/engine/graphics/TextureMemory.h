#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Ravelnor::Engine {

/// When a picture on the graphics device was last drawn, or what the time is now: in seconds of a steady clock, and
/// in frames drawn.
struct DrawnAt {
    double Seconds = 0;
    std::int64_t Frame = 0;
};

/// A picture that the graphics device holds, as the rules of its memory see it.
struct HeldPicture {
    std::size_t Bytes = 0;
    DrawnAt LastDrawn;
    bool LetGo = false; ///< what drew it is gone, and it has not been drawn since
};

/// Whether a picture has gone unused for longer than this, and has been drawn neither in this frame nor the one
/// before. Both count, as a slow frame or a tab that comes back after a while passes seconds in one frame.
bool IsUnusedFor(const HeldPicture& picture, DrawnAt now, double seconds);

/// Which of the pictures held to let go of so that this much more fits the budget: those not drawn for a second and
/// those let go of, the longest unused first, until the rest fits. None when it fits already; fewer than needed when
/// no more are unused.
std::vector<std::size_t> PicturesToFree(std::span<const HeldPicture> held, DrawnAt now, std::size_t budget,
                                        std::size_t incoming);

} // namespace Ravelnor::Engine
