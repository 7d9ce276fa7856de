/*
 * Checks how records become JSON and return, and how saved progress survives damage, restarts and
 * the cloud. Chest objects hand records to a PersistManager, which joins them into one checksummed
 * document in settings; the tests edit that text, put it back and look at the gold that arrives.
 * Callbacks append words to a shared string, so an expected string fixes which events came and in
 * what order. After a restart the manager and chests must be made and registered again before
 * anything is loaded.
 */
#include "engine/core/Strings.h"
#include "framework/utilities/MD5Hash.h"
#include "framework/utilities/PersistManager.h"
#include "framework/utilities/PersistableDataContainer.h"
#include "framework/utilities/PlatformUtility.h"
#include "framework/utilities/Rounding.h"
#include "framework/utilities/Timer.h"
#include "services/CloudBackend.h"
#include "services/GamesService.h"
#include "services/PortalPage.h"
#include "services/ProductSettings.h"
#include "services/local/Network.h"
#include "support/GameTest.h"

#include <cstdio>

namespace Ravelnor::Utilities {
namespace {

using Services::CloudBackend;
using Services::Network;
using Services::Request;

// Needs no PersistableData base: Describe alone lets it nest, and its "0" is separate from the "0"
// of the record around it.
struct Flags {
    int Seen = 0;
    void Describe(RecordMembers& members) { members("0", Seen); }
};

// Holds one member of each kind the format knows. A vector may be declared while its element type
// is incomplete, which is what lets the record contain itself.
struct ChestRecord : PersistableData {
    int Count = 0;
    double Gold = 0;
    float Seconds = 0;
    std::int64_t Ticks = 0;
    bool IsOpen = false;
    TimeTickRate Rate = TimeTickRate::EverySecond;
    // An optional keeps absent apart from empty: "" and [] are written back, an unset value is
    // left out.
    std::optional<std::string> Note;
    std::optional<std::vector<ChestRecord>> Inner;
    Flags Tips;
    DateTime Found;
    DateTime Expires;
    std::optional<TimerPersistableData> Lock;

    // One description serves reading and writing. The base goes first so that "_k" and "@" lead
    // the output, and the order of calls is the order of members. The keys are the stored names:
    // renumbering one would make existing documents load into the wrong member. Local writes a
    // time without the trailing Z.
    void Describe(RecordMembers& members) override {
        PersistableData::Describe(members);
        members("0", Count)("1", Gold)("2", Seconds)("3", Ticks)("4", IsOpen)("5", Rate)("6", Note)("7", Inner);
        members("8", Tips)("9", Found).Local("10", Expires)("11", Lock);
    }
};

// Dereferences the result, so it must not be given empty text or "null", for which there is no
// record.
std::string rewritten(std::string_view json) {
    return RecordMembers::ToJson(*RecordFrom<ChestRecord>(nullptr, json));
}

using RecordTest = GameTest;

TEST_F(RecordTest, WritesBackExactlyWhatItRead) {
    // The values sit at the edges of their types. 639081288000000001 needs 60 bits, more than the
    // 53 of a double, so whole numbers must not pass through one; 0.1 must be written in its short
    // float form, and 5.0 keeps its point as a double.
    for (const char* json : {
             R"({})",
             R"({"_k":"a","@":"b","0":-2147483648,"1":5.0,"2":0.1,"3":639081288000000001,"4":true,"5":1})",
             R"({"1":1.7976931348623157e+308,"2":3.4028235e+38})",
             R"({"6":"","7":[],"11":{}})",
             R"({"6":"\"é\"\n","7":[{},{"7":[{"0":1}]}],"8":{"0":1}})",
             R"({"9":"2026-03-03T10:00:00.0000001Z","10":"2026-03-04T00:00:00"})",
         })
        EXPECT_EQ(rewritten(json), json);
}

