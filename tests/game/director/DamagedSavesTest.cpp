#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "framework/utilities/MD5Hash.h"
#include "framework/utilities/PersistableDataContainer.h"
#include "framework/utilities/RecordMembers.h"
#include "game/director/ServicesTest.h"
#include "game/director/screens/DirectorScreens.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>

namespace Ravelnor::CurrentGame {
namespace {

using Utilities::PersistManager;
using Json = nlohmann::ordered_json;

/// How many damaged saves a run tries, over all its starting saves; the long runs ask for more.
int damagedSaves() {
    const char* count = std::getenv("RAVELNOR_DAMAGED_SAVES");
    return count && *count ? std::atoi(count) : 45;
}

/// The first seed of a run, so that the long runs can share out their cases without repeating any.
unsigned firstSeed(unsigned ofThisSave) {
    const char* share = std::getenv("RAVELNOR_DAMAGED_SHARE");
    return ofThisSave + (share && *share ? std::atoi(share) : 0) * 1000000;
}

/// One way of damaging a save, chosen by a seed, so that any case can be played again alone.
class Damage {
public:
    explicit Damage(unsigned seed) : chance(seed) {}

    /// The damaged document, and in Done what was done to it.
    std::string Apply(const std::string& document) {
        Json tree = Json::parse(document);
        std::vector<std::string> entries;
        for (const Json& entry : tree["d"])
            entries.push_back(entry.get<std::string>());

        const int kind = pick(20);
        if (kind == 0)
            return truncate(document);
        if (kind == 19)
            return outsized(tree);
        if (kind == 1) {
            std::string& entry = entries[pick(int(entries.size()))];
            entry.resize(pick(int(entry.size())));
            Done += "an entry cut short; ";
        } else if (kind == 2) {
            damageAt(tree, "/" + pickMember(tree));
        } else {
            for (int changes = 1 + pick(3); changes > 0; --changes) {
                const std::size_t which = pick(int(entries.size()));
                Json record = Json::parse(entries[which]);
                std::vector<std::string> paths;
                gather(record, "", paths);
                damageAt(record, paths[pick(int(paths.size()))]);
                entries[which] = record.dump();
                Done += "in entry " + std::to_string(which) + "; ";
            }
        }
        tree["d"] = entries;
        if (pick(2) == 0)
            checksumMadeRight(tree);
        return tree.dump();
    }

    std::string Done;

private:
    int pick(int count) { return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(chance); }

    std::string truncate(const std::string& document) {
        const int at = pick(int(document.size()));
        Done += "cut at " + std::to_string(at);
        return document.substr(0, at);
    }

