/*
 * Gathers the records of the registered objects into one document and stores it on the device, and
 * in the cloud where that is enabled. Immediate, delayed and periodic requests all meet in
 * persistData. It first calls prepareToSave, which loads if no load has succeeded yet, as saving
 * earlier would overwrite stored state with that of a fresh game. The counter
 * secondsSinceLastPersist returns to zero only after a successful write here, which makes a failed
 * save come up again.
 */
#include "engine/core/StoredSettings.h"
#include "engine/core/Time.h"
#include "framework/utilities/MD5Hash.h"
#include "framework/utilities/PersistManager.h"
#include "framework/utilities/PersistableDataContainer.h"

#include <algorithm>

namespace Ravelnor::Utilities {

constexpr int CheckSeconds = 5;

void PersistManager::PersistData(float delay) {
    if (delay == 0) {
        // Cancels a scheduled save: persistLater finds the flag cleared when it wakes, and does
        // nothing.
        persistScheduled = false;
        persistData();
    } else if (std::exchange(persistScheduled, true)) {
        Log::LogMessage("PersistManager: PersistData - already scheduled.");
    } else {
        StartRoutine(persistLater(delay));
    }
}

Routine PersistManager::persistLater(float delay) {
    co_await Wait(delay);
    if (std::exchange(persistScheduled, false))
        persistData();
}

void PersistManager::persistData() {
    if (!prepareToSave())
        return;
    OnBeforePersistData.Raise();

    const std::string document = writeDocument();
    StoredSettings::Current().SetString(DocumentKey, document);
    const bool isWritten = StoredSettings::Current().Save();
    // Until a cloud load has been answered, the cloud may hold a document this game has not seen,
    // so nothing is sent over it. The upload does not depend on the device write.
    if (SaveToCloud && LoadedFromPersistedCloud)
        persistDataCloud(document);
    if (!isWritten) // the save stays due, so it is tried again
        return Log::LogWarning("PersistManager: PersistData - The device did not store the document.");

    secondsSinceLastPersist = 0;
    OnPersistedDataComplete.Raise();
    Log::LogMessage("PersistManager:PersistData success.");
}

bool PersistManager::prepareToSave() {
    // Without a record there is nothing for the checksum to cover, so no document can be written.
    if (std::none_of(objects.begin(), objects.end(), [](const Ref<PersistableObject>& object) { return bool(object); }))
        return false;
    if (!GetAuthoritativeValue) {
        Log::LogMessage("PersistManager: PersistData Warning - GetAuthoritativeValue Func not set. Not persisting.");
        return false;
    }
    if (!loadedFromPersisted)
        LoadFromPersistedData();
    if (!loadedFromPersisted)
        Log::LogMessage(
            "PersistManager: PersistData - Could not persist because LoadFromPersistedData never succeeded.");
    return loadedFromPersisted;
}

std::string PersistManager::writeDocument() {
    PersistableDataContainer document;
    document.AuthoritativeValue = GetAuthoritativeValue();
    document.CompatibilityVersion = CompatibilityVersion;
    document.TimeStamp = Time::UtcNow().Ticks;
    document.Data.emplace();
    for (const Ref<PersistableObject>& object : objects)
        if (object)
            document.Data->push_back({RecordMembers::ToJson(Require(object->GetPersistableData().get()))});
    // Comes last, because the checksum covers the first record, the authoritative value and the
    // compatibility version set above.
    document.Hash = MD5Hash::GetSaltedHash(document.ChecksumText());
    return RecordMembers::ToJson(document);
}

void PersistManager::StartMonitoringNeedsToPersist() {
    if (GetAuthoritativeValue) {
        isMonitoring = true;
        StartRoutine(monitorNeedsToPersist());
    } else {
        Log::LogMessage("PersistManager: Warning - GetAuthoritativeValue Func not set. Disabling monitoring.");
    }
}

void PersistManager::PersistDataBeforeLeaving() {
    // Leaving saves without asking whether the interval has passed, but only where periodic saving
    // is running and switched on.
    if (!isMonitoring || !AutoPersist || PersistFrequencySeconds <= 0)
        return;
    OnBeforeLeaving.Raise();
    persistData();
}

Routine PersistManager::monitorNeedsToPersist() {
    // Real time keeps the checks going when game time is slowed or stopped.
    co_await WaitRealTime(CheckSeconds);
    for (;;) {
        if (AutoPersist && isSaveDue()) // one save that fails must not end all the later ones
            Guarded("The periodic save", [this] { persistData(); });
        co_await WaitRealTime(CheckSeconds);
        secondsSinceLastPersist += CheckSeconds;
    }
}

bool PersistManager::isSaveDue() const {
    // The comparison is strict and the counter moves in steps of five, so with a frequency of 30
    // the save falls due at 35.
    return PersistFrequencySeconds > 0 && secondsSinceLastPersist > PersistFrequencySeconds;
}

bool PersistManager::NeedsToPersist() const {
    if (isSaveDue())
        Log::LogMessage("PersistManager: NeedsToPersist() = true");
    return isSaveDue();
}

} // namespace Ravelnor::Utilities
