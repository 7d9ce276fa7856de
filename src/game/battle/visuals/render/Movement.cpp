/*
 * Places and moves units, shadows and backdrops on the battlefield. Slots are turned into world
 * positions through the markers in BattleSlots, and offsets come from a table keyed by the
 * screen's shape, which Init must have stored before enemies are staged. A unit's move is a tween
 * plus timed changes between running and idling; their handles are kept in the unit's
 * AssetInfoGame, where StopMovement finds them. Most movers return a time in seconds, so that
 * callers can wait for the motion.
 */
#include "game/battle/visuals/RenderManager.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/RandomNumberManager.h"
#include "game/battle/party/PartyMember.h"
#include "game/world/constants/GameConstants.h"

namespace Ravelnor::CurrentGame {

namespace {

using ScreenUtility::AspectRatio;

/// What depends on the screen's shape: how far right of their slots enemies wait, and where a backdrop begins.
struct ShapeRule {
    AspectRatio Shape;
    float EnemyStagingOffset;
    float BackgroundX;
};
constexpr ShapeRule ShapeRules[] = {
    {AspectRatio::Ratio_4_3, 9.0f, -2.0f},    {AspectRatio::Ratio_3_4, 7.5f, -3.8f},
    {AspectRatio::Ratio_75_128, 7.5f, -3.8f}, {AspectRatio::Ratio_9_16, 7.0f, -3.0f},
    {AspectRatio::Ratio_9_17, 7.0f, -3.4f},   {AspectRatio::Ratio_10_16, 7.0f, -3.6f},
    {AspectRatio::Narrow, 7.0f, -3.0f},       {AspectRatio::Ratio_18_39, 6.5f, -2.5f},
    {AspectRatio::Ratio_9_19, 6.5f, -2.7f},   {AspectRatio::Ratio_18_37, 6.5f, -3.0f},
    {AspectRatio::Ratio_9_18, 6.5f, -3.0f},
};
// Used for a shape that has no row of its own, so a lookup always yields a rule.
constexpr ShapeRule AnyOtherShape{AspectRatio::Unknown, 6.5f, -2.0f};

constexpr float AdvanceInLandscape = 2.3f;
constexpr float AdvanceInPortrait = 1.15f;
constexpr Vec2 OffScreen{-100, -100};

// The scatter multiplies the coordinate, so it grows with the distance from the origin: 4 lands
// between 3.9 and 4.06, while 0 stays 0.
constexpr float LeastScatter = 0.975f;
constexpr float MostScatter = 1.015f;
constexpr float LeastStartDelay = 0.05f;
constexpr float MostStartDelay = 0.25f;

constexpr float LungeDistance = 0.2f;
constexpr float LungeSeconds = 0.12f;

constexpr float LeastDeathPush = 0.4f;
constexpr float MostDeathPush = 1.0f;
constexpr float DeathHopHeight = 0.2f;
constexpr float DeathShadowSlide = 0.4f;
constexpr float DeathShadowStretch = 1.3f;

/// Content puts a shadow a hair right of the middle to say that the figure dies on the spot instead of falling over.
constexpr float StillShadowLimit = 0.002f;

const ShapeRule& ruleFor(AspectRatio shape) {
    for (const ShapeRule& rule : ShapeRules)
        if (rule.Shape == shape)
            return rule;
    return AnyOtherShape;
}

} // namespace

// The shape is read once and kept; PosStagingOffsetXEnemy goes by this value even if the screen
// changes later, until Init runs again.
void RenderManager::Init() {
    aspectRatio = ScreenUtility::GetAspectRatio();
}

// The first marker with the slot's number wins. Callers must be ready for null, which comes with a
// warning in the log.
const WorldBattleSlot* RenderManager::findMarker(int slot) const {
    for (const WorldBattleSlot& marker : BattleSlots)
        if (marker.BattleSlot == slot)
            return &marker;
    Log::LogWarning(Format("RenderManager: the battlefield has no marker for slot {}", slot));
    return nullptr;
}

// A slot without a marker gives the world's origin, so distances and placements that build on it
// still work, but from there.
Vec2 RenderManager::GetBattleSlotToBattlefieldPosition(int slot) const {
    const WorldBattleSlot* marker = findMarker(slot);
    return marker ? marker->Position : Vec2{};
}

Ref<SceneObject> RenderManager::GetBattleSlotToBattlefieldTransform(int slot) const {
    const WorldBattleSlot* marker = findMarker(slot);
    return marker ? marker->Transform : nullptr;
}

float RenderManager::GetDistanceBetweenBattleSlots(int slot, int otherSlot) const {
    return Distance(GetBattleSlotToBattlefieldPosition(slot), GetBattleSlotToBattlefieldPosition(otherSlot));
}

float RenderManager::GetPartyAdvanceDistance() {
    return ScreenUtility::IsLandscape() ? AdvanceInLandscape : AdvanceInPortrait;
}

float RenderManager::PosStagingOffsetXEnemy() const {
    return ruleFor(aspectRatio).EnemyStagingOffset;
}

// The old move is stopped first, without completing it; otherwise its tween would go on pulling
// the character away from the new position.
void RenderManager::PositionCharacterDefault(Leveler& character, int slot, bool toStagingArea, bool isEnemy) const {
    StopMovement(character, false);
    Vec2 position = GetBattleSlotToBattlefieldPosition(slot);
    if (toStagingArea)
        position.X += isEnemy ? PosStagingOffsetXEnemy() : PosStagingOffsetXHero;
    character.Owner().SetPosition(position);
}

void RenderManager::SetOffScreen(Leveler& leveler) {
    StopMovement(leveler, false);
    leveler.Owner().SetPosition(OffScreen);
}

// Only activates the figure. It does not bring back a unit that SetOffScreen has moved, so the
// position has to be set as well.
void RenderManager::SetOnScreen(Leveler& leveler) {
    leveler.AssetsGame().Transform->SetActive(true);
}

void RenderManager::RandomizePosition(Leveler& character) {
    const auto scatter = [](float at) { return RandomNumberManager::RangeFloat(at * LeastScatter, at * MostScatter); };
    const Vec2 position = character.Owner().Position();
    character.Owner().SetPosition({scatter(position.X), scatter(position.Y)});
}

// A backdrop may still be scrolling, and that tween would carry it off again after the reset.
void RenderManager::SetBackgroundToDefaultPosition(SceneObject& transform, AspectRatio aspectRatio) {
    Tweens::Kill(transform);
    transform.SetPosition({ruleFor(aspectRatio).BackgroundX, 0});
}

// With a delay of 0.2 and a time of 1, running starts at 0.2 and idling at 1.2. The returned time
// leaves out the delay.
float RenderManager::MoveTowardsPosition(Leveler& leveler, Vec2 position, float time, float delay) {
    AssetInfoGame& look = leveler.AssetsGame();
    // The tween and the two routines are stored because StopMovement(Leveler&) can reach a move
    // only through these three handles.
    look.CurrentTweener = Tweens::Move(leveler.Owner(), position, time).SetDelay(delay);
    look.RunAnimationRoutine = SetAnimationWithDelay(leveler, look.DefaultAnimations.Run, true, delay);
    look.IdleAnimationRoutine = SetAnimationWithDelay(leveler, look.DefaultAnimations.Idle, true, delay + time);
    leveler.MovingToPosition = position;
    leveler.MovingUntilTicks = Time::UtcNow().AddSeconds(delay + time).Ticks;
    return time;
}

// The distance is the caller's and is not measured: 3 at a speed of 2 takes 1.5 seconds, however
// far the position really is. The speed must not be 0.
float RenderManager::MoveTowardsPosition(Leveler& leveler, Vec2 position, float distance, float speed, float delay) {
    return MoveTowardsPosition(leveler, position, distance / speed, delay);
}

// Here the idle animation is queued on the skeleton instead of in a routine, so StopMovement ends
// the slide but does not take the idle out of the queue.
float RenderManager::MoveTowardsX(Leveler& leveler, float x, float distance, float speed) {
    const float time = distance / speed;
    AssetInfoGame& look = leveler.AssetsGame();
    look.CurrentTweener = Tweens::MoveX(leveler.Owner(), x, time);
    look.SkeletonAnimation->SetAnimation(look.DefaultAnimations.Run, true);
    look.SkeletonAnimation->AddAnimation(look.DefaultAnimations.Idle, true, time);
    return time;
}

float RenderManager::MoveHeroToBattlePosition(PartyMember& partyMember, float duration, bool allowDelay) {
    return moveHero(partyMember, GetBattleSlotToBattlefieldPosition(partyMember.LiveBattleSlot), duration, allowDelay);
}

// The hero leaves to the right, by the same offset at which enemies wait, and on the height of its
// slot.
float RenderManager::MoveHeroOffScreen(PartyMember& partyMember, float time, bool allowDelay) {
    const Vec2 beyondRightEdge{partyMember.Leveler->Owner().Position().X + PosStagingOffsetXEnemy(),
                               GetBattleSlotToBattlefieldPosition(partyMember.LiveBattleSlot).Y};
    return moveHero(partyMember, beyondRightEdge, time, allowDelay);
}

// Returns only the random delay, from 0.05 to 0.25 seconds, or 0 without one. A caller who waits
// for the arrival has to add the time it passed in.
float RenderManager::moveHero(PartyMember& hero, Vec2 position, float time, bool allowDelay) {
    const float delay = allowDelay ? RandomNumberManager::RangeFloat(LeastStartDelay, MostStartDelay) : 0;
    MoveTowardsPosition(*hero.Leveler, position, time, delay);
    return delay;
}

// Takes back the offset that PositionCharacterDefault added for the staging area: with an offset
// of 6.5, an enemy at 9.5 goes to 3. It counts from where the unit stands, so it must be called
// once, with the unit in staging.
void RenderManager::MoveEnemyFromStagingToBattle(PartyMember& partyMember, float time) const {
    SceneObject& unit = partyMember.Leveler->Owner();
    partyMember.Leveler->AssetsGame().CurrentTweener =
        Tweens::MoveX(unit, unit.Position().X - PosStagingOffsetXEnemy(), time);
}

// Stopping the routines also cancels the change to idle, so the figure keeps the animation it is
// playing until another is set.
void RenderManager::StopMovement(Leveler& leveler, bool complete) {
    const AssetInfoGame& look = leveler.AssetsGame();
    look.CurrentTweener.Kill(complete);
    look.IdleAnimationRoutine.Stop();
    look.RunAnimationRoutine.Stop();
}

RoutineHandle RenderManager::SetAnimationWithDelay(Leveler& leveler, std::string animation, bool loop, float delay) {
    return StartRoutine(setAnimationLater(leveler, std::move(animation), loop, delay));
}

// The routine can outlive both its caller and the unit, so it owns its copy of the name and holds
// the unit by a Ref, which it tests after the wait.
Routine RenderManager::setAnimationLater(Ref<Leveler> leveler, std::string animation, bool loop, float delay) {
    if (delay > 0)
        co_await Wait(delay);
    if (!leveler)
        co_return;
    const AssetInfoGame& look = leveler->AssetsGame();
    // A unit that died or was hidden during the wait is left alone, so that a late run or idle
    // does not replace its death animation.
    if (look.Transform && look.Transform->IsActive() && GetCurrentHP(*leveler) > 0)
        look.SkeletonAnimation->SetAnimation(animation, loop);
}

void RenderManager::MoveTowardsEnemyAndBack(Leveler& attacker, Leveler& target, float delay) {
    StartRoutine(lunge(attacker, target, delay));
}

Routine RenderManager::lunge(Ref<Leveler> attacker, Ref<Leveler> target, float delay) {
    if (delay > 0)
        co_await Wait(delay);
    if (!attacker || !target)
        co_return;
    SceneObject& unit = attacker->Owner();
    // Read after the wait, so the attacker returns to where it stood when the lunge began, not
    // when it was ordered.
    const Vec2 home = unit.Position();
    const Vec2 forward = (target->Owner().Position() - home).Normalized();
    Tweens::Sequence(unit)
        .Append(Tweens::Move(unit, home + forward * LungeDistance, LungeSeconds))
        .Append(Tweens::Move(unit, home, LungeSeconds));
}

// The push serves as both distance and seconds: a roll of 0.6 with a multiplier of 1.5 moves the
// unit 0.9 in 0.9 seconds. The result is that time.
float RenderManager::DeathPushBack(Leveler& leveler, float distanceMultiplier) {
    const float push = RandomNumberManager::RangeFloat(LeastDeathPush, MostDeathPush) * distanceMultiplier;
    const AssetInfoGame& look = leveler.AssetsGame();
    // A flipped figure is thrown to the left, any other to the right.
    const float backward = look.IsFlippedX ? -1 : 1;
    SceneObject& unit = leveler.Owner();
    Tweens::Jump(unit, unit.Position() + Vec2{backward * push, 0}, DeathHopHeight, 1, push).SetEase(Ease::OutQuint);

    if (look.SpriteShadow) {
        SceneObject& shadow = look.SpriteShadow->Owner();
        const float x = shadow.LocalPosition().X;
        // A shadow at 0.001 stays in place and is only stretched; one at exactly 0 slides like the
        // rest.
        const float slide = x > 0 && x < StillShadowLimit ? 0 : DeathShadowSlide;
        Tweens::MoveLocalX(shadow, x + backward * slide, push * 0.5f);
        Tweens::ScaleX(shadow, shadow.LocalScale().X * DeathShadowStretch, push * 0.75f);
    }
    return push;
}

// The rest size is the stored default, not the current scale, so a wiggle started in mid-swell
// does not enlarge the shadow for good. The speed is part of the id, so a wiggle must be stopped
// with the speed it was started with.
void RenderManager::WiggleShadow(Leveler& leveler, bool wiggle, float speed) {
    const AssetInfoGame& look = leveler.AssetsGame();
    if (look.SpriteShadow)
        wiggleScale(look.SpriteShadow->Owner(), look.DefaultSpriteShadowScale, Format("{}shadow{}", leveler.Id, speed),
                    wiggle, speed);
}

// Which of the two wiggles is running is not known here, so both are stopped. The start has to
// come last, since a stop with the same id would end it too.
void RenderManager::SetShadowWalking(Leveler& leveler, bool walking) {
    WiggleShadow(leveler, false, GameConstants::ShadowWiggleSpeed);
    WiggleShadow(leveler, false, GameConstants::ShadowWiggleSpeedRunning);
    WiggleShadow(leveler, true, walking ? GameConstants::ShadowWiggleSpeedRunning : GameConstants::ShadowWiggleSpeed);
}

// The distance is measured from where the object stands now: 6 at a speed of 4 takes 1.5 seconds.
// The delay is not part of the result.
float RenderManager::MoveTowardsPosition(SceneObject& transform, Vec2 position, float speed, Ease ease, float delay,
                                         bool ignoreGameSpeed) {
    const float time = Distance(transform.Position(), position) / speed;
    Tweens::Move(transform, position, time).SetEase(ease).SetDelay(delay).SetRealTime(ignoreGameSpeed);
    return time;
}

// Distance and speed are in the parent's units, so under a scaled parent the object covers more or
// less of the world in the same time.
float RenderManager::MoveTowardsLocalPosition(SceneObject& transform, Vec2 position, float speed, Ease ease,
                                              float delay, bool ignoreGameSpeed) {
    const float time = Distance(transform.LocalPosition(), position) / speed;
    Tweens::MoveLocal(transform, position, time).SetEase(ease).SetDelay(delay).SetRealTime(ignoreGameSpeed);
    return time;
}

// The time follows from the straight line between the two points, so a higher jump takes no
// longer.
float RenderManager::JumpTowardsPosition(SceneObject& transform, Vec2 position, float speed, float jumpPower,
                                         Ease ease) {
    const float time = Distance(transform.Position(), position) / speed;
    Tweens::Jump(transform, position, jumpPower, 1, time).SetEase(ease);
    return time;
}

// A positive distance scrolls to the left: from 2, a distance of 5 leads to -3.
void RenderManager::ScrollTransform(SceneObject& transform, float time, float distance) {
    Tweens::MoveX(transform, transform.Position().X - distance, time);
}

// Goes by the object and not by a stored handle, so it also ends tweens started here without
// keeping one, such as a scroll.
void RenderManager::StopMovement(SceneObject& transform, bool complete) {
    Tweens::Kill(transform, complete);
}

} // namespace Ravelnor::CurrentGame