    /// Damage that only text can carry: nesting far deeper than any record, a member far larger than any, or a member
    /// given twice. The checksum is mended where it can be.
    std::string outsized(Json& tree) {
        if (pick(2) == 0)
            checksumMadeRight(tree);
        std::string text = tree.dump();
        const std::size_t list = text.find("],\"cv\":"); // where the entries end
        switch (pick(4)) {
        case 0: {
            const auto depth = static_cast<std::size_t>(pick(2) == 0 ? 100'000 : 300);
            text.insert(list, "," + std::string(depth, '[') + std::string(depth, ']'));
            Done += Format("an entry nested {} deep", depth);
            break;
        }
        case 1:
            text.insert(list, ",\"" + std::string(4'000'000, 'x') + "\"");
            Done += "a huge last entry";
            break;
        case 2:
            text.insert(1, Format("\"av\":{},", pick(2) == 0 ? "1e300" : "-1"));
            Done += "\"av\" given twice";
            break;
        default:
            text.insert(1, "\"d\":[\"{}\"],");
            Done += "\"d\" given twice";
            break;
        }
        return text;
    }

    std::string pickMember(const Json& object) {
        std::vector<std::string> names;
        for (const auto& member : object.items())
            names.push_back(member.key());
        return names[pick(int(names.size()))];
    }

    /// Every member and element below the top, as JSON pointers.
    static void gather(const Json& json, const std::string& path, std::vector<std::string>& paths) {
        if (json.is_object()) {
            for (const auto& member : json.items()) {
                const std::string here = path + "/" + member.key();
                paths.push_back(here);
                gather(member.value(), here, paths);
            }
        } else if (json.is_array()) {
            for (std::size_t i = 0; i < json.size(); ++i) {
                const std::string here = path + "/" + std::to_string(i);
                paths.push_back(here);
                gather(json[i], here, paths);
            }
        }
    }

    void damageAt(Json& root, const std::string& path) {
        const Json::json_pointer pointer(path);
        Json& parent = root[pointer.parent_pointer()];
        Json& value = root[pointer];
        static const std::vector<Json> wrongTypes = {"x", Json::array(), Json::object(), nullptr, true, 3, -1, 0.5};
        static const std::vector<Json> extremes = {
            1e308,
            -1e308,
            9223372036854775807LL,
            -9223372036854775807LL - 1,
            18446744073709551615ULL,
            2147483648LL,
            -2147483649LL,
            4e38,
            -4e38,
            1e-310,
            -1,
            -0.5,
            0,
            1e15,
            3.4e38,
            2000000000,
        };
        const int how = pick(4);
        if (how == 0) {
            if (parent.is_object())
                parent.erase(pointer.back());
            else
                parent.erase(parent.begin() + std::stol(pointer.back()));
            Done += "dropped " + path;
        } else if (how == 1) {
            value = wrongTypes[pick(int(wrongTypes.size()))];
            Done += path + " = " + value.dump();
        } else if (how == 2 || !value.is_string()) {
            value = extremes[pick(int(extremes.size()))];
            Done += path + " = " + value.dump();
        } else {
            static const std::vector<std::string> ids = {"zz_unknown", "", "HU3", "B11", "ge_0", "h", "Ω"};
            value = ids[pick(int(ids.size()))];
            Done += path + " = another id";
        }
    }

    void checksumMadeRight(Json& tree) {
        Utilities::PersistableDataContainer document;
        try {
            Utilities::RecordMembers::FromJson(tree.dump(), document);
            tree["_h"] = Utilities::MD5Hash::GetSaltedHash(document.ChecksumText());
            Done += " (checksum made right)";
        } catch (const std::exception&) {
            // A document that the reader cannot take apart has no checksum to mend.
        }
    }

    std::mt19937 chance;
};

/// What the reader makes of a document, before the game sees it.
enum class Verdict { Unreadable, Refused, Taken };

Verdict judge(const std::string& text) {
    Utilities::PersistableDataContainer document;
    try {
        if (text.empty() || !Utilities::RecordMembers::FromJson(text, document) || !document.Data)
            return Verdict::Taken;
    } catch (const Utilities::RecordError&) {
        return Verdict::Unreadable;
    }
    if (document.Data->empty() || !Utilities::MD5Hash::IsValidData(document.ChecksumText(), document.Hash.value_or("")))
        return Verdict::Refused;
    return Verdict::Taken;
}

/// Problems with what a player could see: a balance below nothing or not a number, or no hero fighting.
std::string unsound(GameManager& director) {
    std::string problems;
    for (const Ref<Stat>& stat : director.GameStats)
        if (!std::isfinite(stat->Value()) || !std::isfinite(stat->CulmulativeValue()))
            problems += stat->Id + " is not a number; ";
    for (const Ref<Stat>& currency : director.Currencies)
        if (currency->Value() < 0)
            problems += currency->Id + " is below 0; ";
    if (director.HeroesActive->Count() == 0)
        problems += "no hero fights; ";
    if (GameManager::MainWorldLevel().CurrentLevel < 1)
        problems += "the stage is below 1; ";
    return problems;
}

const std::string KeptAside = std::string(PersistManager::DocumentKey) + ".unreadable";

class DamagedSavesTest : public DirectorTest {
protected:
    std::string Document() { return Settings.GetString(PersistManager::DocumentKey); }

