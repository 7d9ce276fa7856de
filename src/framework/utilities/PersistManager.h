#pragma once

#include "framework/utilities/MonoSingleton.h"
#include "framework/utilities/OneShotList.h"

namespace Ravelnor::Services {
struct ServiceError;
}

namespace Ravelnor::Utilities {

struct PersistableDataContainer;
struct DocumentEntry;

/// Saves the registered objects as one document, in the stored settings and in the cloud, and loads them from it.
///
/// A save never overwrites a stored document that was not read first. A cloud document is only taken when it has got
/// further than the running game.
class PersistManager : public MonoSingleton<PersistManager> {
public:
    /// Where the document lies, both in the stored settings and in the player's data in the cloud.
    static constexpr std::string_view DocumentKey = "__pm_gameData";

    /// How far the running game has got. Nothing is saved without it.
    std::function<double()> GetAuthoritativeValue;

    bool SaveToCloud = false;
    bool AutoPersist = true;
    int PersistFrequencySeconds = 0; ///< 0: no periodic save
    int CompatibilityVersion = 0;

    /// The cloud has answered a load, so that local saves may be copied to it.
    bool LoadedFromPersistedCloud = false;
    bool LoadedFromPersistedThisSession = false;

    /// Runs at the end of every local load, whatever its outcome.
    OneShotList OnLoadFromPersistedDataComplete;

    /// Runs when a cloud document was taken. What earlier local loads left in it runs first.
    OneShotList OnLoadFromPersistedDataCloudComplete;

    /// Runs once, just before a verified document's records are handed out.
    std::function<void()> OnBeforeReplaceDataWithPersisted;
    /// Raised for every cloud document that is taken, just before its records are handed out, so that what they
    /// subscribe to the cloud's one-shot list comes after what the handlers add.
    Event<> OnBeforeReplaceDataWithPersistedCloud;

    /// The document is older than CompatibilityVersion. A handler drops it by resetting its Data.
    Event<PersistableDataContainer&> OnCompatibilityVersionNotMatch;

    Event<> OnBeforePersistData;
    Event<> OnPersistedDataComplete;
    Event<> OnPersistDataCloudComplete;
    Event<> OnPersistDataCloudFailure;
    Event<> OnLoadFromPersistedDataCloudCompleteNoNull; ///< after the cloud's one-shot list, every time
    Event<> OnLoadFromPersistedDataCloudAuthoritativeValueTooLow;
    Event<> OnLoadFromPersistedDataCloudFailure;
    /// Just before the save of a page that is hidden or left, which may be the last: what is still on its way to the
    /// player, such as loot lying on the field, is handed over first.
    Event<> OnBeforeLeaving;
    /// A stored document that could not be read was moved to the key given, where no save reaches it, and saving goes
    /// on from a fresh game.
    Event<const std::string&> OnUnreadableDocumentKeptAside;

    void Describe(Fields& fields) override;

    /// Adds a function, or a method of the owner, to both one-shot lists.
    template <class Owner, class Callback>
    void AddToBothLoadLists(Owner& owner, Callback callback) {
        OnLoadFromPersistedDataComplete.Add(owner, callback);
        OnLoadFromPersistedDataCloudComplete.Add(owner, callback);
    }

    void AddObject(std::string key, PersistableObject& object);

    /// The local load. One within a second of the last is skipped.
    void LoadFromPersistedData();
    using PersistableObject::LoadFromPersistedData;
    std::int64_t SecondsSinceLastLoad() const;

    /// Saves now, or after this much game time unless a save is pending already.
    void PersistData(float delay = 0);

    void StartMonitoringNeedsToPersist();
    /// The periodic check's save, made at once whether it is due or not: a page makes it as it is hidden or left,
    /// for it may then be closed without another word. Nothing before the check has begun, or while it may not save.
    void PersistDataBeforeLeaving();
    bool NeedsToPersist() const;

    /// Sends the document to the cloud without storing it on the device.
    void PersistDataToCloud();
    void LoadFromPersistedDataCloud();

private:
    enum class Source { Local, Cloud };
    enum class Reading { Read, Unreadable, NotNewer, Refused };

    Reading readDocument(std::string_view text, Source source);
    bool accept(PersistableDataContainer& document);
    bool keepAside(const std::string& unreadable);
    void handOut(const DocumentEntry& entry);

    bool prepareToSave();
    std::string writeDocument();
    void persistData();
    bool isSaveDue() const;
    Routine persistLater(float delay);
    Routine monitorNeedsToPersist();

    void persistDataCloud(std::string document);
    Routine requestFromCloud(bool isRetry);
    void sendCloudRequest(bool isRetry);
    Routine retryLoadFromPersistedDataCloud();
    void onCloudAnswer(const std::string* document);
    void onCloudLoadError(const Services::ServiceError& error, bool wasRetry);

    std::vector<Ref<PersistableObject>> objects;
    bool loadedFromPersisted = false; // saving is allowed
    bool persistScheduled = false;
    bool isMonitoring = false;
    bool isLoading = false;
    bool isLoadingCloud = false;
    DateTime lastLoad;
    std::int64_t secondsSinceLastPersist = 0;
    RoutineHandle cloudRetries;
};

} // namespace Ravelnor::Utilities
