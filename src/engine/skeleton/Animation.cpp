/*
 * Turns keys over time into a pose, and blends one pose into another. Apply needs a pose that
 * holds the set-up values, since sample starts from them and leaves alone whatever has no keys.
 */
#include "engine/skeleton/Animation.h"

#include <type_traits>

namespace Ravelnor::Engine {

namespace {

/// `value` comes in as that of the set-up pose.
template <class T>
void sample(const std::vector<Animation::Key<T>>& keys, float time, T& value) {
    // Keys must be in order of time. With 10 at time 1 and 20 at time 3, time 2 is halfway and a
    // linear ease gives 15. Whole numbers do not blend: they hold until the next key is reached.
    float since = 0;
    for (const Animation::Key<T>& key : keys) {
        if (key.Time > time) {
            if constexpr (!std::is_integral_v<T>)
                if (!(value == key.Value))
                    value = Lerp(value, key.Value, Evaluate(key.Leading, (time - since) / (key.Time - since)));
            return;
        }
        since = key.Time;
        value = key.Value;
    }
}

} // namespace

void Pose::BlendToward(const Pose& other, float amount) {
    for (std::size_t i = 0; i < Bones.size(); ++i) {
        Bone& bone = Bones[i];
        const Bone& target = other.Bones[i];
        bone.Move = Lerp(bone.Move, target.Move, amount);
        // The remainder picks the shorter way round: from 0 toward 270 it is -90, so half the way
        // is -45.
        bone.Turn += std::remainder(target.Turn - bone.Turn, 360.0f) * amount; // a finished spin does not unwind
        bone.Scale = Lerp(bone.Scale, target.Scale, amount);
    }
    for (std::size_t i = 0; i < Slots.size(); ++i)
        Slots[i] = {other.Slots[i].Key, Lerp(Slots[i].Tint, other.Slots[i].Tint, amount),
                    Lerp(Slots[i].Flash, other.Slots[i].Flash, amount)};
}

void Animation::Apply(float time, Pose& pose) const {
    for (const BoneKeys& keys : Bones) {
        Pose::Bone& bone = pose.Bones[keys.Bone];
        sample(keys.Move, time, bone.Move);
        sample(keys.Turn, time, bone.Turn);
        sample(keys.Scale, time, bone.Scale);
    }
    for (const SlotKeys& keys : Slots) {
        sample(keys.Shown, time, pose.Slots[keys.Slot].Key);
        sample(keys.Tint, time, pose.Slots[keys.Slot].Tint);
        sample(keys.Flash, time, pose.Slots[keys.Slot].Flash);
    }
}

} // namespace Ravelnor::Engine
