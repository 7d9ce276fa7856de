/*
 * Shows, hides and pulses pictures by handing tweens to the engine, so the calls return at once
 * while the motion runs on. One set of templates serves both sprites and screen images, which
 * differ in how they go out of sight. An entrance is an exit played backward: the picture is first
 * given its final look, and the tween then brings it there from nothing. Badges ignore the game
 * speed, and other effects do so where the caller asks.
 */
#include "game/battle/visuals/RenderManager.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/utilities/MonoFactoryManager.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr float ShadowAlpha = 0.6f;

// The last factor is 1, so every loop ends at the rest size, and a wiggle that is completed when
// stopped leaves no change of scale behind.
constexpr float WiggleFactors[] = {1.035f, 0.965f, 1};
// In effect endless: at half a second a step, one loop takes 1.5 seconds and all of them about 41
// hours.
constexpr int WiggleLoops = 100000;

/// A portal and an evolving icon both swell to this size and tremble there.
constexpr float SwollenScale = 3;
// Nine steps of TrembleSeconds make 0.9 seconds, and the last leaves the object at 2.9, from where
// the callers' next step goes on.
constexpr float TrembleScales[] = {3.1f, 3, 2.9f, 3.1f, 3, 2.9f, 3.1f, 3, 2.9f};
constexpr float TrembleSeconds = 0.1f;
constexpr float PortalFullScale = 30;

constexpr int BadgePulses = 23;
constexpr float BadgeStepSeconds = 0.2f;

// A sprite goes out of sight by its own switch, a screen image with its whole object.
void setVisible(SpriteRenderer& sprite, bool visible) {
    sprite.Enabled = visible;
}

void setVisible(Image& image, bool visible) {
    image.Owner().SetActive(visible);
}

/// Makes a tween that goes to nothing into an entrance, which plays it backward, or an exit.
template <class Picture>
Tween asEntranceOrExit(Tween toNothing, Picture& picture, bool show) {
    // An entrance switches the picture on as its tween starts, an exit switches it off only once
    // its tween is over; the other way round, the exit would never be seen.
    const auto switchOver = [&picture, show] { setVisible(picture, show); };
    return show ? toNothing.From().OnStart(picture, switchOver) : toNothing.OnComplete(picture, switchOver);
}

// Fades to or from an alpha of 0. Only a fade in reads fadeTo, as the alpha it ends at; a fade out
// ends by deactivating the whole object.
template <class Picture>
void fade(Picture& picture, bool fadeOut, float duration, float delay, float fadeTo, bool killExistingTweens) {
    if (!fadeOut)
        picture.Owner().SetActive(true);
    // This has to come before the new tween, which is made on the same picture and would be killed
    // with the old ones.
    if (killExistingTweens)
        Tweens::Kill(picture);
    const Tween tween = Tweens::Fade(picture, 0, duration).SetDelay(delay);
    if (fadeOut) {
        tween.OnComplete(picture, [&picture] { picture.Owner().SetActive(false); });
    } else {
        // Set before From, because the backward tween ends at the alpha the picture has: with a
        // fadeTo of 0.6 it runs from 0 to 0.6.
        picture.Tint.A = fadeTo;
        tween.From();
    }
}

// A zero position or scale means "leave it as it is", so a picture can't be sent to the world's
// origin this way. Without a colour it keeps its tint.
template <class Picture>
void setUpToShow(Picture& picture, const RenderInfo& info, std::optional<Color> color) {
    picture.Tint = color.value_or(picture.Tint);
    if (info.TransformPosition != Vec2{})
        picture.Owner().SetPosition(info.TransformPosition);
    if (info.TransformScale != Vec2{})
        picture.Owner().SetLocalScale(info.TransformScale);
}

