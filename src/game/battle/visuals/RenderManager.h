#pragma once

#include "engine/tween/Tween.h"
#include "framework/utilities/MonoSingleton.h"
#include "framework/utilities/ScreenUtility.h"
#include "game/battle/party/WorldBattleSlot.h"
#include "game/battle/visuals/RenderInfo.h"

namespace Ravelnor::Engine {
class CanvasGroup;
class Image;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

class PartyMember;

/// Turns what the battle decides into movement and effects. It knows where every slot lies and how far off screen units
/// wait, and it offers the ready-made animations that the battlefield and the screens share. All of it is only visual:
/// it never changes a unit's slot, HP or timers. Times are in game time unless a call says to ignore the game speed.
class RenderManager : public MonoSingleton<RenderManager> {
public:
    static constexpr float PosStagingOffsetXHero = -3.5f;
    static constexpr const char* SpritePool = "Sprites";

    /// The markers of the battlefield in use. The world manager sets them once.
    std::vector<WorldBattleSlot> BattleSlots;

    void Init() override;

    // Places

    /// A slot without a marker logs a warning; its position is the origin and its transform is empty.
    Vec2 GetBattleSlotToBattlefieldPosition(int slot) const;
    Ref<SceneObject> GetBattleSlotToBattlefieldTransform(int slot) const;
    float GetDistanceBetweenBattleSlots(int slot, int otherSlot) const;
    static float GetPartyAdvanceDistance();
    float PosStagingOffsetXEnemy() const;

    // Putting things in place at once

    void PositionCharacterDefault(Leveler& character, int slot, bool toStagingArea, bool isEnemy) const;
    static void SetOffScreen(Leveler& leveler);
    static void SetOnScreen(Leveler& leveler);
    static void RandomizePosition(Leveler& character);
    static void SetBackgroundToDefaultPosition(SceneObject& transform, ScreenUtility::AspectRatio aspectRatio);

    // Moving units. A new move does not stop the last one: to redirect a unit, call StopMovement first.

    /// Run there, then idle. They return the time that the run takes.
    float MoveTowardsPosition(Leveler& leveler, Vec2 position, float time, float delay);
    float MoveTowardsPosition(Leveler& leveler, Vec2 position, float distance, float speed, float delay);
    static float MoveTowardsX(Leveler& leveler, float x, float distance, float speed);

    /// They return the delay that was drawn for the start.
    float MoveHeroToBattlePosition(PartyMember& partyMember, float duration, bool allowDelay);
    float MoveHeroOffScreen(PartyMember& partyMember, float time, bool allowDelay);

    void MoveEnemyFromStagingToBattle(PartyMember& partyMember, float time) const;
    static void StopMovement(Leveler& leveler, bool complete);

    /// Sets nothing on a unit that is gone, hidden or dead by then.
    RoutineHandle SetAnimationWithDelay(Leveler& leveler, std::string animation, bool loop, float delay);

    void MoveTowardsEnemyAndBack(Leveler& attacker, Leveler& target, float delay);

    /// Throws a dying unit away from its foes, and returns how long that takes.
    static float DeathPushBack(Leveler& leveler, float distanceMultiplier);

    /// Wiggles of different speeds are started and stopped apart.
    static void WiggleShadow(Leveler& leveler, bool wiggle, float speed);

    /// Leaves the shadow with just one wiggle: the quick one of walking, or the slow one of standing.
    static void SetShadowWalking(Leveler& leveler, bool walking);

    // Moving anything else. Those that take a speed return the time.

    static float MoveTowardsPosition(SceneObject& transform, Vec2 position, float speed, Ease ease, float delay,
                                     bool ignoreGameSpeed);
    static float MoveTowardsLocalPosition(SceneObject& transform, Vec2 position, float speed, Ease ease, float delay,
                                          bool ignoreGameSpeed);
    static float JumpTowardsPosition(SceneObject& transform, Vec2 position, float speed, float jumpPower, Ease ease);
    static void ScrollTransform(SceneObject& transform, float time, float distance);
    static void StopMovement(SceneObject& transform, bool complete);

    // Effects

    /// Shakes the camera sideways. Ignored while a shake is running.
    void ShakeScreen(float power, float duration);

    /// Fading out ends by deactivating the object; fading in begins by activating it.
    static void Fade(SpriteRenderer& sprite, bool fadeOut, float duration, float delay, float fadeTo,
                     bool killExistingTweens);
    static void Fade(Image& image, bool fadeOut, float duration, float delay, float fadeTo);
    static void FadeInOut(SpriteRenderer& sprite);

    /// Shows or hides a sprite. What is shown is a copy from the sprite pool, unless `clone` is false; the caller gives
    /// it back. A colour is only given to one that is shown.
    static SpriteRenderer& RenderSprite(bool clone, SpriteRenderer& sprite, std::string_view spriteName, bool show,
                                        const RenderInfo& info, SceneObject* parent, std::optional<Color> color,
                                        bool ignoreGameSpeed);
    static SpriteRenderer& RenderSprite(SpriteRenderer& sprite, std::string_view spriteName, bool show,
                                        const RenderInfo& info, SceneObject* parent, std::optional<Color> color,
                                        bool ignoreGameSpeed) {
        return RenderSprite(true, sprite, spriteName, show, info, parent, color, ignoreGameSpeed);
    }
    static SpriteRenderer& RenderShadow(SpriteRenderer& sprite, std::string_view spriteName, bool show, bool fade,
                                        float delay, float fadeDuration, SceneObject* parent, Vec2 scale,
                                        Vec2 position);
    static Image& TransformImage(Image& image, bool show, const RenderInfo& info, std::optional<Color> color,
                                 bool ignoreGameSpeed);

    /// Scales by a factor, or from it, and optionally back. Returns the last tween; none for a duration of 0.
    static Tween ScaleTransform(SceneObject& transform, float scaleMultiple, float duration, float delay, bool from,
                                Ease ease, bool scaleBack, bool ignoreGameSpeed);

    static void WiggleRageContainer(SceneObject& transform, const std::string& id, bool wiggle, float speed);
    static void SpawnPortal(SpriteRenderer& sprite);
    static void AnimateBadge(SceneObject& transform);

    /// The evolution of an icon, given by the group that fades it.
    static void Evolve(CanvasGroup& icon, Vec2 moveTo);

private:
    const WorldBattleSlot* findMarker(int slot) const;
    float moveHero(PartyMember& hero, Vec2 position, float time, bool allowDelay);
    Routine setAnimationLater(Ref<Leveler> leveler, std::string animation, bool loop, float delay);
    Routine lunge(Ref<Leveler> attacker, Ref<Leveler> target, float delay);
    static void wiggleScale(SceneObject& transform, Vec2 restScale, std::string id, bool wiggle, float speed);

    ScreenUtility::AspectRatio aspectRatio = ScreenUtility::AspectRatio::Unknown;
    Tween screenShake;
};

} // namespace Ravelnor::CurrentGame
