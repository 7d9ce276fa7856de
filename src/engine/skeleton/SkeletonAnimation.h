#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/skeleton/AnimationTrack.h"
#include "engine/skeleton/Skin.h"

namespace Ravelnor::Engine {

class SkeletonData;

/// A cut-out figure in the world: a skeleton, the skin and dressing that it wears, and the animation that it plays.
///
/// A frame only moves its clock, in game time. The pose is worked out when it is drawn or its bounds are asked for.
/// Without data it shows nothing and ignores what it is told to play.
class SkeletonAnimation : public Renderer {
public:
    std::string InitialSkinName = "default";
    bool InitialFlipX = false;

    SkeletonAnimation() { EnableUpdates(); }

    const SkeletonData* Data() const { return data; }

    /// Other data ends the animations and takes off the dressing.
    void SetData(const SkeletonData* newData);

    /// Mirrors the figure, but not the object's children. Until it is set, it is the initial flip.
    bool FlipX() const { return chosenFlipX.value_or(InitialFlipX); }
    void SetFlipX(bool flip) { chosenFlipX = flip; }
    void ResetFlip() { chosenFlipX.reset(); }

    /// Shows a sprite in the place of one of the skin's attachments, on this figure alone.
    /// False, and nothing changes, when the skin has no such attachment.
    bool Dress(std::string_view slot, std::string_view key, const Sprite& sprite);
    void Undress();

    /// See AnimationTrack's Set and Add. An unknown name is logged as a warning and changes nothing.
    void SetAnimation(std::string_view name, bool loop);
    void AddAnimation(std::string_view name, bool loop, float delay = 0);
    const TrackEntry* CurrentEntry() const { return track.Current(); }

    bool HasAnimation(std::string_view name) const;

    /// 0 for an unknown name.
    float AnimationDuration(std::string_view name) const;

    Rect Bounds() const override;
    void Draw(DrawList& list, const Affine& toScreen) const override;
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) const override;

protected:
    void OnBuilt() override;
    void OnUpdate() override;

private:
    struct Part {
        const Sprite* Picture;
        Affine Placement;
        Color Tint;
        Color Flash;
    };

    /// The pose as it was last worked out, in the object's own coordinates and not flipped.
    struct Figure {
        bool IsStale = true;
        std::string SkinName;
        Pose Offsets;
        std::vector<Affine> Bones;
        std::vector<Part> Parts;
        Rect Bounds;
    };

    const Animation* animationToPlay(std::string_view name) const;
    const Figure& posed() const;
    void placeBones() const;
    void placeParts() const;

    const SkeletonData* data = nullptr;
    std::string initialAnimation; // loops from the start
    std::optional<bool> chosenFlipX;
    Skin dressing;
    AnimationTrack track;
    mutable Figure figure;
};

} // namespace Ravelnor::Engine