// Fade, scale and move are independent and may run together. The move goes to MoveTo whether the
// picture is shown or hidden, and takes no delay.
template <class Picture>
void animate(Picture& picture, bool show, const RenderInfo& info, bool moveLocally, bool ignoreGameSpeed) {
    SceneObject& object = picture.Owner();
    if (info.Fade) {
        // For an entrance this is the alpha reached at the end: with 0.8 the picture rises from 0
        // to 0.8.
        if (show)
            picture.Tint.A = info.FadeStartingAlpha;
        asEntranceOrExit(Tweens::Fade(picture, 0, info.FadeDuration), picture, show)
            .SetEase(info.FadeEase)
            .SetDelay(info.FadeDelay)
            .SetRealTime(ignoreGameSpeed);
    }
    if (info.Scale)
        asEntranceOrExit(Tweens::Scale(object, 0, info.ScaleDuration), picture, show)
            .SetEase(info.ScaleEase)
            .SetDelay(info.ScaleDelay)
            .SetRealTime(ignoreGameSpeed);
    if (info.Move)
        (moveLocally ? Tweens::MoveLocal : Tweens::Move)(object, info.MoveTo, info.MoveDuration)
            .SetEase(info.MoveEase)
            .SetRealTime(ignoreGameSpeed);
}

SpriteRenderer& pooledCopy(const SpriteRenderer& sprite, std::string_view name, SceneObject* parent) {
    return MonoFactoryManager::Instance()->Clone(sprite, name, parent, RenderManager::SpritePool);
}

// Returns the sequence still open, so that a caller can append what follows the trembling.
Tween swellAndTremble(SceneObject& object, float swellSeconds) {
    const Tween sequence = Tweens::Sequence(object).Append(Tweens::Scale(object, SwollenScale, swellSeconds));
    for (float scale : TrembleScales)
        sequence.Append(Tweens::Scale(object, scale, TrembleSeconds));
    return sequence;
}

} // namespace

// A shake that is still running wins and the new one is dropped, since it would start from a
// camera already pushed aside. The shake is sideways only.
void RenderManager::ShakeScreen(float power, float duration) {
    if (Camera* camera = Camera::Main(); camera && !screenShake.IsPlaying())
        screenShake = Tweens::Shake(camera->Owner(), duration, {power, 0});
}

void RenderManager::Fade(SpriteRenderer& sprite, bool fadeOut, float duration, float delay, float fadeTo,
                         bool killExistingTweens) {
    fade(sprite, fadeOut, duration, delay, fadeTo, killExistingTweens);
}

void RenderManager::Fade(Image& image, bool fadeOut, float duration, float delay, float fadeTo) {
    fade(image, fadeOut, duration, delay, fadeTo, true);
}

// Rises to the sprite's own alpha in 1 second, holds for 0.1 and fades out in 1, so 2.1 seconds in
// all.
void RenderManager::FadeInOut(SpriteRenderer& sprite) {
    sprite.Enabled = true;
    Tweens::Kill(sprite);
    Tweens::Sequence(sprite)
        .Append(Tweens::Fade(sprite, 0, 1).From())
        .AppendInterval(0.1f)
        .Append(Tweens::Fade(sprite, 0, 1));
}

// Copies only when showing. Hiding acts on the sprite passed in, so to hide a copy the caller must
// keep the returned reference and pass that.
SpriteRenderer& RenderManager::RenderSprite(bool clone, SpriteRenderer& sprite, std::string_view spriteName, bool show,
                                            const RenderInfo& info, SceneObject* parent, std::optional<Color> color,
                                            bool ignoreGameSpeed) {
    SpriteRenderer& rendered = show && clone ? pooledCopy(sprite, spriteName, parent) : sprite;
    if (show) {
        setUpToShow(rendered, info, color);
        // Keeps the sprite out of sight through any delay, until its entrance starts and switches
        // it on.
        rendered.Enabled = false;
    }
    animate(rendered, show, info, false, ignoreGameSpeed);
    return rendered;
}

// Unlike RenderSprite, this places the copy relative to its parent, so a shadow hung under a
// figure sits at the given offset from it.
SpriteRenderer& RenderManager::RenderShadow(SpriteRenderer& sprite, std::string_view spriteName, bool show, bool fade,
                                            float delay, float fadeDuration, SceneObject* parent, Vec2 scale,
                                            Vec2 position) {
    SpriteRenderer& shadow = show ? pooledCopy(sprite, spriteName, parent) : sprite;
    if (show) {
        shadow.Owner().SetLocalPosition(position);
        shadow.Owner().SetLocalScale(scale);
        shadow.Enabled = false;
    }
    if (fade) {
        if (show)
            shadow.Tint.A = ShadowAlpha;
        asEntranceOrExit(Tweens::Fade(shadow, 0, fadeDuration), shadow, show).SetDelay(delay);
    }
    return shadow;
}

