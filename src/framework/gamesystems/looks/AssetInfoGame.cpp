/*
 * Sets up a look on first use, remembers how its renderers were authored and puts them back on
 * Reset. Initialize records the sprite or skeleton, prepares the shadow, dresses the skeleton and
 * replaces the shared energy bar and a template ability with copies of its own. Reset depends on
 * those records and does nothing until Initialize has run.
 */
#include "framework/gamesystems/looks/AssetInfoGame.h"

#include "engine/core/Format.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/utilities/MonoFactoryManager.h"

namespace Ravelnor::GameSystems {

using Utilities::MonoFactoryManager;

void DefaultAnimationInfo::Describe(Fields& fields) {
    fields("walk", Walk)("jog", Jog)("run", Run)("takeDamage", TakeDamage)("death", Death)("idle", Idle);
}

AssetInfoGame::Placement AssetInfoGame::Placement::Of(const Renderer& renderer) {
    return {renderer.Owner().LocalPosition(), renderer.Owner().LocalScale(), renderer.Enabled};
}

void AssetInfoGame::Placement::Restore(Renderer& renderer) const {
    renderer.Owner().SetLocalPosition(Position);
    renderer.Owner().SetLocalScale(Scale);
    renderer.Enabled = Enabled;
}

void AssetInfoGame::Describe(Fields& fields) {
    fields("sprite", Sprite)("spriteShadow", SpriteShadow)("skeletonAnimation", SkeletonAnimation);
    fields("skelvaneAttachments", SkelvaneAttachments)("defaultAnimations", DefaultAnimations);
    fields("assetInfoAbility", AssetInfoAbility)("worldEnergyBar", WorldEnergyBar)("sortingGroup", SortingGroup);
    fields("defaultPositionWorldEnergyBar", DefaultPositionWorldEnergyBar);
    fields("defaultPositionShadow", DefaultPositionShadow);
}

void AssetInfoGame::Initialize(SceneObject& transform) {
    // The flag is set before any work, so a repeated call returns at once. A second pass would
    // scale the shadow again and clone another energy bar.
    if (std::exchange(initialized, true))
        return;
    // Set first because initializeShadow reads the root's scale.
    Transform = transform;
    if (Sprite) {
        defaultSprite = Sprite->Picture;
        defaultSpritePlacement = Placement::Of(*Sprite);
    }
    if (SpriteShadow)
        initializeShadow();
    if (SkeletonAnimation)
        initializeSkeleton();
    // An ability that already stands in the scene is used as it is; only a template is cloned
    // under the root.
    if (AssetInfoAbility && AssetInfoAbility->Owner().IsTemplate())
        AssetInfoAbility = MonoFactoryManager::Instance()->Clone(*AssetInfoAbility, &transform, true, false, "");
}

void AssetInfoGame::SetSkelvaneAttachments() {
    // Needs a skeleton. Undressing first keeps pieces of an earlier set from staying on, and with
    // no attachment list the skeleton ends up bare.
    SkeletonAnimation->Undress();
    if (!SkelvaneAttachments)
        return;
    for (const SkelvaneAttachment& piece : *SkelvaneAttachments)
        if (piece.Sprite && !SkeletonAnimation->Dress(piece.Slot, piece.Key(), *piece.Sprite))
            Log::LogWarning(
                Format("SetSkelvaneAttachments(): null attachment at slot '{}', key '{}'", piece.Slot, piece.Key()));
}

void AssetInfoGame::Reset() {
    if (!initialized)
        return;
    if (Sprite) {
        Sprite->Picture = defaultSprite;
        Sprite->FlipX = Sprite->FlipY = false;
        // The assignment in the condition below is intended: it puts the recorded skeleton back
        // even if the field has since been pointed at another, and is false when none was
        // recorded.
        defaultSpritePlacement.Restore(*Sprite);
    } else if ((SkeletonAnimation = defaultSkeletonAnimation)) {
        SkeletonAnimation->ResetFlip();
        defaultSkeletonPlacement.Restore(*SkeletonAnimation);
    }
    ResetShadow();
}

// Call after Initialize, which fills in both defaults. A look without a shadow is left as it is.
void AssetInfoGame::ResetShadow() {
    if (SpriteShadow) {
        SpriteShadow->Owner().SetLocalPosition(DefaultSpriteShadowPosition);
        SpriteShadow->Owner().SetLocalScale(DefaultSpriteShadowScale);
    }
}

void AssetInfoGame::FlipX(bool flip) {
    IsFlippedX = flip;
    if (SkeletonAnimation)
        SkeletonAnimation->SetFlipX(flip);
    else if (Sprite)
        Sprite->FlipX = flip;
}

void AssetInfoGame::initializeShadow() {
    SceneObject& shadow = SpriteShadow->Owner();
    // Only the root's horizontal scale is applied: a shadow of scale (2, 1) under a root with X
    // 1.5 becomes (3, 1). The result is stored as the default, so ResetShadow restores this scale
    // and not the authored one.
    DefaultSpriteShadowScale = shadow.LocalScale() * Vec2{Transform->LocalScale().X, 1};
    // An X of 0 means no position was given, so (0, 3) is ignored and the authored position stays.
    DefaultSpriteShadowPosition = DefaultPositionShadow.X != 0 ? DefaultPositionShadow : shadow.LocalPosition();
    shadow.SetLocalScale(DefaultSpriteShadowScale);
    shadow.SetLocalPosition(DefaultSpriteShadowPosition);
    // The shadow is shown even if it was authored as disabled.
    SpriteShadow->Enabled = true;
}

void AssetInfoGame::initializeSkeleton() {
    defaultSkeletonAnimation = SkeletonAnimation;
    // Recorded before the dressing, so Reset returns to the authored placement.
    defaultSkeletonPlacement = Placement::Of(*SkeletonAnimation);
    if (SkelvaneAttachments)
        SetSkelvaneAttachments();
    if (!WorldEnergyBar)
        return;

    SceneObject& figure = SkeletonAnimation->Owner();
    // From here the field refers to this look's own copy, which giveBackEnergyBar later returns to
    // its pool. Until then it points at the authored bar, which must not be given back.
    WorldEnergyBar = MonoFactoryManager::Instance()->Clone(*WorldEnergyBar, &figure, true, true, EnergyBarPool());
    // The bar hangs under the figure and is scaled with it, so dividing cancels that: X 30 under a
    // scale of 0.5 is set as 60 and appears at 30. A scale of 0 is taken as 1 to avoid dividing by
    // zero.
    const float width = figure.LocalScale().X != 0 ? figure.LocalScale().X : 1;
    WorldEnergyBar->Owner().SetLocalPosition(
        {DefaultPositionWorldEnergyBar.X / width, DefaultPositionWorldEnergyBar.Y});
}

} // namespace Ravelnor::GameSystems
