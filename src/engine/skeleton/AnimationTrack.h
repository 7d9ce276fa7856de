#pragma once

#include "engine/skeleton/Animation.h"

namespace Ravelnor::Engine {

/// One playing of an animation.
struct TrackEntry {
    const Animation* Played;
    bool Loops;
    double Time = 0; ///< since it began

    /// Whether it has reached its end, or for a loop the end of its first pass.
    bool IsComplete() const { return Time >= Played->Duration; }
};

/// The animation that a skeleton plays, those queued after it, and those still fading out under it.
/// It keeps only the times; a pose is worked out when someone asks for one.
class AnimationTrack {
public:
    static constexpr float FadeSeconds = 0.1f;

    /// Plays it now, and forgets the queue.
    void Set(const Animation& animation, bool loop);

    /// Plays it `delay` seconds after the one before it began, or with a delay of 0 when that one comes to its end.
    void Add(const Animation& animation, bool loop, float delay);

    /// Null until something is played. An animation that has ended stays, in its last pose.
    const TrackEntry* Current() const { return playing.empty() ? nullptr : &playing.back(); }

    void Advance(double seconds);
    void Sample(const Pose& setUp, Pose& pose) const;

private:
    struct Queued {
        TrackEntry Entry;
        double StartsAt; ///< in the time of the entry before it
    };

    void begin(const TrackEntry& entry);

    std::vector<TrackEntry> playing; // each fades in over those before it
    std::vector<Queued> queue;
    mutable Pose incoming;
};

} // namespace Ravelnor::Engine