TEST_F(RecordTest, PassesOverDefaultsNullsAndUnknownMembers) {
    // Only what differs from the defaults is written again: the unknown "99", the zero flag and
    // the null entry vanish. 2.0 is accepted for an int because it is whole; 1.5 is refused in the
    // next test.
    EXPECT_EQ(rewritten(R"({"99":[1],"8":{"0":0},"7":[null,{"0":2.0}],"6":null,"4":false,"1":0})"),
              R"({"7":[{"0":2}]})");
    // 12:30 at an offset of +02:30 is 10:00 in UTC, the form in which it is written.
    EXPECT_EQ(rewritten(R"({"9":"2026-03-03T12:30:00.5+02:30"})"), R"({"9":"2026-03-03T10:00:00.5Z"})");
    EXPECT_FALSE(RecordFrom<ChestRecord>(nullptr, ""));
    EXPECT_FALSE(RecordFrom<ChestRecord>(nullptr, "null"));
}

TEST_F(RecordTest, RejectsWhatDoesNotFit) {
    // Five thousand levels must end in a RecordError instead of using up the stack.
    std::string deep = "{}";
    for (int i = 0; i < 5000; ++i)
        deep = R"({"7":[)" + deep + "]}";
    // Several numbers lie just past a limit: 2147483648 is one more than an int holds,
    // 9223372036854775808 one more than 64 signed bits hold, and 1e39 is above the largest float.
    // The message is cut to 40 characters because the deep text is very long.
    for (const char* json :
         {"[]", "{", R"({"@":1})", R"({"0":"1"})", R"({"0":1.5})", R"({"0":2147483648})", R"({"1":1e999})",
          R"({"2":1e39})", R"({"3":9223372036854775808})", R"({"3":1e19})", R"({"4":1})", R"({"7":{}})", R"({"7":[1]})",
          R"({"9":"soon"})", R"({"9":"2026-03-03T10:00:00X"})", deep.c_str()})
        EXPECT_THROW(rewritten(json), RecordError) << std::string(json).substr(0, 40);

    const TimerPersistableData other;
    // Data of another record type is an error even when the JSON is empty; it is not taken for a
    // missing record.
    EXPECT_ANY_THROW(RecordFrom<ChestRecord>(&other, ""));
}

TEST_F(RecordTest, SavedAmountsRoundHalvesTowardZeroAndNeverOverflow) {
    const double largest = std::numeric_limits<double>::max();
    // 0.25 is exact in binary and so a true half, which goes to 0.2, while 0.26 goes to 0.3. The
    // largest double must come back unchanged, although multiplying it by ten would give infinity.
    const std::pair<double, double> cases[] = {{0.25, 0.2}, {-0.25, -0.2}, {0.26, 0.3}, {largest, largest}};
    for (const auto& [amount, saved] : cases)
        EXPECT_EQ(RoundForSave(amount), saved);

    ChestRecord endless;
    // JSON has no infinity, so the largest finite value takes its place.
    endless.Gold = std::numeric_limits<double>::infinity();
    EXPECT_EQ(RecordFrom<ChestRecord>(nullptr, RecordMembers::ToJson(endless))->Gold, largest);
}

class Chest : public PersistableObject {
public:
    double Gold = 0;
    bool IsJammed = false;

    // Throwing stands for an object that fails in the middle of a save. The record is stamped with
    // the key given to AddObject, seen as "_k" in the document.
    std::unique_ptr<PersistableData> GetPersistableData() override {
        if (IsJammed)
            throw std::runtime_error("jammed");
        auto record = NewRecord<ChestRecord>();
        record->Gold = Gold;
        return record;
    }
    // Without a record the gold stays as it was, so a skipped entry does not reset the chest.
    void LoadFromPersistedData(const PersistableData* data, std::string_view json) override {
        if (const auto record = RecordFrom<ChestRecord>(data, json))
            Gold = record->Gold;
    }
};

/// Two registered objects; the first one's gold is the game's progress.
class SaveTest : public GameTest {
protected:
    SaveTest() { boot(); }

