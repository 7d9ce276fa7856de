#pragma once

#include "game/battle/loot/Loot.h"

namespace Ravelnor::Engine {
class AudioClip;
}

namespace Ravelnor::Utilities {
class Timer;
}

namespace Ravelnor::CurrentGame {

struct LootPlacement;

/// A pickup on the battlefield. It jumps out, lands, waits a moment and flies to its place on the screen, where it is
/// credited, exactly once. Pickups are pooled.
class LootController : public Component {
public:
    static constexpr const char* PoolName = "LootController";

    // Authored

    Ref<SpriteRenderer> Sprite;
    const AudioClip* SoundCollected = nullptr; ///< unless the currency has a sound of its own
    Ref<Timer> AutoCollectTimer;
    float DefaultDuration = 0; ///< about how long it lies there; 0 takes the timer's

    // Of this use

    Loot Contents;
    bool Collected = false; ///< it has been credited, though it may still be flying

    /// Its collection is over, and it is about to go back to its pool.
    Event<LootController&> OnCollected;

    void Describe(Fields& fields) override;

    /// Takes a pickup from the pool and throws it.
    static LootController& Create(const Loot& contents, const LootPlacement& placement);

    /// Without animation it is credited at once, even in mid-flight.
    void Collect(bool animate);

    /// Readies it for its next use. Harmless when it is not in use.
    void Deinitialize();

private:
    void initialize();
    void showPicture();
    void jump(const LootPlacement& placement);
    void autoCollectTimerElapsed() { Collect(true); }

    Routine collectCurrency();
    Routine collectItem();
    float takeOff(float delay, float shadowFadeSeconds);
    void showStars();
    void arrive();
    void addStatAmount();
    void finish();

    bool initialized = false;
    bool collecting = false;
    Vec2 positionCollectTo;
    Vec2 defaultScale; // as it was thrown
    Ref<SpriteRenderer> shadow;
    std::vector<Ref<SpriteRenderer>> spriteStars;
};

} // namespace Ravelnor::CurrentGame
