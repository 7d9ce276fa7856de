/*
 * Decides which idle pictures should go to make room on the graphics device, from sizes and times
 * alone; the freeing is left to the caller.
 */
#include "engine/graphics/TextureMemory.h"

#include <algorithm>

namespace Ravelnor::Engine {

namespace {

/// What was drawn in the last second may be drawn again in a moment.
constexpr double SecondsBeforeMakingRoom = 1;

} // namespace

bool IsUnusedFor(const HeldPicture& picture, DrawnAt now, double seconds) {
    // A picture drawn in frame 10 still counts as used in frame 11, however long that frame took.
    return now.Seconds - picture.LastDrawn.Seconds > seconds && now.Frame - picture.LastDrawn.Frame > 1;
}

std::vector<std::size_t> PicturesToFree(std::span<const HeldPicture> held, DrawnAt now, std::size_t budget,
                                        std::size_t incoming) {
    std::size_t bytes = incoming;
    std::vector<std::size_t> idle;
    for (std::size_t i = 0; i < held.size(); ++i) {
        bytes += held[i].Bytes;
        if (held[i].LetGo || IsUnusedFor(held[i], now, SecondsBeforeMakingRoom))
            idle.push_back(i);
    }
    if (bytes <= budget)
        return {};
    // Sorts indices into held, not the pictures; those last drawn at the same time keep their
    // order.
    std::stable_sort(idle.begin(), idle.end(), [&](std::size_t a, std::size_t b) {
        return held[a].LastDrawn.Seconds < held[b].LastDrawn.Seconds;
    });
    std::size_t kept = 0;
    // With 130 bytes wanted, a budget of 100 and idle pictures of 20, 20 and 40, the first two go
    // and leave 90.
    while (kept < idle.size() && bytes > budget)
        bytes -= held[idle[kept++]].Bytes;
    idle.resize(kept);
    return idle;
}

} // namespace Ravelnor::Engine
