/*
 * Saves, restores and stops a group of optional timers as one. One table pairs each timer with its
 * slot in the record, and both saving and loading walk it, so the two cannot disagree about which
 * slot belongs to which timer.
 */
#include "framework/gamesystems/TimerInfo.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/SavedLists.h"

namespace Ravelnor::GameSystems {

using namespace Utilities;

namespace {

struct SavedTimer {
    Ref<Timer> TimerInfo::*Source;
    TimerInfoPersistableData::Slot TimerInfoPersistableData::*Slot;
};

// A timer that is missing here is neither saved nor loaded. KillAllTimers has its own list, which
// must be extended separately.
constexpr SavedTimer SavedTimers[] = {
    {&TimerInfo::CoolDownTimer, &TimerInfoPersistableData::CoolDownTimer},
    {&TimerInfo::DurationTimer, &TimerInfoPersistableData::DurationTimer},
    {&TimerInfo::UtilityTimer, &TimerInfoPersistableData::UtilityTimer},
    {&TimerInfo::LevelupOrUnlockTimer, &TimerInfoPersistableData::LevelupOrUnlockTimer},
    {&TimerInfo::BoostTimer, &TimerInfoPersistableData::BoostTimer},
};

} // namespace

void TimerInfoPersistableData::Describe(RecordMembers& members) {
    PersistableData::Describe(members);
    // These keys name the slots in the saved record, so giving one to another timer would make
    // older records load into the wrong one.
    members("0", CoolDownTimer)("1", DurationTimer)("2", UtilityTimer)("3", LevelupOrUnlockTimer)("4", BoostTimer);
}

void TimerInfo::Describe(Fields& fields) {
    fields("coolDownTimer", CoolDownTimer)("durationTimer", DurationTimer)("utilityTimer", UtilityTimer);
    fields("levelupOrUnlockTimer", LevelupOrUnlockTimer)("boostTimer", BoostTimer)("persistKey", PersistKey);
}

void TimerInfo::KillAllTimers() const {
    for (const Ref<Timer>& timer : {BoostTimer, CoolDownTimer, DurationTimer, LevelupOrUnlockTimer, UtilityTimer})
        if (HasStarted(timer))
            timer->KillTimer(false);
}

void TimerInfo::SetCoolDownRepeats(bool isAutoUse) const {
    if (CoolDownTimer)
        CoolDownTimer->RepeatTimes = isAutoUse ? AutoUseRepeats : 0;
}

std::unique_ptr<PersistableData> TimerInfo::GetPersistableData() {
    std::unique_ptr<TimerInfoPersistableData> record;
    for (const SavedTimer& saved : SavedTimers) {
        Timer* timer = (this->*saved.Source).Get();
        if (!timer || !timer->NeedsPersist)
            continue;
        // The record is made at the first timer that needs saving, so the result stays null when
        // there is none.
        if (!record) {
            record = std::make_unique<TimerInfoPersistableData>();
            record->Key = PersistKey;
        }
        (*record).*saved.Slot = ListOfOne(RecordOf<TimerPersistableData>(*timer));
    }
    return record;
}

std::optional<std::vector<TimerInfoPersistableData>> TimerInfo::AsSavedList() {
    const std::unique_ptr<PersistableData> record = GetPersistableData();
    if (!record)
        return std::nullopt;
    // The cast holds because GetPersistableData makes no other type of record and this class is
    // final.
    return ListOfOne(std::move(static_cast<TimerInfoPersistableData&>(*record)));
}

void TimerInfo::LoadFromPersistedData(const PersistableData* data, std::string_view json) {
    const auto record = RecordFrom<TimerInfoPersistableData>(data, json);
    if (!record)
        return;
    // A timer whose slot is absent or empty is still called, with null for its data.
    for (const SavedTimer& saved : SavedTimers)
        if (Timer* timer = (this->*saved.Source).Get())
            timer->LoadFromPersistedData(FirstOf((*record).*saved.Slot), {});
}

} // namespace Ravelnor::GameSystems