    // Runs again after each Restart, since the earlier objects are gone. The order of AddObject is
    // the order of the records, and it matters because the checksum covers the first one.
    void boot() {
        saves = Make<PersistManager>();
        first = Make<Chest>();
        second = Make<Chest>();
        saves->CompatibilityVersion = 1;
        // Reads through the Ref at the time of the call, so it follows the chest made by the
        // latest boot.
        saves->GetAuthoritativeValue = [this] { return first->Gold; };
        saves->AddObject("first", *first);
        saves->AddObject("second", *second);
        // Dropping the data makes a document of another version load as if it held nothing.
        saves->OnCompatibilityVersionNotMatch.Add(*saves, [](auto& document) { document.Data.reset(); });
        note(saves->OnPersistedDataComplete, "saved ");
        note(saves->OnPersistDataCloudComplete, "sent ");
        note(saves->OnPersistDataCloudFailure, "unsent ");
        note(saves->OnLoadFromPersistedDataCloudCompleteNoNull, "taken ");
        note(saves->OnLoadFromPersistedDataCloudAuthoritativeValueTooLow, "older ");
        note(saves->OnLoadFromPersistedDataCloudFailure, "failed ");
    }
    // Works for repeating events and one-shot lists alike. The callback keeps the bare pointer, so
    // word has to be a literal or something else that outlives the list.
    template <class List>
    void note(List& list, const char* word) {
        list.Add(*saves, [this, word] { events += word; });
    }
    std::string heard() { return std::exchange(events, {}); }

    std::string stored() { return Settings.GetString(PersistManager::DocumentKey); }
    // Loads before setting the gold: a save without an earlier load reads the stored document
    // first and would overwrite the values set here.
    std::string documentWith(double firstGold, double secondGold) {
        saves->LoadFromPersistedData();
        first->Gold = firstGold;
        second->Gold = secondGold;
        saves->PersistData(0);
        return stored();
    }
    // Settings outlive the restart and carry the document over. The events are cleared last, so
    // tests hear only what follows the load.
    void restartOn(std::string document) {
        Settings.SetString(PersistManager::DocumentKey, std::move(document));
        Restart(10);
        boot();
        saves->LoadFromPersistedData();
        events.clear();
    }

    Ref<PersistManager> saves;
    Ref<Chest> first, second;
    std::string events;
};

// Returns the first line without surrounding blanks, at most 63 characters, which is ample for a
// checksum of 22. The unique_ptr closes the pipe on return.
std::string outputOf(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    char line[64] = {};
    return std::string(Trim(std::fgets(line, sizeof line, pipe.get()) ? line : ""));
}

// Computes the checksum with command-line tools, independently of MD5Hash. The text stands in
// single quotes and must not contain one; printf %s adds no newline that would change the sum.
// basenc reads upper-case hex only, hence the tr. The 16 bytes become 24 base64url characters, 22
// without the padding.
std::string checksumByMd5sum(const std::string& text) {
    return outputOf("printf %s '" + text +
                    "' | md5sum | cut -c1-32 | tr a-f A-F | basenc -d --base16 | basenc --base64url | tr -d =");
}

TEST_F(SaveTest, TheDocumentHasItsExactFormAndComesBack) {
    const std::string document = documentWith(1234, 0.5);
    // Hashed are the salt, the first record, the progress and the version. The progress appears as
    // 1234 here but as 1234.0 in the document, and the second record has no part in it.
    const std::string hash =
        checksumByMd5sum(Services::ProductSettings::Current().Salt + R"({"_k":"first","1":1234.0}_1234_1)");
    // Records are stored as texts inside the JSON, hence the escaped quotes; this lets a bad one
    // be skipped on its own.
    EXPECT_EQ(document, R"({"d":["{\"_k\":\"first\",\"1\":1234.0}","{\"_k\":\"second\",\"1\":0.5}"],)"
                        R"("cv":1,"av":1234.0,"ts":639081288000000000,"_h":")" +
                            hash + "\"}");

    restartOn(document);
    EXPECT_EQ(first->Gold, 1234);
    EXPECT_EQ(second->Gold, 0.5);
    // Unlike a record's members, a progress of zero is written out.
    EXPECT_TRUE(Contains(documentWith(0, 0), R"("av":0.0,)"));

    // MD5 adds one byte and an eight-byte length: 55 + 1 + 8 = 64 just fills a block, while 56
    // needs a second one.
    for (const std::size_t length : {0, 55, 56, 64, 1000}) // around the ends of a block
        EXPECT_EQ(MD5Hash::GetMD5HashedString(std::string(length, 'x')), checksumByMd5sum(std::string(length, 'x')));
}

