/*
 * Runs a pickup from the pool and back. Create resets a pooled one, fills it, starts its timer and
 * throws it; the timer or an outside caller then starts Collect. An animated collection runs as a
 * routine that flies to the target, credits the contents through arrive and ends in finish, while
 * one without animation credits and finishes at once. Three flags keep this in order: initialized
 * marks a pickup in use, collecting a flight that has begun, and Collected contents that have been
 * credited.
 */
#include "game/battle/loot/LootController.h"

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "framework/utilities/RandomNumberManager.h"
#include "game/battle/loot/LootPlacement.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr float JumpHeight = 0.5f;
constexpr float ItemJumpSpeedFactor = 3;
constexpr float ShadowFadeInSeconds = 0.1f;
// A default duration of 2 seconds gives a rest between 1.8 and 2.2, so pickups thrown together do
// not all leave at the same moment.
constexpr float ShortestRest = 0.9f; // as shares of the default duration
constexpr float LongestRest = 1.1f;
constexpr float CollectedVolume = 0.2f;
constexpr float FallbackPictureSize = 0.32f; // a coin's

constexpr float CurrencyGrowth = 2;
constexpr float CurrencyShadowFadeSeconds = 0.3f;

// An item grows and is held up to be seen before it flies, and is credited a little before it arrives.
constexpr float ItemGrowth = 3;
constexpr float ItemGrowSeconds = 0.4f;
constexpr float ItemHoldSeconds = 1;
constexpr float ItemFliesAfter = 1.5f;
constexpr float ItemShrinkage = 0.5f;
constexpr float ItemCreditLead = 0.5f;
constexpr float ItemShadowFadeSeconds = 0.15f;
constexpr float ItemSoundLead = 0.3f;
constexpr float ItemSoundVolume = 0.6f;

constexpr float StarOverlap = 1.4f;
constexpr float StarDelay = 0.6f;
constexpr float StarGrowSeconds = 0.4f;
constexpr Color UniqueStarTint{1, 186 / 255.0f, 0};

/// How far left of an item's middle its first star is, in spacings.
constexpr float starRowIndent(int stars) {
    // Five stars have an indent of 2.6, which puts them at -2.6, -1.6, -0.6, 0.4 and 1.4 spacings
    // from the middle.
    return 2 + (stars == 4 ? 0.2f : stars == 5 ? 0.6f : stars == 6 ? 0.8f : 0);
}

// Tweens on the renderer and on its owner are both ended first, or they would go on changing a
// sprite that the pool may already have handed out again.
void giveBack(const Ref<SpriteRenderer>& sprite) {
    if (!sprite)
        return;
    Tweens::Kill(*sprite, true);
    Tweens::Kill(sprite->Owner(), true);
    MonoFactoryManager::Instance()->Destroy(*sprite, 0, RenderManager::SpritePool);
}

} // namespace

void LootController::Describe(Fields& fields) {
    // The code uses these two without checking them. The other fields may be left out: a missing
    // sound is skipped, and a duration of 0 is replaced by the timer's.
    fields.Required("sprite", Sprite).Required("autoCollectTimer", AutoCollectTimer);
    fields("soundCollected", SoundCollected)("defaultDuration", DefaultDuration);
}

LootController& LootController::Create(const Loot& contents, const LootPlacement& placement) {
    LootController& pickup = MonoFactoryManager::Instance()->Clone(
        *ConstantsManager::Instance()->DefaultLootControllerForCloning,
        ConstantsManager::DefaultLootControllerForCloningName, &WorldManager::Instance()->Owner(), PoolName);
    // This clears the contents and listeners of the last use, so it has to come before the new
    // contents are set. Position and scale are set before initialize, which records the scale.
    pickup.Deinitialize();
    pickup.Contents = contents;
    pickup.positionCollectTo = placement.CollectTo;
    pickup.Owner().SetPosition(placement.Start);
    pickup.Owner().SetLocalScale({placement.Scale, placement.Scale});
    pickup.showPicture();
    pickup.initialize();
    pickup.jump(placement);
    return pickup;
}

