/*
 * Reads the stored document and hands each record in it to the object with the same key.
 * LoadFromPersistedData fetches the local text, and readDocument parses, checks and distributes
 * it; cloud documents pass through readDocument too. The resulting Reading decides whether saving
 * is allowed, which loadedFromPersisted records for the save code.
 */
#include "engine/core/Format.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/Time.h"
#include "framework/utilities/MD5Hash.h"
#include "framework/utilities/PersistManager.h"
#include "framework/utilities/PersistableDataContainer.h"

namespace Ravelnor::Utilities {

constexpr double LeastSecondsBetweenLoads = 1;

void PersistManager::LoadFromPersistedData() {
    const double sinceLast = Time::UtcNow().SecondsSince(lastLoad);
    // A second load within one second is skipped. A negative difference means the clock was set
    // back, and the load goes ahead instead of being held off until the clock catches up.
    if (isLoading || (lastLoad.IsSet() && sinceLast >= 0 && sinceLast <= LeastSecondsBetweenLoads))
        return;

    // Marks the attempt, not its success, so a cloud load stops waiting even when the local text
    // turns out to be unreadable.
    LoadedFromPersistedThisSession = true;
    // An object that asks for a save while it is being loaded can come back here through
    // prepareToSave, and is then turned away.
    isLoading = true;
    const std::string stored = StoredSettings::Current().GetString(DocumentKey);
    const Reading reading = readDocument(stored, Source::Local);
    // A refused document also allows saving, so the next save replaces it. Only an unreadable one
    // must be copied first.
    loadedFromPersisted = reading != Reading::Unreadable || keepAside(stored);
    isLoading = false;
    lastLoad = Time::UtcNow();

    OnLoadFromPersistedDataComplete.Run();
    if (reading == Reading::Read)
        Log::LogMessage("PersistManager:LoadFromPersistedData success.");
}

// A document that cannot be read may still be mended by hand, so it is never written over. It moves to a key of its
// own, the first free one of "<key>.unreadable", "<key>.unreadable-2" ..., and the game saves again from a fresh start.
// Until the device holds the copy, nothing moves and saving stays blocked.
bool PersistManager::keepAside(const std::string& unreadable) {
    StoredSettings& settings = StoredSettings::Current();
    std::string aside = Format("{}.unreadable", DocumentKey);
    for (int number = 2; settings.HasKey(aside); ++number)
        aside = Format("{}.unreadable-{}", DocumentKey, number);
    settings.SetString(aside, unreadable);
    settings.SetString(DocumentKey, "");
    // One write covers both the copy and the emptied key. If it fails, both changes are undone and
    // the document stays under its own key.
    if (!settings.Save()) {
        settings.SetString(DocumentKey, unreadable);
        settings.DeleteKey(aside);
        Log::LogWarning("PersistManager: The unreadable document could not be kept aside, so nothing is saved.");
        return false;
    }
    Log::LogMessage("PersistManager: The unreadable document is kept as " + aside + ".");
    OnUnreadableDocumentKeptAside.Raise(aside);
    return true;
}

std::int64_t PersistManager::SecondsSinceLastLoad() const {
    return (Time::UtcNow().Ticks - lastLoad.Ticks) / DateTime::TicksPerSecond;
}

PersistManager::Reading PersistManager::readDocument(std::string_view text, Source source) {
    PersistableDataContainer document;
    try {
        if (!text.empty())
            RecordMembers::FromJson(text, document);
    } catch (const RecordError& error) {
        Log::LogException("PersistManager: Error - LoadFromPersistedData", error);
        return Reading::Unreadable;
    }
    // An empty text or a document without a record list counts as read, with nothing to hand out,
    // so a fresh start can save.
    if (!document.Data)
        return Reading::Read;

    // Only cloud documents are compared, and a progress of 0 turns the comparison off. With 120
    // here, a cloud value of 120 is passed over and 121 goes on to the checks.
    const double progress = source == Source::Cloud && GetAuthoritativeValue ? GetAuthoritativeValue() : 0;
    if (progress != 0 && progress >= document.AuthoritativeValue) {
        Log::LogMessage("PersistManager: LoadFromPersistedData - Local data authoritative value >= persisted Data, "
                        "using local data.");
        return Reading::NotNewer;
    }
    if (!accept(document))
        return Reading::Refused;

    // Taken out before it is called, so it runs once, and ahead of the first record that changes
    // an object.
    if (const auto prepare = std::exchange(OnBeforeReplaceDataWithPersisted, nullptr))
        Guarded("Before a saved document is applied", prepare);
    if (source == Source::Cloud)
        OnBeforeReplaceDataWithPersistedCloud.Raise();
    for (const DocumentEntry& entry : *document.Data)
        handOut(entry);
    return Reading::Read;
}

bool PersistManager::accept(PersistableDataContainer& document) {
    // The checksum text is built from the first record, so an empty list is turned away before it.
    if (document.Data->empty())
        return false;
    if (!MD5Hash::IsValidData(document.ChecksumText(), document.Hash.value_or(""))) {
        Log::LogMessage("PersistManager: LoadFromPersistedData - Persisted data does not match hash!");
        return false;
    }
    if (document.CompatibilityVersion < CompatibilityVersion) {
        Log::LogMessage(
            "PersistManager: LoadFromPersistedData - persisted data does not meet min compatibilityVersion.");
        OnCompatibilityVersionNotMatch.Raise(document);
    }
    // An older document is still applied, unless a handler of the event above has removed its
    // Data.
    return document.Data.has_value();
}

void PersistManager::handOut(const DocumentEntry& entry) {
    // Each record is parsed twice: here only for its key, then by its owner as the owner's own
    // type. A record without an owner is skipped.
    PersistableData header;
    try {
        if (!entry.IsText) // even one that looks like a record: the writer never leaves one out of its string
            throw RecordError("expected a text");
        RecordMembers::FromJson(entry.Text, header);
    } catch (const RecordError& error) {
        Log::LogException("PersistManager: Error - LoadFromPersistedData: FromJson(item), item = '" + entry.Text + "'",
                          error);
        return;
    }

    const auto owner = std::find_if(objects.begin(), objects.end(),
                                    [&](const auto& object) { return object && object->PersistKey == header.Key; });
    // Caught for each record, so one that fails does not keep the rest from their owners.
    try {
        if (owner != objects.end())
            (*owner)->LoadFromPersistedData(nullptr, entry.Text);
    } catch (const std::exception& error) {
        Log::LogException("PersistManager: Error - LoadFromPersistedData, tempObject.LoadFromPersistedData, "
                          "tempData._key = '" +
                              header.Key + "'",
                          error);
    }
}

} // namespace Ravelnor::Utilities
