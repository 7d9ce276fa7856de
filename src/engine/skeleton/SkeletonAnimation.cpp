/*
 * Plays a skeleton's animations and draws the resulting figure, posing it only when it is needed.
 * Updates and changes of animation or dressing just mark the figure stale. Bounds and Draw go
 * through posed(), which samples the track, places the bones, then the parts, and keeps the result
 * for further calls. Without skeleton data nothing is posed or drawn.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Fields.h"
#include "engine/skeleton/SkeletonData.h"

namespace Ravelnor::Engine {

namespace {

/// No figure reaches further than this from its origin, in its own units. One that far out of sight is not posed.
constexpr float GreatestReach = 8;

} // namespace

void SkeletonAnimation::SetData(const SkeletonData* newData) {
    // Setting the same data again leaves the animation and dressing as they are.
    if (std::exchange(data, newData) == newData)
        return;
    // The track points to animations of the old skeleton, and the dressing goes by its slot and
    // key numbers, so neither can outlive the change.
    track = {};
    Undress();
    OnBuilt();
}

bool SkeletonAnimation::Dress(std::string_view slot, std::string_view key, const Sprite& sprite) {
    if (!data)
        return false;
    const int slotNumber = data->FindSlot(slot);
    const int keyNumber = data->FindKey(slotNumber, key);
    // The new picture takes the placement of the one it replaces, so dressing works only where the
    // initial skin has an attachment.
    const Attachment* original = data->FindAttachment(data->FindSkin(InitialSkinName), slotNumber, keyNumber);
    if (!original)
        return false;
    // Only the address of the sprite is kept, so the sprite must live as long as the dressing.
    dressing.Set(slotNumber, keyNumber, {&sprite, original->Placement});
    figure.IsStale = true;
    return true;
}

void SkeletonAnimation::Undress() {
    dressing = {};
    figure.IsStale = true;
}

void SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
    // An unknown name leaves whatever is playing as it was.
    if (const Animation* animation = animationToPlay(name))
        track.Set(*animation, loop);
    figure.IsStale = true;
}

void SkeletonAnimation::AddAnimation(std::string_view name, bool loop, float delay) {
    if (const Animation* animation = animationToPlay(name))
        track.Add(*animation, loop, delay);
    figure.IsStale = true;
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
    return data && data->FindAnimation(name);
}

float SkeletonAnimation::AnimationDuration(std::string_view name) const {
    const Animation* animation = data ? data->FindAnimation(name) : nullptr;
    return animation ? animation->Duration : 0;
}

Rect SkeletonAnimation::Bounds() const {
    return mirrored(Owner().World(), FlipX(), false).Bounds(data ? posed().Bounds : Rect{});
}

void SkeletonAnimation::Draw(DrawList& list, const Affine& toScreen) const {
    // This rough test spares the cost of posing a figure that is far away; the one below uses the
    // real bounds.
    if (!data || !list.IsInSight(toScreen.Bounds({{-GreatestReach, -GreatestReach}, {GreatestReach, GreatestReach}})))
        return;
    const Affine placement = mirrored(toScreen, FlipX(), false);
    // The call to posed() also brings the parts used by the loop below up to date.
    if (!list.IsInSight(placement.Bounds(posed().Bounds)))
        return;
    for (const Part& part : figure.Parts) {
        list.Flash = part.Flash;
        list.AddSprite(*part.Picture, placement * part.Placement, part.Picture->Area, part.Tint * Tint);
    }
    // The flash is a setting of the list, so it is put back for whatever is drawn next.
    list.Flash = Pose::NoFlash;
}

void SkeletonAnimation::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("skeletonData", data)("initialSkinName", InitialSkinName)("initialFlipX", InitialFlipX);
    // The track is not among the fields, so a clone does not take over what its source is playing.
    // Its OnBuilt starts the initial animation instead.
    fields("animation", initialAnimation).Copied(chosenFlipX).Copied(dressing);
}

void SkeletonAnimation::Check(ContentCheck& check) const {
    if (!data)
        return;
    if (!data->FindSkin(InitialSkinName))
        check.Fail("initialSkinName", Format("the skeleton \"{}\" has no skin \"{}\"", data->Name, InitialSkinName));
    if (!initialAnimation.empty())
        data->CheckAnimation(check, "animation", initialAnimation);
}

void SkeletonAnimation::OnBuilt() {
    // Asking first keeps an empty or unknown name from logging a warning here.
    if (HasAnimation(initialAnimation))
        SetAnimation(initialAnimation, true);
}

void SkeletonAnimation::OnUpdate() {
    track.Advance(Time::Delta());
    figure.IsStale = true;
}

const Animation* SkeletonAnimation::animationToPlay(std::string_view name) const {
    const Animation* animation = data ? data->FindAnimation(name) : nullptr;
    // Having no skeleton passes silently; only a name missing from an existing one is logged.
    if (data && !animation)
        Log::LogWarning(Format("{}: the skeleton \"{}\" has no animation \"{}\"", Owner().Path(), data->Name, name));
    return animation;
}

const SkeletonAnimation::Figure& SkeletonAnimation::posed() const {
    // Comparing the name catches a change of InitialSkinName that did not mark the figure. Callers
    // make sure that there is data.
    if (figure.IsStale || figure.SkinName != InitialSkinName) {
        figure.IsStale = false;
        figure.SkinName = InitialSkinName;
        // The order matters: bones are placed from these offsets, and parts from the bones.
        track.Sample(data->SetUpPose, figure.Offsets);
        placeBones();
        placeParts();
    }
    return figure;
}

void SkeletonAnimation::placeBones() const {
    figure.Bones.resize(data->Bones.size());
    for (std::size_t i = 0; i < data->Bones.size(); ++i) {
        const SkeletonData::Bone& bone = data->Bones[i];
        const Pose::Bone& offset = figure.Offsets.Bones[i];
        // Move and turn add to the set-up bone while scale multiplies it, so offsets of 0, 0 and 1
        // leave it unchanged.
        const Affine local =
            Affine::From(bone.Position + offset.Move, bone.Rotation + offset.Turn, bone.Scale * offset.Scale);
        // A parent must come before its children in the data, since its placement is read from
        // this same pass.
        figure.Bones[i] = bone.Parent == SkeletonData::None ? local : At(figure.Bones, bone.Parent) * local;
    }
}

void SkeletonAnimation::placeParts() const {
    const Skin* skin = data->FindSkin(InitialSkinName);
    figure.Parts.clear();
    figure.Bounds = {};
    for (int slot = 0; slot < Count(data->Slots); ++slot) {
        const Pose::Slot& shown = At(figure.Offsets.Slots, slot);
        // Dressing wins over the skin, and only for the exact slot and key that it was set for.
        const Attachment* worn = dressing.Find(slot, shown.Key);
        if (!worn)
            worn = data->FindAttachment(skin, slot, shown.Key);
        // An empty slot adds neither a part nor anything to the bounds.
        if (!worn || !worn->Picture)
            continue;
        const Affine placement = At(figure.Bones, At(data->Slots, slot).Bone) * worn->Placement;
        const Rect bounds = placement.Bounds(worn->Picture->Painted);
        // The first part sets the bounds outright, so the blank Rect has no share in them. Parts
        // from 2 to 3 and from 5 to 6 give 2 to 6.
        figure.Bounds = figure.Parts.empty() ? bounds : figure.Bounds.Including(bounds.Min).Including(bounds.Max);
        // Parts keep the order of the slots, which is also the order in which Draw adds them.
        figure.Parts.push_back({worn->Picture, placement, shown.Tint, shown.Flash});
    }
}

} // namespace Ravelnor::Engine