// The pickup is drawn as large as the look that it copies: an item's look may show its interface icon, which is
// measured in points, at a size for the battlefield. A look that is missing falls back to the icon at a coin's size.
void LootController::showPicture() {
    const Ref<SpriteRenderer> itemLook = Contents.Item ? Contents.Item->AssetsGame().Sprite : nullptr;
    if (itemLook) {
        Sprite->Picture = itemLook->Picture;
        Sprite->SetSize(itemLook->Size());
    } else if (Contents.Item) {
        Sprite->Picture = Contents.Item->AssetsUI().Icon;
        Sprite->SetSize({FallbackPictureSize, FallbackPictureSize});
    } else {
        // Without an item the contents must have a stat.
        Sprite->Picture = Contents.PlayerStat->StatType->Sprite;
        Sprite->SetSize(Sprite->Picture ? Sprite->Picture->Size() : Vec2{});
    }
    // Set on each use, since a pooled sprite would otherwise keep the tint of its last item.
    Sprite->Tint = itemLook ? itemLook->Tint : Color{};
    Sprite->Enabled = true;
}

void LootController::initialize() {
    defaultScale = Owner().LocalScale();
    if (DefaultDuration == 0)
        DefaultDuration = AutoCollectTimer->DefaultDuration;
    // Deinitialize removes this handler again, so that a reused pickup does not gather several.
    AutoCollectTimer->OnElapsed.Add(*this, &LootController::autoCollectTimerElapsed);
    AutoCollectTimer->StartTimer(
        RandomNumberManager::RangeFloat(DefaultDuration * ShortestRest, DefaultDuration * LongestRest));
    initialized = true;
}

void LootController::jump(const LootPlacement& placement) {
    float shadowDelay = ShadowFadeInSeconds;
    if (placement.Start != placement.Land) {
        const float speed = ConstantsManager::MoveSpeedLootSpawn * (Contents.Item ? ItemJumpSpeedFactor : 1);
        // The shadow starts to fade in 0.1 seconds before the landing and is complete as the
        // pickup touches down: a jump of 0.6 seconds gives a delay of 0.5. A pickup that starts
        // where it lands does not jump and keeps the short default delay.
        shadowDelay = RenderManager::JumpTowardsPosition(Owner(), placement.Land, speed, JumpHeight, Ease::Linear) -
                      ShadowFadeInSeconds;
    }
    shadow = RenderManager::RenderShadow(*ConstantsManager::Instance()->DefaultSpriteShadowForCloning,
                                         ConstantsManager::DefaultSpriteShadwoForCloningName, true, true, shadowDelay,
                                         ShadowFadeInSeconds, &Sprite->Owner(), placement.ShadowScale,
                                         placement.ShadowPosition);
}

void LootController::Collect(bool animate) {
    // Once an item has been credited, even a call without animation is ignored, and the last half
    // second of its flight plays out.
    if (!initialized || Collected)
        return;
    if (!animate) {
        addStatAmount();
        // If a flight is under way, this cuts it short. Its contents were not yet credited, or the
        // check above would have returned.
        finish();
    } else if (!std::exchange(collecting, true)) {
        StartRoutine(Contents.Item ? collectItem() : collectCurrency());
    }
}

Routine LootController::collectCurrency() {
    const float seconds = takeOff(0, CurrencyShadowFadeSeconds);
    Tweens::Scale(Owner(), Owner().LocalScale() * CurrencyGrowth, seconds).SetEase(Ease::Linear);
    co_await Wait(seconds);
    arrive();
    finish();
}

Routine LootController::collectItem() {
    const float seconds = takeOff(ItemFliesAfter, ItemShadowFadeSeconds);
    AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.ItemClaim, seconds - ItemSoundLead, 0,
                                       ItemSoundVolume);
    const Vec2 scale = Owner().LocalScale();
    // Growth is relative to the present scale but shrinking to the scale at the throw: from 1 it
    // goes to 3 and then to 0.5.
    Tweens::Sequence(Owner())
        .Append(Tweens::Scale(Owner(), scale * ItemGrowth, ItemGrowSeconds).SetEase(Ease::Linear))
        .AppendInterval(ItemHoldSeconds)
        .Append(Tweens::Scale(Owner(), defaultScale * ItemShrinkage, seconds));
    showStars();

    co_await Wait(ItemFliesAfter + seconds - ItemCreditLead);
    arrive();
    co_await Wait(ItemCreditLead);
    finish();
}