TEST_F(SaveTest, DamagedDocuments) {
    saves->CompatibilityVersion = 0;
    // Correctly signed under version 0, so nothing but its version can be the reason for refusing
    // it.
    const std::string older = documentWith(70, 8);
    saves->CompatibilityVersion = 1;
    const std::string good = documentWith(70, 8);
    // First and Second are the gold expected after loading, 0 meaning that nothing arrived. Edits
    // to the first record or the progress break the checksum and lose everything, while an edited
    // second record is loaded as it stands, giving 9. Entries that cannot be used are passed over
    // and the rest still loads. Text that does not parse, or has the wrong shape, is copied aside.
    const struct {
        const char* What;
        std::string Document;
        double First, Second;
        bool IsKeptAside; ///< it cannot be read, so it is never written over
    } cases[] = {
        {"first record edited", ReplaceAll(good, R"(\":70.0)", R"(\":99.0)"), 0, 0, false},
        {"progress edited", ReplaceAll(good, R"("av":70.0)", R"("av":71.0)"), 0, 0, false},
        {"second record edited", ReplaceAll(good, ":8.0", ":9.0"), 70, 9, false},
        {"second record of the wrong type", ReplaceAll(good, ":8.0", ":true"), 70, 0, false},
        {"entries that are no records", ReplaceAll(good, R"(}",")", R"(}",null,"{","null","{}",")"), 70, 8, false},
        {"entries that are no texts", ReplaceAll(good, R"(}"],)", R"(}",5,[],{"_k":"second","1":3.0}],)"), 70, 8,
         false},
        {"an entry nested far too deep",
         ReplaceAll(good, R"(}"],)", R"(}",)" + std::string(100'000, '[') + std::string(100'000, ']') + "],"), 70, 8,
         false},
        {"no checksum", ReplaceAll(good, "_h", "_x"), 0, 0, false},
        {"older version", older, 0, 0, false},
        {"no records", R"({"d":[]})", 0, 0, false},
        {"null", "null", 0, 0, false},
        {"truncated", good.substr(0, good.size() / 2), 0, 0, true},
        {"of another shape", R"({"d":5})", 0, 0, true},
    };
    const std::string aside = std::string(PersistManager::DocumentKey) + ".unreadable";
    for (const auto& each : cases) {
        SCOPED_TRACE(each.What);
        // Settings last through the restarts, so a copy left by one case would be counted for the
        // next.
        Settings.DeleteKey(aside);
        restartOn(each.Document);
        EXPECT_EQ(first->Gold, each.First);
        EXPECT_EQ(second->Gold, each.Second);
        EXPECT_EQ(Settings.HasKey(aside), each.IsKeptAside);
        if (each.IsKeptAside) {
            EXPECT_EQ(Settings.GetString(aside), each.Document);
        }
        Frame(2);
        // A refused document must not block later saves, even when its text was put aside.
        saves->PersistData(0);
        EXPECT_NE(stored(), each.Document) << "saving goes on";
    }
}

TEST_F(SaveTest, ASaveReadsTheStoredDocumentFirst) {
    documentWith(70, 8);
    Restart(10);
    boot();
    // The new chests hold 0 and nothing was loaded. Saving straight away would replace 70 with 0;
    // the save has to load the stored document first.
    saves->PersistData(0);
    restartOn(stored());
    EXPECT_EQ(first->Gold, 70);
}

TEST_F(SaveTest, NothingIsWrittenOnceTheRegisteredObjectsAreGone) {
    const std::string document = documentWith(70, 8);
    first->Owner().Destroy();
    second->Owner().Destroy();
    // Lets the destruction take effect before the save looks for its objects.
    Frame();
    saves->PersistData(0);
    saves->PersistDataToCloud();
    EXPECT_EQ(stored(), document);
    // The local save still reports completion without touching the document, and the cloud is
    // neither sent anything nor reported as failed.
    EXPECT_EQ(heard(), "saved ");
}

TEST_F(SaveTest, AOneShotListRunsOnceAndOutlivesAFailingCallback) {
    OneShotList& list = saves->OnLoadFromPersistedDataComplete;
    // Adds to the list while it is running and then throws. The addition waits for the next run,
    // and the failure is recorded without keeping "now" from being called.
    list.Add(*saves, [&] {
        note(list, "later ");
        throw std::runtime_error("stumbled");
    });
    note(list, "now ");
    saves->LoadFromPersistedData();
    saves->LoadFromPersistedData(); // too soon
    EXPECT_EQ(heard(), "now ");
    EXPECT_EQ(TakeFailures().size(), 1u);
    // 1.1 is enough for a load to be accepted again. Had the immediate second load run, "later"
    // would have been heard above.
    Frame(1.1);
    saves->LoadFromPersistedData();
    EXPECT_EQ(heard(), "later ");
}

