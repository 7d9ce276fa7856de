/*
 * Plays animations in sequence by advancing clocks, and layers the overlapping ones into a pose on
 * request. The last entry playing is the current one, and queued entries start by its clock.
 */
#include "engine/skeleton/AnimationTrack.h"

#include <algorithm>

namespace Ravelnor::Engine {

namespace {

// A loop ends at its next full pass: with a duration of 2, time 5 gives 6, and so does exactly 4.
// One that is already over gives its present time, so its follower starts at the next Advance.
double nextEnd(const TrackEntry& entry) {
    const double duration = entry.Played->Duration;
    return entry.Loops && duration > 0 ? (std::floor(entry.Time / duration) + 1) * duration
                                       : std::max(duration, entry.Time);
}

float timeInAnimation(const TrackEntry& entry) {
    const double duration = entry.Played->Duration;
    return static_cast<float>(entry.Loops && duration > 0 ? std::fmod(entry.Time, duration)
                                                          : std::min(entry.Time, duration));
}

} // namespace

void AnimationTrack::Set(const Animation& animation, bool loop) {
    queue.clear();
    begin({&animation, loop});
}

void AnimationTrack::Add(const Animation& animation, bool loop, float delay) {
    if (playing.empty())
        return Set(animation, loop);
    const TrackEntry& before = queue.empty() ? playing.back() : queue.back().Entry;
    const double startsAt = delay > 0 ? std::max<double>(delay, before.Time) : nextEnd(before);
    queue.push_back({{&animation, loop}, startsAt});
}

void AnimationTrack::Advance(double seconds) {
    for (TrackEntry& entry : playing)
        entry.Time += seconds;
    while (!queue.empty() && playing.back().Time >= queue.front().StartsAt) {
        TrackEntry next = queue.front().Entry;
        // The overshoot carries over: at 2.3 with a start at 2, the next begins at 0.3. A long
        // step can thus start several in turn.
        next.Time = playing.back().Time - queue.front().StartsAt;
        queue.erase(queue.begin());
        begin(next);
    }
    // Once the second entry has fully faded in, nothing of the first shows. This also keeps the
    // blend amount in Sample from passing 1.
    while (playing.size() > 1 && playing[1].Time >= FadeSeconds)
        playing.erase(playing.begin());
}

void AnimationTrack::begin(const TrackEntry& entry) {
    // One that never got to show has nothing to fade from. This also keeps the list short while time stands still.
    if (!playing.empty() && playing.back().Time == 0)
        playing.pop_back();
    playing.push_back(entry);
}

void AnimationTrack::Sample(const Pose& setUp, Pose& pose) const {
    pose = setUp;
    for (const TrackEntry& entry : playing) {
        if (&entry == &playing.front()) {
            entry.Played->Apply(timeInAnimation(entry), pose);
            continue;
        }
        incoming = setUp;
        entry.Played->Apply(timeInAnimation(entry), incoming);
        pose.BlendToward(incoming, static_cast<float>(entry.Time) / FadeSeconds);
    }
}

} // namespace Ravelnor::Engine