    std::string UnsoundState() { return unsound(Director()); }

    void StartFrom(const std::string& document, double secondsAway = 60) {
        Settings.DeleteKey(KeptAside);
        Settings.SetString(PersistManager::DocumentKey, document);
        Restart(secondsAway);
        Stage().Load("Rules");
    }

    /// Loads every damaged form of a save in turn, plays a little and closes, and checks what it left.
    void Prove(const std::string& original, unsigned seed, int count) {
        const char* only = std::getenv("RAVELNOR_DAMAGED_CASE");
        for (int i = 0; i < count; ++i) {
            if (only && *only && std::strtoul(only, nullptr, 10) != seed + i)
                continue;
            Damage damage(seed + i);
            const std::string damaged = damage.Apply(original);
            const std::string name = "case " + std::to_string(seed + i) + ": " + damage.Done;
            const Verdict verdict = judge(damaged);

            StartFrom(damaged);
            Play(3);
            const std::string problems = UnsoundState();
            EXPECT_EQ(problems, "") << name;
            Game().SetPaused(true);
            const std::string saved = Document();
            for (const std::string& failure : TakeFailures())
                ADD_FAILURE() << name << ": " << failure;

            if (verdict == Verdict::Unreadable) {
                EXPECT_EQ(Settings.GetString(KeptAside), damaged)
                    << name << ": a document that could not be read is kept where no save reaches it";
            }
            ASSERT_EQ(judge(saved), Verdict::Taken) << name << ": the next save is sound";
            // The game's own document loads again without a fault, and holds what was played.
            const int stage = StageNow();
            Exceptions.clear();
            StartFrom(saved, 0); // no time away, in which a highest stage that damage raised would move it on
            Play(0.5);
            EXPECT_EQ(Exceptions, std::vector<std::string>()) << name;
            EXPECT_EQ(StageNow(), stage) << name;
            EXPECT_EQ(UnsoundState(), "") << name << ", again";
            for (const std::string& failure : TakeFailures())
                ADD_FAILURE() << name << ", again: " << failure;
            if (HasFailure() && !std::getenv("RAVELNOR_ALL_FAULTS"))
                return; // the first is enough to go on with
        }
    }
};

TEST_F(DamagedSavesTest, AnEarlySaveLoadsOrIsRefusedHoweverItIsDamaged) {
    Play(45);
    Game().SetPaused(true);
    Prove(Document(), firstSeed(1), damagedSaves() / 3);
}

TEST_F(DamagedSavesTest, ASaveAfterAnAbsenceLoadsOrIsRefusedHoweverItIsDamaged) {
    Play(45);
    CloseAndReopen(3 * 3600);
    Play(20);
    Director().Balance(StatCode::Gems).Add(500, true);
    Game().SetPaused(true);
    Prove(Document(), firstSeed(100000), damagedSaves() / 3);
}

// The late game that the scripted games make, at stage 2000 with everything open. ctest makes it first; a run of the
// program by hand without it skips this case.
TEST_F(DamagedSavesTest, ALateSaveLoadsOrIsRefusedHoweverItIsDamaged) {
    const char* saves = std::getenv("RAVELNOR_SAVES");
    if (!saves)
        GTEST_SKIP() << "no late game: RAVELNOR_SAVES names the folder that holds late-android";
    std::ifstream file(std::string(saves) + "/late-android/settings.json");
    ASSERT_TRUE(file) << "the late game was not made";
    const Json stored = Json::parse(file);
    for (const auto& [key, value] : stored.items())
        Settings.SetString(key, value.get<std::string>());
    Restart(60);
    Stage().Load("Rules");
    Play(3);
    ASSERT_GT(StageNow(), 1000);
    Game().SetPaused(true);
    Prove(Document(), firstSeed(200000), damagedSaves() / 3);
}

// Numbers at the ends of what their members hold, where the game goes on counting from them.
TEST_F(DamagedSavesTest, ExtremeNumbersWithTheChecksumMadeRightLeaveAGameThatPlaysAndSaves) {
    struct Case {
        int Entry;
        const char* Member;
        Json Value;
    };
    const Case cases[] = {
        {0, "Gold", 1e308},
        {0, "Gold", -1e308},
        {0, "Gems", -5},
        {0, "Last Session", 1e308},
        {0, "Last Session", -1e18},
        {0, "/30", 2147483647},            // sessions
        {0, "/16", 9223372036854775807LL}, // seconds played
        {0, "/17", 9223372036854775807LL},
        {0, "/15", 9223372036854775807LL}, // the first session
        {0, "/15", -9223372036854775807LL},
        {0, "/27", 2147483647},              // portal slots bought
        {0, "/21", 2147483647},              // gold packs bought
        {0, "/32/5", 9223372036854775807LL}, // the daily chest's start
        {0, "/32/5", -9223372036854775807LL},
        {0, "/32/7", 3.4e38},      // its period
        {0, "/32/0", 3.4e38},      // its time left
        {0, "/11/4", 2147483647},  // the portal coins' starts
        {0, "/11/6", 2147483647},  // their repeats
        {0, "/3/0/0", 2147483647}, // the first hero's level
        {1, "/3/0/0", 2147483647}, // the stage
        {1, "/3/0/0", -5},
    };
    Play(45);
    Game().SetPaused(true);
    const Json original = Json::parse(Document());
    for (const Case& each : cases) {
        const std::string name = Format("entry {} {} = {}", each.Entry, each.Member, each.Value.dump());
        Json document = original;
        Json record = Json::parse(document["d"][each.Entry].get<std::string>());
        if (each.Member[0] == '/') {
            record[Json::json_pointer(each.Member)] = each.Value;
        } else { // a statistic, by its name
            const auto stat = std::find_if(record["0"].begin(), record["0"].end(),
                                           [&](const Json& saved) { return saved["@"] == each.Member; });
            ASSERT_NE(stat, record["0"].end()) << name;
            (*stat)["0"] = each.Value;
        }
        document["d"][each.Entry] = record.dump();
        Utilities::PersistableDataContainer container;
        Utilities::RecordMembers::FromJson(document.dump(), container);
        document["_h"] = Utilities::MD5Hash::GetSaltedHash(container.ChecksumText());

        StartFrom(document.dump());
        Play(5);
        EXPECT_EQ(UnsoundState(), "") << name;
        Game().SetPaused(true);
        EXPECT_EQ(judge(Document()), Verdict::Taken) << name;
        for (const std::string& failure : TakeFailures())
            ADD_FAILURE() << name << ": " << failure;
    }
}

TEST_F(DamagedSavesTest, HeroesWhosePartyWasLostToDamageTakeTheFieldAgain) {
    Play(45);
    Hero("HU1").SetLevel(1, true, true);
    Game().SetPaused(true);
    // The world's record, which holds the party, cannot be read; the checksum does not cover it.
    Json document = Json::parse(Document());
    document["d"][1] = R"({"_k":"worldManager","5":"damaged"})";

    StartFrom(document.dump());
    Play(1);
    ASSERT_EQ(Director().HeroesActive->Count(), 2);
    EXPECT_TRUE(Director().HeroesActive->IsInParty(Hero("HU3")));
    EXPECT_TRUE(Director().HeroesActive->IsInParty(Hero("HU1")));
    EXPECT_FALSE(Exceptions.empty()) << "the damage is logged";
}

/// The document with text put where its list of entries ends, after the last one.
std::string withLastEntry(std::string document, const std::string& entry) {
    return document.insert(document.find("],\"cv\":"), "," + entry);
}

std::string nestedList(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// The checksum covers only the first record, so an entry added behind the others leaves the document valid: the entry
// alone is passed over, however deep or large it is, and the progress in the others loads.
TEST_F(DamagedSavesTest, AnEntryFarTooDeepOrTooLargeIsPassedOverAndTheRestLoads) {
    Play(45);
    Game().SetPaused(true);
    const std::string original = Document();
    const int stage = StageNow();
    ASSERT_GT(stage, 1);
    const std::string entries[] = {nestedList(100'000), "{\"a\":" + nestedList(100'000) + "}",
                                   "\"" + std::string(8'000'000, '[') + "\""};
    for (const std::string& entry : entries) {
        const std::string name = entry.substr(0, 8) + "... of " + std::to_string(entry.size());
        StartFrom(withLastEntry(original, entry), 0);
        Play(1);
        EXPECT_EQ(StageNow(), stage) << name;
        EXPECT_EQ(UnsoundState(), "") << name;
        Game().SetPaused(true);
        EXPECT_EQ(judge(Document()), Verdict::Taken) << name;
        EXPECT_EQ(Json::parse(Document())["d"].size(), Json::parse(original)["d"].size())
            << name << ": the game writes only its own records";
        for (const std::string& failure : TakeFailures())
            ADD_FAILURE() << name << ": " << failure;
    }
}

// Such a document is never written over: it is kept under a key of its own, the player is told, and the game starts
// afresh and saves again.
TEST_F(DamagedSavesTest, ADocumentThatCannotBeReadIsKeptAsideAndSavingGoesOn) {
    Play(45);
    Game().SetPaused(true);
    const std::string original = Document();
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string document = original;
        const std::size_t start = document.find(from);
        const std::size_t end = document.find(',', start);
        return document.replace(start, end - start, from + to);
    };
    const std::string unreadable[] = {
        replaced("\"av\":", "1e309"), replaced("\"av\":", "NaN"),
        std::string(original).insert(original.find("\"d\":[\"") + 6, "\\udc80"),
        "{\"d\":{\"0\":\"x\"},\"cv\":0,\"av\":1,\"ts\":0,\"_h\":null}", // "d" that is no list
    };
    struct TipBoard : DirectorScreens {
        void ShowTip(ShowTipType type) override { Shown.push_back(type); }
        std::vector<ShowTipType> Shown;
    } board;
    Settings.DeleteKey(KeptAside + "-2");
    for (std::size_t i = 0; i < std::size(unreadable); ++i) {
        const std::string& damaged = unreadable[i];
        SCOPED_TRACE(i);
        ASSERT_EQ(judge(damaged), Verdict::Unreadable);
        Settings.SetString(KeptAside, "an earlier one");
        Settings.SetString(PersistManager::DocumentKey, damaged);
        Messages.clear();
        Restart(60);
        board.Shown.clear();
        Game().Provide<DirectorScreens>(board);
        Stage().Load("Rules");
        EXPECT_EQ(board.Shown, std::vector{ShowTipType::SaveKeptAside}) << "the player is told";
        EXPECT_EQ(Settings.GetString(KeptAside), "an earlier one") << "nothing kept earlier is written over";
        EXPECT_EQ(Settings.GetString(KeptAside + "-2"), damaged);
        EXPECT_NE(std::find(Messages.begin(), Messages.end(),
                            "PersistManager: The unreadable document is kept as " + KeptAside + "-2."),
                  Messages.end());
        EXPECT_EQ(StageNow(), 1) << "a fresh game";
        Play(3);
        Game().SetPaused(true);
        EXPECT_EQ(judge(Document()), Verdict::Taken) << "the game saves again";
        CloseAndReopen();
        EXPECT_EQ(Settings.GetString(KeptAside + "-2"), damaged) << "and loads what it saved, keeping the copy";
        EXPECT_EQ(judge(Document()), Verdict::Taken);
        Settings.DeleteKey(KeptAside + "-2");
        for (const std::string& failure : TakeFailures())
            ADD_FAILURE() << failure;
    }
}

/// A damaged save that a fresh device finds in the cloud: taken or refused, and the device's own next save is sound.
class DamagedCloudSavesTest : public ServicesTest {};

TEST_F(DamagedCloudSavesTest, AFreshDeviceTakesOrRefusesADamagedCloudSaveAndPlaysOn) {
    Play(45);
    LogIn();
    Persistence().PersistDataToCloud();
    Play(1);
    const std::string original = CloudSave();
    ASSERT_FALSE(original.empty());

    const Object writer;
    const auto loadOnAFreshDevice = [&](const std::string& document) {
        Cloud().UpdatePlayerData(std::string(PersistManager::DocumentKey), document, {writer, [](auto&...) {}});
        OpenDevice(Utilities::GamePlatform::Android);
        Play(1);
        LogIn();
        Persistence().LoadFromPersistedDataCloud();
        Play(3);
    };
    loadOnAFreshDevice(original);
    ASSERT_GT(StageNow(), 1) << "the undamaged save is taken";

    // A party whose members all lost their places empties the running party; the owned heroes take the field.
    Json document = Json::parse(original);
    Json world = Json::parse(document["d"][1].get<std::string>());
    for (Json& member : world["5"]["1"])
        member["2"] = nullptr;
    document["d"][1] = world.dump();
    loadOnAFreshDevice(document.dump());
    EXPECT_EQ(unsound(Director()), "") << "a cloud party without places";
    // A main world whose stage was dropped plays from the first.
    world = Json::parse(Json::parse(original)["d"][1].get<std::string>());
    world["3"][0].erase("0");
    document["d"][1] = world.dump();
    loadOnAFreshDevice(document.dump());
    EXPECT_EQ(unsound(Director()), "") << "a cloud world without its stage";

    const char* only = std::getenv("RAVELNOR_DAMAGED_CASE");
    for (int i = 0, count = std::max(4, damagedSaves() / 6); i < count; ++i) {
        if (only && *only && std::strtoul(only, nullptr, 10) != firstSeed(300000) + i)
            continue;
        Damage damage(firstSeed(300000) + i);
        const std::string damaged = damage.Apply(original);
        const std::string name = "cloud case " + std::to_string(firstSeed(300000) + i) + ": " + damage.Done;
        loadOnAFreshDevice(damaged);
        EXPECT_EQ(unsound(Director()), "") << name;
        Game().SetPaused(true);
        EXPECT_EQ(judge(Settings.GetString(PersistManager::DocumentKey)), Verdict::Taken) << name;
        for (const std::string& failure : TakeFailures())
            ADD_FAILURE() << name << ": " << failure;
        if (HasFailure() && !std::getenv("RAVELNOR_ALL_FAULTS"))
            return;
    }
}

// A file of the cloud folder nested far too deep is as damaged as one cut short: the service that reads it fails, and
// the file is left for the player to mend. The game plays on without that service.
TEST_F(DamagedCloudSavesTest, ACloudFileNestedFarTooDeepFailsItsServiceAndTheGamePlaysOn) {
    Play(45);
    LogIn();
    ASSERT_TRUE(Cloud().IsLoggedIn());
    const std::string deep = "{\"data\":" + nestedList(100'000) + "}";
    for (const char* file : {"games-service.json", "player-"}) {
        SCOPED_TRACE(file);
        std::filesystem::path damaged = Root / "cloud" / file;
        for (const auto& each : std::filesystem::directory_iterator(Root / "cloud"))
            if (each.path().filename().string().starts_with(file))
                damaged = each.path();
        const std::optional<std::string> sound = Engine::ReadFile(damaged);
        Engine::ReplaceFile(damaged, deep);
        OpenDevice(Utilities::GamePlatform::Android);
        Play(45);
        LogIn();
        EXPECT_FALSE(Cloud().IsLoggedIn());
        EXPECT_EQ(unsound(Director()), "");
        EXPECT_GT(StageNow(), 1) << "the battles go on";
        EXPECT_EQ(Engine::ReadFile(damaged), deep) << "the damaged file is never written over";
        Engine::ReplaceFile(damaged, sound.value()); // the next case signs in as the same player
        TakeFailures();
    }
}

} // namespace
} // namespace Ravelnor::CurrentGame