Image& RenderManager::TransformImage(Image& image, bool show, const RenderInfo& info, std::optional<Color> color,
                                     bool ignoreGameSpeed) {
    if (show)
        setUpToShow(image, info, color);
    animate(image, show, info, info.MoveLocalPosition, ignoreGameSpeed);
    return image;
}

// With a duration of 0 the scale is set at once, delay and easing do not count, and the returned
// tween is empty.
Tween RenderManager::ScaleTransform(SceneObject& transform, float scaleMultiple, float duration, float delay, bool from,
                                    Ease ease, bool scaleBack, bool ignoreGameSpeed) {
    const Vec2 scale = transform.LocalScale();
    if (duration == 0) {
        transform.SetLocalScale(scale * scaleMultiple);
        return {};
    }
    const auto scaleTo = [&](Vec2 target, float start) {
        return Tweens::Scale(transform, target, duration).SetDelay(start).SetEase(ease).SetRealTime(ignoreGameSpeed);
    };
    // A factor that is not above 0 counts as 1, so an object shrunk to nothing can still grow:
    // with a multiple of 1.2 it goes to 1.2, not to 0.
    const Tween first = scaleTo(Vec2{scale.X > 0 ? scale.X : 1, scale.Y > 0 ? scale.Y : 1} * scaleMultiple, delay);
    if (from)
        first.From();
    // The way back starts when the first tween ends, at 0.7 seconds for a delay of 0.2 and a
    // duration of 0.5. The later tween is returned, so its completion marks the end of both.
    return scaleBack ? scaleTo(transform.LocalScale(), delay + duration) : first;
}

// The id is the only link between start and stop, so both calls must build the same one. The steps
// multiply restScale, not the current scale, so errors do not add up from loop to loop.
void RenderManager::wiggleScale(SceneObject& transform, Vec2 restScale, std::string id, bool wiggle, float speed) {
    if (!wiggle)
        return Tweens::KillById(id, true);
    const Tween sequence = Tweens::Sequence(transform).SetId(std::move(id)).SetLoops(WiggleLoops);
    for (float factor : WiggleFactors)
        sequence.Append(Tweens::Scale(transform, restScale * factor, speed));
}

// The scale at the time of the call becomes the rest size, so start it on an object that is at
// rest; begun in mid-swell, it would settle at the swollen size.
void RenderManager::WiggleRageContainer(SceneObject& transform, const std::string& id, bool wiggle, float speed) {
    wiggleScale(transform, transform.LocalScale(), id + "rage", wiggle, speed);
}

// Grows from nothing, trembles and bursts to full size in 0.3 + 0.9 + 0.5 = 1.7 seconds.
void RenderManager::SpawnPortal(SpriteRenderer& sprite) {
    sprite.Owner().SetLocalScale({});
    sprite.Tint.A = 1;
    swellAndTremble(sprite.Owner(), 0.3f).Append(Tweens::Scale(sprite.Owner(), PortalFullScale, 0.5f));
}

// 23 pulses of two steps and a last step back to 1 take 47 × 0.2 = 9.4 seconds of real time.
void RenderManager::AnimateBadge(SceneObject& transform) {
    const Tween sequence = Tweens::Sequence(transform).SetRealTime();
    for (int pulse = 0; pulse < BadgePulses; ++pulse)
        for (float scale : {1.2f, 0.9f})
            sequence.Append(Tweens::Scale(transform, scale, BadgeStepSeconds));
    sequence.Append(Tweens::Scale(transform, 1, BadgeStepSeconds));
}

void RenderManager::Evolve(CanvasGroup& icon, Vec2 moveTo) {
    SceneObject& object = icon.Owner();
    Tweens::Move(object, moveTo, 0.3f);
    swellAndTremble(object, 0.5f)
        .Append(Tweens::Scale(object, 4, 0.15f))
        .Append(Tweens::Scale(object, SwollenScale, 0.15f))
        .AppendInterval(0.4f)
        .Append(Tweens::Fade(icon, 0, 0.3f));
}

} // namespace Ravelnor::CurrentGame
