#pragma once

#include "framework/utilities/Timer.h"

namespace Ravelnor::GameSystems {

/// Each list holds one timer's record, or is absent.
struct TimerInfoPersistableData : Utilities::PersistableData {
    using Slot = std::optional<std::vector<Utilities::TimerPersistableData>>;

    Slot CoolDownTimer;
    Slot DurationTimer;
    Slot UtilityTimer;
    Slot LevelupOrUnlockTimer;
    Slot BoostTimer;

    void Describe(Utilities::RecordMembers& members) override;
};

/// The timers that a leveler or an unlockable may have, which are killed and saved together. Any may be missing.
struct TimerInfo final : Utilities::IPersistable {
    /// The repeats of an auto-used cool-down: as good as without end.
    static constexpr int AutoUseRepeats = 2'000'000'000;

    Ref<Utilities::Timer> CoolDownTimer;        ///< the time between two uses
    Ref<Utilities::Timer> DurationTimer;        ///< how long an ability stays in use
    Ref<Utilities::Timer> UtilityTimer;         ///< how long a deactivated leveler stays out
    Ref<Utilities::Timer> LevelupOrUnlockTimer; ///< how long a timed level-up takes
    Ref<Utilities::Timer> BoostTimer;

    void Describe(Fields& fields);

    /// Stops those that have started, without counting them as elapsed.
    void KillAllTimers() const;

    /// Lets the cool-down timer, if there is one, repeat without end or not at all.
    void SetCoolDownRepeats(bool isAutoUse) const;

    void Initialize() override { IsInitialized = true; }

    /// Null when no timer needs saving.
    std::unique_ptr<Utilities::PersistableData> GetPersistableData() override;
    void LoadFromPersistedData(const Utilities::PersistableData* data, std::string_view json) override;

    /// The record as its owner's record holds it: a list of one, or absent.
    std::optional<std::vector<TimerInfoPersistableData>> AsSavedList();
};

/// Whether the timer exists and is counting or paused.
inline bool HasStarted(const Ref<Utilities::Timer>& timer) {
    return timer && timer->HasStarted;
}

} // namespace Ravelnor::GameSystems
