#pragma once

#include "engine/assets/Assets.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Skin.h"

namespace Ravelnor::Engine {

class ContentCheck;

/// A body plan for cut-out figures: its bones, the slots that hang on them, skins and animations.
/// Any number of SkeletonAnimation components share one.
class SkeletonData : public Asset {
public:
    static constexpr std::string_view Kind = "skeleton";
    static constexpr int None = -1;

    SkeletonData(const Json& entry, Assets& assets);

    struct Bone {
        std::string Name;
        int Parent;
        Vec2 Position;
        float Rotation;
        Vec2 Scale;
    };
    struct Slot {
        std::string Name;
        int Bone;
        std::vector<std::string> Keys; ///< all that a skin or an animation names for it
    };

    std::vector<Bone> Bones; ///< parents first
    std::vector<Slot> Slots; ///< back to front
    std::vector<Animation> Animations;
    Pose SetUpPose;

    /// A number, or None.
    int FindSlot(std::string_view name) const;
    int FindKey(int slot, std::string_view key) const;

    /// Null for an unknown name.
    const Skin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;

    /// What a skin has for a slot and key, or else what the skin "default" has. The skin may be null.
    const Attachment* FindAttachment(const Skin* skin, int slot, int key) const;

    /// For the Check of a component that names an animation of this skeleton in one of its fields.
    void CheckAnimation(ContentCheck& check, std::string_view field, std::string_view name) const;

private:
    void readBones(const Json& bones);
    void readSlots(const Json& slots);
    Skin readSkin(const Json& skin, Assets& assets);
    Animation readAnimation(const std::string& name, const Json& animation);
    int numberKey(int slot, const Json& key);

    std::map<std::string, Skin, std::less<>> skins;
    const Skin* defaultSkin = nullptr;
};

} // namespace Ravelnor::Engine
