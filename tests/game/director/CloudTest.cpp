/*
 * Plays the game on simulated devices that share one cloud, and checks which progress survives
 * when a local save and a cloud save meet. A typical test plays and uploads on one device, opens
 * another with OpenDevice, logs in, loads the cloud's document and compares stage, gear or
 * balances. Wire() makes chosen requests fail and counts those sent, while Messages, Portal.Calls
 * and Portal.Users record what the game logged and asked of its page. The later tests cover when
 * the game uploads by itself, how it signs in again, and how currencies granted on the backend are
 * paid.
 */
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/MD5Hash.h"
#include "framework/utilities/PersistableDataContainer.h"
#include "framework/utilities/RecordMembers.h"
#include "game/director/ServicesTest.h"
#include "game/director/screens/DirectorScreens.h"
#include "game/world/ConstantsManager.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "services/local/LocalGamesService.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Ravelnor::CurrentGame {
namespace {

using Services::Request;
using Services::ServiceError;
using Utilities::GamePlatform;
using Utilities::PersistManager;
using Json = nlohmann::ordered_json;

class CloudTest : public ServicesTest {
protected:
    /// A first device that has played a while and put its save in the cloud, as the settings' button does.
    int PlayAndSaveToCloud(double seconds) {
        Play(seconds);
        LogIn();
        Persistence().PersistDataToCloud();
        Play(1);
        return StageNow();
    }
    // Asks for the cloud's document by hand, then plays three seconds so that the answer can
    // arrive and the loaded game can settle. Callers rely on that wait: they check the stage, the
    // world or the gear straight afterwards.
    void LoadFromCloud() {
        Persistence().LoadFromPersistedDataCloud();
        Play(3);
    }
};

// If the first device reached stage 4, the fresh phone must go from 1 to at least 4. Should it
// then play on to 7, loading the same document again must not bring it back to 4.
TEST_F(CloudTest, ProgressMovesToAFreshDeviceAndAnOlderCloudSaveIsRefused) {
    const int reached = PlayAndSaveToCloud(45);
    // Above 2, so that a new game with a second of play behind it cannot pass for a loaded one.
    ASSERT_GT(reached, 2);
    const std::string saved = CloudSave();
    ASSERT_FALSE(saved.empty());

    OpenDevice(GamePlatform::Android);
    Play(1);
    LogIn();
    EXPECT_EQ(StageNow(), 1) << "a phone loads from the cloud only when asked";
    LoadFromCloud();
    EXPECT_GE(StageNow(), reached);
    EXPECT_EQ(WorldManager::Instance()->ThisWorld, WorldManager::Instance()->World);

    Play(40);
    const int further = StageNow();
    ASSERT_GT(further, reached);
    LoadFromCloud();
    EXPECT_GE(StageNow(), further) << "the cloud's save is older than this game";

    // A second load of a newer document is repaired too, and only once.
    OpenDevice(GamePlatform::Android);
    Play(1);
    LogIn();
    // Were the repair run once for each login, this second one would restart the battle twice.
    LogIn();
    LoadFromCloud();
    EXPECT_GE(StageNow(), reached);
    Play(20);
    EXPECT_GT(StageNow(), reached) << "the battle was restarted once and goes on";
    EXPECT_TRUE(TakeFailures().empty());
}

// The load arrives while the party is away in a dungeon. It has to end the dungeon's mode, unlock
// the party and return to the main world, and also take off gear that the loaded save does not
// own.
TEST_F(CloudTest, ACloudLoadInTheMiddleOfADungeonLeavesASoundGameInTheMainWorld) {
    const int reached = PlayAndSaveToCloud(45);

    OpenDevice(GamePlatform::Android);
    Play(5);
    for (const Ref<Leveler>& item : Director().Gear) // worn here, but not owned in the cloud's save
        if (!GetItemEquipUnlockable(*item).empty()) {
            item->SetLevel(1, true, true);
            // EquipItem does not stop at five, so the phone goes into the load with all its
            // wearable gear on. That gives the limit checked at the end something to catch.
            ConstantsManager::EquipItem(*item, true);
        }
    Director().PortalToLocation(ConstantsManager::Dungeons::One_DeathAbyss);
    Play(4);
    // Shows that four seconds were enough for the portal. If the game were still in the main
    // world, the checks after the load would pass without proving anything.
    ASSERT_TRUE(Director().RankOnlyMode);
    LogIn();
    LoadFromCloud();

    EXPECT_FALSE(Director().RankOnlyMode);
    EXPECT_FALSE(Director().HeroesActive->PartyLocked);
    EXPECT_EQ(WorldManager::Instance()->ThisWorld, WorldManager::Instance()->World);
    int worn = 0;
    for (const Ref<Leveler>& item : Director().Gear) {
        // The tags are counted, not merely looked for, since a load that tags an already worn item
        // again would leave two.
        const int tags = static_cast<int>(std::count_if(item->Attributes.begin(), item->Attributes.end(), [](auto& a) {
            return a.Value == AttributeValue::ObjectType_Equipped;
        }));
        EXPECT_LE(tags, 1) << item->Id;
        if (tags > 0) {
            ++worn;
            EXPECT_TRUE(item->IsActive) << item->Id << " is worn but not owned";
        }
    }
    EXPECT_LE(worn, 5);
    Play(20);
    EXPECT_GE(StageNow(), reached);
    EXPECT_TRUE(TakeFailures().empty());
}

// The two ways of loading differ: a cloud load puts back all seven worn items, while the next
// start from the local save brings them down to five.
TEST_F(CloudTest, EveryItemThatTheCloudsSaveWearsIsWornAgainAndALocalLoadKeepsToFive) {
    std::vector<std::string> worn;
    // Seven is two above the limit, which tells a load that trims from one that does not.
    for (const Ref<Leveler>& item : Director().Gear)
        if (!GetItemEquipUnlockable(*item).empty() && worn.size() < 7) {
            item->SetLevel(1, true, true);
            ConstantsManager::EquipItem(*item, true); // the screens stop at five; a save made elsewhere need not
            // Kept by id, because the items are looked up anew in the gear of whichever game is
            // running when wornNow is called.
            worn.push_back(item->Id);
        }
    ASSERT_EQ(worn.size(), 7u);
    PlayAndSaveToCloud(5);
    // Counts the worn items and checks on the way that the two records of wearing agree: an
    // equipped item carries exactly one ObjectType_Equipped attribute, any other carries none.
    const auto wornNow = [&] {
        int count = 0;
        for (const std::string& id : worn) {
            Leveler& item = Require(FindById(Director().Gear, id));
            const auto tags = std::count_if(item.Attributes.begin(), item.Attributes.end(),
                                            [](auto& a) { return a.Value == AttributeValue::ObjectType_Equipped; });
            EXPECT_EQ(tags, ConstantsManager::IsItemEquipped(item) ? 1 : 0) << id;
            count += ConstantsManager::IsItemEquipped(item) ? 1 : 0;
        }
        return count;
    };

    OpenDevice(GamePlatform::Android);
    Play(1);
    LogIn();
    LoadFromCloud();
    EXPECT_EQ(wornNow(), 7);

    CloseAndReopenHere();
    EXPECT_EQ(wornNow(), 5);
    EXPECT_TRUE(TakeFailures().empty());
}

// The repair belongs to each document taken, not to each login: a second load under the same login, as the settings'
// button makes, would otherwise leave the game half the loaded one and half the one before.
TEST_F(CloudTest, ASecondCloudLoadUnderTheSameLoginIsRepairedToo) {
    Leveler* worn = nullptr;
    for (const Ref<Leveler>& item : Director().Gear)
        if (!worn && !GetItemEquipUnlockable(*item).empty()) {
            worn = item.Get();
            worn->SetLevel(1, true, true);
            ConstantsManager::EquipItem(*worn, true);
        }
    ASSERT_TRUE(worn);
    const std::string id = worn->Id;
    PlayAndSaveToCloud(45);
    Json document = Json::parse(CloudSave());

    OpenDevice(GamePlatform::Android);
    Play(1);
    LogIn();
    LoadFromCloud();
    Leveler& item = Require(FindById(Director().Gear, id));
    ASSERT_TRUE(ConstantsManager::IsItemEquipped(item));
    // EquipItem works as a switch: called for an item that is already worn, it takes it off.
    ConstantsManager::EquipItem(item, true); // taken off here, and worn in the cloud's newer save
    ASSERT_FALSE(HasValue(item.Attributes, AttributeValue::ObjectType_Equipped));

    document["av"] = document["av"].get<std::int64_t>() + 1000; // as if played on elsewhere meanwhile
    // The checksum is worked out again from the edited document, through a container that gives
    // the text it covers. A document whose _h does not match is refused, and the repair would
    // never be reached.
    Utilities::PersistableDataContainer container;
    Utilities::RecordMembers::FromJson(document.dump(), container);
    document["_h"] = Utilities::MD5Hash::GetSaltedHash(container.ChecksumText());
    const Object writer;
    // Puts the newer document into the cloud directly, past the game's own saving. The short play
    // after it lets the upload finish before the load asks for the document.
    Cloud().UpdatePlayerData(std::string(PersistManager::DocumentKey), document.dump(), {writer, [](auto&...) {}});
    Play(0.1);
    int applied = 0;
    // Counts the loads that were really applied. Without it, a refused document would look like a
    // repair that failed.
    Persistence().OnLoadFromPersistedDataCloudCompleteNoNull.Add(writer, [&] { ++applied; });
    LoadFromCloud();
    ASSERT_EQ(applied, 1) << "the newer save is taken";
    EXPECT_TRUE(ConstantsManager::IsItemEquipped(item));
    EXPECT_TRUE(HasValue(item.Attributes, AttributeValue::ObjectType_Equipped))
        << "worn without its tag, it is not counted against the five and the gear screen shows it as not worn";
    EXPECT_TRUE(TakeFailures().empty());
}

// The phone gets 1e9 gold and stage 150 and is then closed for three hours, so its new session
// starts with an absence behind it. Loading the poorer cloud save must lower neither value.
TEST_F(CloudTest, ThisRunsOfflineGoldAndStageOutweighAPoorerCloudSaveAndStaleBadgesGo) {
    const int reached = PlayAndSaveToCloud(45);
    // The cloud's stage has to lie below the 150 given to the phone, or keeping the higher one
    // would show nothing.
    ASSERT_LT(reached, 150);

    // Writes each badge call down as text, such as "clear Hero" or "add Chest 0", in the order in
    // which the calls come.
    struct Board : DirectorScreens {
        void AddBadge(BadgeType type, const std::string& id) override {
            Calls.push_back("add " + std::string(EnumName(type)) + " " + id);
        }
        void ClearBadges(BadgeType type) override { Calls.push_back("clear " + std::string(EnumName(type))); }
        std::vector<std::string> Calls;
    } board;
    OpenDevice(GamePlatform::Android);
    Play(5);
    Gold().SetValue(1e9, false, true);
    GameManager::MainWorldLevel().SetLevel(150, true, false); // far ahead, though with few stages cleared
    CloseAndReopenHere(3 * 3600);
    Game().Provide<DirectorScreens>(board);
    Play(3);
    LogIn();
    // Drops the badge calls made at the start and during the login, so that the list holds what
    // the load causes.
    board.Calls.clear();
    LoadFromCloud();

    EXPECT_GE(Gold().Value(), 1e9);
    EXPECT_GE(StageNow(), 150);
    const std::vector<std::string> cleared = {"clear Hero",   "clear Upgrade", "clear Gear",
                                              "clear Portal", "clear Quest",   "clear Shop"};
    std::vector<std::string> clearing;
    std::copy_if(board.Calls.begin(), board.Calls.end(), std::back_inserter(clearing),
                 [](const std::string& call) { return call.starts_with("clear "); });
    // Compared as a whole: the six kinds must be cleared once each and in this order, so a
    // repeated clearing, or one of Chest, fails.
    EXPECT_EQ(clearing, cleared);
    // Whether a chest badge is due depends on the state after the load: the daily timer is not
    // running, or some chest has a level above 0. Then exactly one badge is expected, otherwise
    // none.
    const bool chestWaits =
        !Director().TimerDailyChest->HasStarted || std::any_of(Director().Chests.begin(), Director().Chests.end(),
                                                               [](auto& chest) { return chest->CurrentLevel > 0; });
    EXPECT_EQ(std::count(board.Calls.begin(), board.Calls.end(), "add Chest 0"), chestWaits ? 1 : 0);
    EXPECT_TRUE(TakeFailures().empty());
}

TEST_F(CloudTest, WhileEveryRequestFailsNeitherSaveIsHarmed) {
    const int reached = PlayAndSaveToCloud(45);
    const std::string saved = CloudSave();

    CloseAndReopenHere();
    Wire().Fail(Request::Any);
    LogIn();
    LoadFromCloud();
    Persistence().PersistDataToCloud();
    Play(30);
    // Starting again makes the game read its stored save, so the stage checked next is the one on
    // the device and not one still in memory.
    CloseAndReopenHere();
    Play(1);
    EXPECT_GE(StageNow(), reached) << "the local save";

    Wire().Restore();
    LogIn();
    ASSERT_TRUE(Cloud().IsLoggedIn());
    EXPECT_EQ(CloudSave(), saved);
    EXPECT_TRUE(TakeFailures().empty());
}

// The same purchase is made in both halves. After an answered load it uploads the game; after a
// failed one LoadedFromPersistedCloud stays false and the purchase must leave the cloud's document
// as it was.
TEST_F(CloudTest, ABrowserGameSavesToTheCloudOnItsOwnOnlyOnceALoadHasAnswered) {
    OpenDevice(GamePlatform::Brastovane);
    LogIn();
    ASSERT_TRUE(Persistence().LoadedFromPersistedCloud) << "the login starts the load";
    Play(45);
    const int reached = StageNow();
    Buy(Product(StatCode::Gems, 100));
    Play(6);
    const std::string saved = CloudSave();
    ASSERT_FALSE(saved.empty()) << "a gem pack saves to the cloud";

    // A fresh browser whose cloud load fails must not overwrite the player's save with a new game.
    OpenDevice(GamePlatform::Brastovane);
    // Only reading the save fails, so an upload could still get through. The unchanged document
    // therefore shows that the game held back, not that the connection was dead.
    Wire().Fail(Request::GetPlayerData);
    LogIn();
    EXPECT_FALSE(Persistence().LoadedFromPersistedCloud);
    Buy(Product(StatCode::Gems, 100));
    Play(6);
    Wire().Restore();
    EXPECT_EQ(CloudSave(), saved);

    // The load tries again; this time it answers, and the save comes over.
    LogIn();
    Play(20);
    EXPECT_GE(StageNow(), reached);
    EXPECT_TRUE(TakeFailures().empty());
}

// The variable saves holds the number of uploads expected so far. It goes up by one where an
// upload is due and is compared unchanged elsewhere, so a missing upload and a surplus one both
// fail. Starting from 2, the gem pack makes it 3, the dungeon after the long wait 4 and the long
// frame 5.
TEST_F(CloudTest, TheBrowserSavesToTheCloudAfterGemPacksAtNewAreasEveryFiveMinutesAndOnItsLongPeriod) {
    OpenDevice(GamePlatform::Brastovane);
    LogIn();
    ASSERT_TRUE(Persistence().LoadedFromPersistedCloud);
    const auto cloudSaves = [this] { return Wire().SentCount(Request::UpdatePlayerData); };
    const auto moveTo = [this](const std::string& location) {
        Director().PortalToLocation(location);
        Play(4);
    };
    const std::string mainWorld = WorldManager::Instance()->World->Id;
    int saves = cloudSaves();

    Buy(Product(StatCode::ExtraCurrency4, 1));
    Play(6);
    EXPECT_EQ(cloudSaves(), saves) << "only a gem pack";
    Buy(Product(StatCode::Gems, 100));
    Play(6);
    EXPECT_EQ(cloudSaves(), ++saves);

    moveTo(ConstantsManager::Dungeons::One_DeathAbyss);
    moveTo(mainWorld);
    EXPECT_EQ(cloudSaves(), saves) << "the gem pack's save was a moment ago";
    // Carries the game past five minutes since the gem pack's save. The count then rises by one in
    // all, so the wait itself sends nothing and the next change of area does.
    Play(300);
    Messages.clear();
    moveTo(ConstantsManager::Dungeons::One_DeathAbyss);
    EXPECT_EQ(cloudSaves(), ++saves);
    EXPECT_NE(std::find(Messages.begin(), Messages.end(), "Persisting to cloud"), Messages.end());
    moveTo(mainWorld);
    EXPECT_EQ(cloudSaves(), saves);

    // One very long frame runs out the long period without playing through it, and still brings a
    // single upload.
    Frame(3000);
    Play(1);
    EXPECT_EQ(cloudSaves(), ++saves);
    EXPECT_TRUE(TakeFailures().empty());
}

// Repeats the occasions that make a loaded browser game upload, and adds a reset. The phone must
// stay silent even after a successful load, and the browser because its load failed.
TEST_F(CloudTest, PhonesAndABrowserWhoseLoadHasNotAnsweredNeverSaveToTheCloudByThemselves) {
    for (const GamePlatform edition : {GamePlatform::Android, GamePlatform::Brastovane}) {
        SCOPED_TRACE(EnumName(edition));
        OpenDevice(edition);
        if (edition == GamePlatform::Brastovane)
            Wire().Fail(Request::GetPlayerData);
        LogIn();
        if (edition == GamePlatform::Android)
            LoadFromCloud();
        // Taken after the login and the load, so that only what follows is measured.
        const int saves = Wire().SentCount(Request::UpdatePlayerData);

        Buy(Product(StatCode::Gems, 100));
        Play(310);
        Director().PortalToLocation(ConstantsManager::Dungeons::One_DeathAbyss);
        Play(4);
        Frame(3000);
        Play(1);
        Director().Reset(false, false, false);
        Play(10);
        EXPECT_EQ(Wire().SentCount(Request::UpdatePlayerData), saves);
        EXPECT_TRUE(TakeFailures().empty());
    }
}

TEST_F(CloudTest, FromTheSecondSessionOnThePhoneLogsInByItselfAndShowsOnlyTheBackendId) {
    // Inside this test the name hides the fixture's own Settings.
    struct Settings : DirectorScreens {
        void ShowPlayerId(const std::string& id) override { Shown.push_back(id); }
        std::vector<std::string> Shown;
    } settings;
    Play(3);
    EXPECT_FALSE(Cloud().IsLoggedIn()) << "the first session never signs in by itself";

    CloseAndReopenHere();
    Game().Provide<DirectorScreens>(settings);
    Play(3);
    ASSERT_TRUE(Cloud().IsLoggedIn());
    ASSERT_EQ(settings.Shown.size(), 1u);
    EXPECT_FALSE(settings.Shown.front().empty());
    const std::string code = Game().Use<Services::LocalGamesService>().ServerAuthCode();
    // An empty code would be found at the start of every message and fail the search below for the
    // wrong reason.
    ASSERT_FALSE(code.empty());
    for (const std::string& message : Messages)
        EXPECT_EQ(message.find(code), std::string::npos) << message;
}

// The first two errors mean a lapsed login, which the phone answers by authenticating and logging
// in anew. After 1001 it stays logged out. All three must be logged.
TEST_F(CloudTest, APhoneSignsInAgainWhenItsLoginHasLapsedAndOnlyThen) {
    struct Case {
        int Error;
        bool SignsInAgain;
    };
    for (const Case each : {Case{ServiceError::InvalidSessionTicket, true}, Case{ServiceError::NotAuthenticated, true},
                            Case{1001, false}}) {
        SCOPED_TRACE(each.Error);
        OpenDevice(GamePlatform::Android);
        Wire().Fail(Request::Login, each.Error);
        Director().GooglePlayGameServicesAuthenticateThenCloudLogin();
        // The first login has to fail before the wire is restored. The two seconds after that give
        // a second attempt, if there is one, time to succeed.
        Play(0.1);
        Wire().Restore();
        Play(2);
        // The first Authenticate belongs to the call above, so more than one means a new sign-in.
        // This needs a count that starts afresh with each opened device, as the last case allows
        // one at most.
        EXPECT_EQ(Wire().SentCount(Request::Authenticate) > 1, each.SignsInAgain);
        EXPECT_EQ(Cloud().IsLoggedIn(), each.SignsInAgain);
        EXPECT_NE(std::find_if(Messages.begin(), Messages.end(),
                               [](const std::string& message) {
                                   return message.starts_with("GameManager: nimbrelOnError raised - ");
                               }),
                  Messages.end());
    }
}

// The ticket is the last field and the unused one the field before it, so that a user id may hold the separator.
TEST_F(CloudTest, ThePortalsCredentialsNeedThreeFieldsAndTheTicketIsNeverLogged) {
    // The fields are taken from the back: in "player|1|anything|secret" the ticket is "secret",
    // "anything" is passed over and "player|1" remains as the user id. "player-1|secret" has only
    // two fields, so no login is sent.
    const struct {
        const char* Credentials;
        const char* UserId; ///< none: no login is sent
    } cases[] = {
        {"player-1|secret", nullptr},
        {"secret", nullptr},
        {"player-1|anything|secret", "player-1"},
        {"||secret", ""},
        {"player|1|anything|secret", "player|1"},
        {"a|b|c|Guest|secret", "a|b|c"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Credentials);
        OpenDevice(GamePlatform::Brastovane);
        Portal.Users.clear();
        Director().CloudLogin(each.Credentials);
        Play(2);
        EXPECT_EQ(Cloud().IsLoggedIn(), each.UserId != nullptr);
        if (each.UserId)
            EXPECT_THAT(Portal.Users, testing::ElementsAre(each.UserId));
        else
            EXPECT_THAT(Portal.Users, testing::IsEmpty());
    }
    // Every row ends in the same ticket, so one search covers them all.
    for (const std::string& message : Messages)
        EXPECT_EQ(message.find("secret"), std::string::npos) << message;
}

// Where a phone authenticates again by itself, the browser game runs a script that calls the
// page's cloudLogin(). The script is compared word for word, so a change to its text must be made
// here too.
TEST_F(CloudTest, AnExpiredLoginOnTheWebAsksThePageToLogInAgain) {
    OpenDevice(GamePlatform::Brastovane);
    Wire().Fail(Request::Login, Services::ServiceError::InvalidSessionTicket);
    Portal.Calls.clear();
    Director().CloudLogin("player-1|x|secret");
    Play(2);
    EXPECT_NE(std::find(Portal.Calls.begin(), Portal.Calls.end(),
                        "if (typeof brastovane !== 'undefined' && brastovane !== null) cloudLogin()"),
              Portal.Calls.end());
}

TEST_F(CloudTest, CurrenciesGrantedOnTheBackendArePaidOnceAndKept) {
    LogIn();
    const std::pair<const char*, StatCode> paidAsLoot[] = {{"DC", StatCode::ExtraCurrency2},
                                                           {"GE", StatCode::Gems},
                                                           {"RC", StatCode::ExtraCurrency3},
                                                           {"ES", StatCode::ExtraCurrency5},
                                                           {"SH", StatCode::ExtraCurrency1}};
    std::map<StatCode, double> before;
    for (const auto& [code, currency] : paidAsLoot) {
        Cloud().Grant(code, 100);
        before[currency] = Director().Balance(currency).Value();
    }
    // Slots are checked apart from the loot: the two given at the start and the two granted here
    // make 4. The code after them is not in the list, and the other grants must be paid in spite
    // of it.
    Cloud().Grant("SL", 2);
    Cloud().Grant("XX", 5);
    const auto expectPaidOnce = [&] {
        for (const auto& [code, currency] : paidAsLoot) {
            SCOPED_TRACE(code);
            // A range, because play may earn some of these currencies too. With 50 before, 150 up
            // to just under 250 passes; 250 would mean that the grant was paid twice.
            EXPECT_GE(Director().Balance(currency).Value(), before[currency] + 100);
            EXPECT_LT(Director().Balance(currency).Value(), before[currency] + 200);
        }
        EXPECT_EQ(Director().Balance(StatCode::ExtraCurrency4).ValueComputed(), 4)
            << "two slots more than the two given";
    };
    LogIn();
    Play(20);
    expectPaidOnce();

    // The balances are compared with the same starting values as before the restart, so a grant
    // paid again shows as a second 100, and one that was not saved as a missing 100.
    CloseAndReopenHere();
    LogIn();
    Play(20);
    expectPaidOnce();
}

// A grant is paid only once the backend has taken it off its own balance. Paying without that
// would leave the 100 there to be paid again at the next login.
TEST_F(CloudTest, AGrantWhoseSubtractionFailsWaitsOnTheBackend) {
    LogIn();
    Cloud().Grant("GE", 100);
    Wire().Fail(Request::SubtractVirtualCurrency);
    const double before = Director().Balance(StatCode::Gems).Value();
    LogIn();
    Play(10);
    EXPECT_LT(Director().Balance(StatCode::Gems).Value(), before + 100);
    Wire().Restore();
    LogIn();
    Play(10);
    EXPECT_GE(Director().Balance(StatCode::Gems).Value(), before + 100);
}

} // namespace
} // namespace Ravelnor::CurrentGame