TEST_F(SaveTest, DelayedAndPeriodicSaves) {
    saves->PersistData(3);
    Play(2);
    // A request made while another is waiting joins it: two calls, one save.
    saves->PersistData(3);
    Play(5);
    EXPECT_EQ(heard(), "saved ");
    saves->PersistData(3);
    // The immediate save also settles the delayed one, so no second save follows.
    saves->PersistData(0);
    Play(5);
    EXPECT_EQ(heard(), "saved ");

    saves->PersistFrequencySeconds = 30;
    saves->StartMonitoringNeedsToPersist();
    // The frequency of 30 is not the plain wait: the first periodic save comes between 39.9 and
    // 40.1 after monitoring starts.
    Play(39.9);
    EXPECT_EQ(heard(), "");
    Play(0.2);
    EXPECT_EQ(heard(), "saved ");

    second->IsJammed = true;
    Play(35);
    EXPECT_EQ(TakeFailures().size(), 1u);
    // A save that threw leaves the need standing, so it is tried again within 5 once the chest
    // works.
    EXPECT_TRUE(saves->NeedsToPersist());
    second->IsJammed = false;
    Play(5);
    EXPECT_EQ(heard(), "saved ");
}

class CloudTest : public SaveTest {
protected:
    /// A device with the first progress, logged in to a cloud that holds the document.
    void meet(double localProgress, const std::optional<std::string>& cloudDocument) {
        restartOn(documentWith(localProgress, 1));
        auto& games = Services::GamesService::Current();
        // The cloud login uses the player id, so the games service must have answered first; each
        // short Play lets an answer arrive.
        games.Authenticate({});
        Play(0.1);
        CloudBackend::Current().Login({Services::LoginRequest::Account::GameCenter, games.PlayerId(), "", "test"}, {});
        Play(0.1);
        // An absent document means no upload at all; it does not clear the cloud.
        if (cloudDocument)
            CloudBackend::Current().UpdatePlayerData(std::string(PersistManager::DocumentKey), *cloudDocument, {});
    }
    // An answer, if one comes, arrives within 0.1. Words noted before the call and not yet heard
    // are returned too.
    std::string load() {
        saves->LoadFromPersistedDataCloud();
        Play(0.1);
        return heard();
    }
    int requests() { return Network::Current().SentCount(Request::GetPlayerData); }
};

TEST_F(CloudTest, OnlyANewerDocumentIsTaken) {
    const std::string cloud = documentWith(500, 2);
    const struct {
        double Local;
        std::optional<std::string> Cloud;
        const char* Events;
        double Progress;
    } cases[] = {
        {100, std::nullopt, "", 100},
        {0, cloud, "before list taken ", 500},
        {499, cloud, "before list taken ", 500},
        {500, cloud, "older ", 500},
        {800, cloud, "older ", 800},
        {100, "", "list taken ", 100},
        {100, ReplaceAll(cloud, "500", "600"), "", 100},
    };
    for (const auto& each : cases) {
        meet(each.Local, each.Cloud);
        // Set after meet, which makes a new manager for each case.
        saves->OnBeforeReplaceDataWithPersisted = [this] { events += "before "; };
        note(saves->OnLoadFromPersistedDataCloudComplete, "list ");
        EXPECT_EQ(load(), each.Events) << each.Local;
        EXPECT_EQ(first->Gold, each.Progress);
        // True in each case: an answer counts as a cloud load even when its document is refused.
        EXPECT_TRUE(saves->LoadedFromPersistedCloud);
    }
}

TEST_F(CloudTest, AnUnreadableCloudDocumentDoesNotRollTheGameBack) {
    meet(100, "{ broken");
    // The device's document still says 100. Falling back to it would lose the unsaved 50, and the
    // wait of 2 ensures that such a reload would not be turned down as too soon.
    first->Gold = 150;
    Play(2);
    EXPECT_EQ(load(), "");
    saves->PersistData(0);
    EXPECT_EQ(first->Gold, 150);
    EXPECT_EQ(heard(), "saved ");
}

