#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Ease.h"

#include <string>
#include <vector>

namespace Ravelnor::Engine {

/// How far each bone and slot of a skeleton is from its set-up pose.
struct Pose {
    struct Bone {
        Vec2 Move;
        float Turn = 0;
        Vec2 Scale{1, 1};
    };
    struct Slot {
        int Key; ///< of the attachment shown; negative for none
        Color Tint;
        Color Flash = NoFlash; ///< the colour that the picture turns towards, by its alpha
    };
    static constexpr Color NoFlash{1, 1, 1, 0};

    std::vector<Bone> Bones;
    std::vector<Slot> Slots;

    /// Goes part of the way to another pose. Attachments cannot blend, and become the other's at once.
    void BlendToward(const Pose& other, float amount);
};

/// A named movement of a skeleton, as keys over time.
///
/// An ease leads into its key. A first key after time 0 is approached from the set-up pose, and the last one holds.
struct Animation {
    template <class T>
    struct Key {
        float Time;
        T Value;
        Ease Leading;
    };
    struct BoneKeys {
        std::size_t Bone;
        std::vector<Key<Vec2>> Move;
        std::vector<Key<float>> Turn;
        std::vector<Key<Vec2>> Scale;
    };
    struct SlotKeys {
        std::size_t Slot;
        std::vector<Key<int>> Shown;
        std::vector<Key<Color>> Tint;
        std::vector<Key<Color>> Flash;
    };

    std::string Name;
    float Duration = 0;
    std::vector<BoneKeys> Bones;
    std::vector<SlotKeys> Slots;

    /// Changes a set-up pose into the pose at this time.
    void Apply(float time, Pose& pose) const;
};

} // namespace Ravelnor::Engine