/// Leaves the ground for the front of the screen, and gives the length of the flight.
float LootController::takeOff(float delay, float shadowFadeSeconds) {
    // The jump may still be running when the pickup is collected early, and would pull against the
    // flight.
    Tweens::Kill(Owner(), true);
    Tweens::Kill(*shadow); // collected before it landed, it would still get its shadow in mid-air
    RenderManager::RenderShadow(*shadow, {}, false, true, 0, shadowFadeSeconds, nullptr, {}, {});
    // Deinitialize puts the sprite back on the battlefield's layer for the next use.
    Sprite->Layer = SortingLayer::Named("Loot Collect");
    return RenderManager::MoveTowardsPosition(Owner(), positionCollectTo, ConstantsManager::MoveSpeedLootCollect,
                                              Ease::InQuart, delay, false);
}

void LootController::showStars() {
    const Leveler& item = *Contents.Item;
    // The stars shown are the level of the item's first prestige leveler; without one there are
    // none.
    const int stars = item.PrestigeLevelers.empty() ? 0 : item.PrestigeLevelers.front()->CurrentLevel;
    if (stars < 1)
        return;

    SpriteRenderer& star = *ConstantsManager::Instance()->DefaultSpriteStarForCloning;
    // The horizontal scale is applied to both sides, so the star is taken to be scaled evenly.
    const Vec2 starSize = star.Size() * star.Owner().LocalScale().X;
    // Neighbours overlap: a star 1.4 wide is followed by the next one after 1.
    const float spacing = starSize.X / StarOverlap;
    const Rect bounds = Sprite->Bounds();
    const bool isUnique = HasAttribute(item.Attributes, AttributeName::ObjectType, AttributeValue::ObjectType_Special);

    RenderInfo info;
    info.Scale = true;
    info.ScaleDuration = StarGrowSeconds;
    info.ScaleDelay = StarDelay;
    info.ScaleEase = Ease::OutBack;
    info.TransformScale = star.Owner().LocalScale();
    for (int i = 0; i < stars; ++i) {
        info.TransformPosition = Vec2{bounds.Center().X + (static_cast<float>(i) - starRowIndent(stars)) * spacing,
                                      bounds.Min.Y - starSize.Y / 3};
        // Kept in a list so that Deinitialize can give each star back to its pool.
        spriteStars.push_back(RenderManager::RenderSprite(star, ConstantsManager::DefaultSpriteStarForCloningName, true,
                                                          info, &Owner(), isUnique ? UniqueStarTint : star.Tint,
                                                          false));
    }
}

void LootController::arrive() {
    // The currency's own sound comes before the general one. Only animated collections get here,
    // so instant ones make no sound of their own.
    const AudioClip* ownSound = Contents.PlayerStat ? Contents.PlayerStat->StatType->SoundIncreased : nullptr;
    if (const AudioClip* sound = ownSound ? ownSound : SoundCollected)
        AudioManager::Instance()->PlayClip(sound, 0, 0, CollectedVolume);
    addStatAmount();
}

void LootController::addStatAmount() {
    // The flag is set before the credit is given, so a second call, even one made during the
    // credit, adds nothing.
    if (!std::exchange(Collected, true))
        Contents.Credit();
}

/// Going back to the pool also ends a flight that is still under way.
void LootController::finish() {
    // Listeners are told while the contents are still in place, before the pickup can be reset for
    // another use.
    OnCollected.Raise(*this);
    MonoFactoryManager::Instance()->Destroy(*this, 0, PoolName);
}

void LootController::Deinitialize() {
    // Clearing the flag here makes a second call do nothing. The rest undoes what initialize, jump
    // and the collection set up.
    if (!std::exchange(initialized, false))
        return;
    OnCollected.Clear();
    AutoCollectTimer->OnElapsed.Remove(*this, &LootController::autoCollectTimerElapsed);
    AutoCollectTimer->KillTimer(false);
    Tweens::Kill(Owner());
    Sprite->Layer = SortingLayer::Named("Battlefield");

    // The members are emptied as the sprites go back, so the pickup keeps no hold on sprites that
    // others may be using.
    giveBack(std::exchange(shadow, nullptr));
    for (const Ref<SpriteRenderer>& star : std::exchange(spriteStars, {}))
        giveBack(star);

    Contents = {};
    Collected = false;
    collecting = false;
}

} // namespace Ravelnor::CurrentGame