TEST_F(CloudTest, LocalSavesAreCopiedOnlyAfterTheCloudHasAnswered) {
    meet(100, std::nullopt);
    saves->SaveToCloud = true;
    // The cloud has not been read yet, so copying now could overwrite better progress there; only
    // "saved" is heard. After the answer the next save is copied too, and reading it back finds
    // equal progress, hence "older".
    saves->PersistData(0);
    EXPECT_EQ(load(), "saved ");
    saves->PersistData(0);
    EXPECT_EQ(load(), "saved sent older ");

    const std::string onDevice = stored();
    first->Gold = 200;
    saves->PersistDataToCloud();
    // The upload must have fixed its content at the call, because 200 comes back although the gold
    // changed before the answer. Taking it leaves the device's own document unwritten.
    first->Gold = 100;
    EXPECT_EQ(load(), "sent taken ");
    EXPECT_EQ(stored(), onDevice);
}

TEST_F(CloudTest, AFailingLoadIsRetriedThreeTimes) {
    meet(100, std::nullopt);
    Network::Current().Fail(Request::Any);
    EXPECT_EQ(load(), "failed ");
    // Retries follow 5, 10 and 20 after each failure. A load requested during the wait is
    // swallowed; its 0.1 and the 0.1 below complete the step, as in 4.8 + 0.1 + 0.1 = 5.
    for (const double seconds : {5, 10, 20}) {
        Play(seconds - 0.2);
        EXPECT_EQ(load(), ""); // one is still running
        Play(0.1);
        EXPECT_EQ(heard(), "failed ");
    }
    Play(60);
    // One load and three retries. After that the manager gives up by itself but accepts a new
    // request.
    EXPECT_EQ(requests(), 4);
    EXPECT_FALSE(saves->LoadedFromPersistedCloud);
    EXPECT_EQ(load(), "failed ");
}

TEST_F(CloudTest, AnAnswerEndsTheRetries) {
    meet(100, documentWith(500, 2));
    Network::Current().Fail(Request::GetPlayerData);
    load();
    Network::Current().Restore();
    // The first retry, at 5, succeeds; a count of 2 after 40 shows that the others were dropped.
    Play(40);
    EXPECT_EQ(heard(), "taken ");
    EXPECT_EQ(requests(), 2);
}

TEST_F(CloudTest, ALapsedLoginIsRenewedByThePortalAndNotRetried) {
    meet(100, std::nullopt);
    PlatformUtility::OverridePlatform() = GamePlatform::Brastovane;
    note(Services::PortalPage::Current().OnCloudLogin, "login ");
    // With this error the page is asked to log in again and no "failed" is heard. The 6 played
    // below exceed the first retry wait of 5, yet no second read is sent.
    Network::Current().Fail(Request::Any, Services::ServiceError::InvalidSessionTicket);
    EXPECT_EQ(load(), "login ");
    saves->PersistDataToCloud();
    Play(6);
    EXPECT_EQ(heard(), "unsent login ");
    EXPECT_EQ(requests(), 1);
}

TEST_F(CloudTest, ALoginThatLapsesDuringTheRetriesEndsThem) {
    meet(100, std::nullopt);
    Network::Current().Fail(Request::Any);
    EXPECT_EQ(load(), "failed ");
    // The first retry meets the login error and stops the series at 2 reads instead of 4. A later
    // call may still ask, making 3.
    Network::Current().Fail(Request::Any, Services::ServiceError::NotAuthenticated);
    Play(60);
    EXPECT_EQ(requests(), 2);
    Network::Current().Restore();
    load();
    EXPECT_EQ(requests(), 3);
}

TEST_F(CloudTest, ACloudLoadWaitsAWhileForTheLocalOne) {
    meet(100, std::nullopt);
    // Set back by hand, as if no local load had happened. The cloud load holds off for 0.1 + 2.1 =
    // 2.2 and then asks anyway, so a missing local load delays it without blocking it.
    saves->LoadedFromPersistedThisSession = false;
    load();
    Play(2.1);
    EXPECT_EQ(requests(), 0);
    Play(0.1);
    EXPECT_EQ(requests(), 1);
}

} // namespace
} // namespace Ravelnor::Utilities
