/*
 * Runs the local cloud, games service, store, page and log inside a game whose cloud is a
 * temporary folder on disk. Replies made by noting() add a name or an error code to one string,
 * and heard() plays a moment, then returns and empties it, so an expected string gives the replies
 * in the order they came. Replies arrive only as the game plays, so a test has to call heard()
 * before it relies on a result. Restarting the game with blank settings over the same folder acts
 * as a second device.
 */
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "services/PageScript.h"
#include "services/PortalPage.h"
#include "services/local/FolderCloudStorage.h"
#include "services/local/LocalCloud.h"
#include "services/local/LocalGamesService.h"
#include "services/local/LocalLog.h"
#include "services/local/LocalStore.h"
#include "support/GameTest.h"

#include <cstdlib>

namespace Ravelnor::Services {
namespace {

namespace fs = std::filesystem;
using Account = LoginRequest::Account;

/// A portal that vouches for any user with the right ticket.
struct TrustingPage : PageScript {
    std::string LastScript;

    // Runs nothing: it keeps the text of the call, and only that of the latest one.
    void Evaluate(std::string_view function, std::string_view arguments) override {
        LastScript = std::string(function) + "(" + std::string(arguments) + ")";
    }
    bool HasIssued(const std::string&, const std::string& ticket) override { return ticket == "secret"; }
};

struct CloudFolder {
    static fs::path make() {
        // mkdtemp writes the final name over the X's, so it needs a string it can change. The path
        // is copied out of that string before it goes.
        std::string pattern = (fs::temp_directory_path() / "ravelnor-cloud-XXXXXX").string();
        return mkdtemp(pattern.data());
    }
    ~CloudFolder() { fs::remove_all(Root); }

    // Has to come before Storage, which is built from it.
    fs::path Root = make();
    FolderCloudStorage Storage{Root / "cloud"};
};

// CloudFolder is the first base, so the folder is there before the game is built and is removed
// only after the game has gone.
class LocalServicesTest : protected CloudFolder, public GameTest {
protected:
    LocalServicesTest() { connect(); }

    void connect() {
        Game().Provide<CloudStorage>(Storage);
        Game().Provide<PageScript>(page);
        cloud().TitleId = "test";
        games().Configure({"profile", true});
    }
    void changeDevice() {
        Restart(60);
        // Forgets all that the old device had stored, so what is found afterwards can only have
        // come from the cloud folder. The restarted game needs its services provided again.
        Settings = StoredSettings();
        connect();
    }
    LocalCloud& cloud() { return Game().Use<LocalCloud>(); }
    LocalGamesService& games() { return Game().Use<LocalGamesService>(); }

    /// A reply that notes its name, or else its error's code.
    template <class... Result>
    Reply<Result...> noting(std::string name) {
        // The name is captured by value because the reply comes after the call that made it has
        // returned.
        return {listener, [this, name](const Result&...) { answers += name + " "; },
                [this](const ServiceError& error) { answers += std::to_string(error.Code) + " "; }};
    }
    std::string heard() {
        Play(0.1);
        return std::exchange(answers, {});
    }
    std::string logIn(const LoginRequest& request) {
        cloud().Login(request, noting<std::string>("in"));
        return heard();
    }
    std::string signInAndLogIn() {
        games().Authenticate({});
        // The code used as proof is there only once the sign-in has been answered, so some play
        // has to come between the two.
        heard();
        return logIn({.Proof = games().ServerAuthCode()});
    }
    CloudBackend::PlayerData playerData() {
        CloudBackend::PlayerData data;
        // Asks for a key that is not stored as well, to show that it is left out of the answer.
        // The reply writes to a local variable, so heard() has to run before the return.
        cloud().GetPlayerData({"save", "absent"}, {listener, [&](const auto& found) { data = found; }});
        heard();
        return data;
    }

    TrustingPage page;
    Object listener;
    std::string answers;
};

TEST_F(LocalServicesTest, AnswersComeLaterAndCanFailStallOrSwap) {
    signInAndLogIn();
    Network& network = Network::Current();
    cloud().UpdatePlayerData("save", "0", noting("plain"));
    EXPECT_EQ(answers, "");
    EXPECT_EQ(heard(), "plain ");

    // From here on, saves wait until they are released by their place in the queue. Releasing 1
    // answers "b", then 0 is "a", and the next 0 is "c", which fails with 1100.
    network.Stall(Request::UpdatePlayerData);
    for (const char* value : {"a", "b", "c"})
        cloud().UpdatePlayerData("save", value, noting(value));
    EXPECT_EQ(heard(), "");
    network.Release(1);
    network.Release(0);
    network.Release(0, ServiceError::InvalidSessionTicket);
    EXPECT_EQ(heard(), "b a 1100 ");
    // A save takes effect when it is released, not when it is asked for: "a" was released after
    // "b", and the failed "c" stored nothing.
    EXPECT_EQ(playerData().at("save"), "a");

    {
        const Object gone;
        // The listener is gone before the answer is due, so the reply must be dropped.
        cloud().GetPlayerData({}, {gone, [](const auto&) { FAIL(); }});
    }
    heard();
}

TEST_F(LocalServicesTest, DevicesThatShareAFolderAreOnePlayer) {
    signInAndLogIn();
    cloud().UpdatePlayerData("save", "from the phone", {});
    cloud().UpdatePlayerStatistics({{"Total Stages", 12}}, {});
    for (int i = 0; i < 250; ++i)
        cloud().WritePlayerEvent("boost", {{"Haste", nullptr}, {"n", i}}, Calendar.Now);
    games().ReportScore(40, "stage");
    games().ReportScore(30, "stage");

    changeDevice();
    games().ReportScore(99, "stage"); // signed out
    games().Authenticate({});
    heard();
    // Another kind of login, but the same player id, so it reaches the data saved after the login
    // by proof.
    EXPECT_EQ(logIn({Account::GameCenter, games().PlayerId()}), "in ");
    EXPECT_EQ(playerData(), (CloudBackend::PlayerData{{"save", "from the phone"}}));
    // Neither the lower 30 nor the 99 reported while signed out replaces the 40.
    EXPECT_EQ(games().Scores().at("stage"), 40);
    EXPECT_EQ(cloud().Statistics().at("Total Stages"), 12);
    // 250 events were written and 200 are kept, with the latest, n = 249, still at the end.
    EXPECT_EQ(cloud().Events().size(), 200u);
    EXPECT_TRUE(cloud().Events().back().ends_with(R"(boost {"Haste":null,"n":249})"));
}

TEST_F(LocalServicesTest, CredentialsAreCheckedAndNeverBecomePathsOrContents) {
    cloud().UpdatePlayerData("save", "x", noting("stored"));
    EXPECT_EQ(heard(), "1074 ");
    // An empty request, a wrong proof, an account without an id and a portal user with the wrong
    // ticket all get the same code.
    for (const LoginRequest& forged : {LoginRequest{}, LoginRequest{.Proof = "guess"},
                                       LoginRequest{Account::GameCenter}, LoginRequest{Account::Portal, "7", "guess"}})
        EXPECT_EQ(logIn(forged), "4 ");
    EXPECT_FALSE(cloud().IsLoggedIn());

    signInAndLogIn();
    cloud().UpdatePlayerData("save", "x", {});
    // The ticket is right, so this odd id logs in, but as a player of its own who has no save yet.
    EXPECT_EQ(logIn({Account::Portal, "../../outside", "secret"}), "in ");
    EXPECT_TRUE(playerData().empty());
    for (const auto& file : fs::recursive_directory_iterator(Root / "cloud")) {
        const std::string contents = ReadFile(file.path()).value();
        EXPECT_FALSE(Contains(contents, "secret") || Contains(contents, games().ServerAuthCode()));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(Root), {}), 1);
    EXPECT_ANY_THROW(Storage.Read("../outside"));
}

TEST_F(LocalServicesTest, ADamagedCloudAnswersWithErrorsAndIsNotOverwritten) {
    signInAndLogIn();
    // Cuts each file to 3 bytes, which is no longer a readable document. The sizes checked at the
    // end show that neither call wrote over them.
    for (const auto& file : fs::directory_iterator(Root / "cloud"))
        fs::resize_file(file.path(), 3);
    cloud().UpdatePlayerData("save", "x", noting("stored"));
    games().Authenticate(noting("signed in"));
    EXPECT_EQ(heard(), "2 2 ");
    for (const auto& file : fs::directory_iterator(Root / "cloud"))
        EXPECT_EQ(file.file_size(), 3u);
}

TEST_F(LocalServicesTest, AGrantCanBeTakenOnlyOnce) {
    signInAndLogIn();
    cloud().Grant("GE", 100);
    // The negative amount is refused with 5, the first 60 leaves 40, and the second 60 is more
    // than that, so it is refused too.
    for (const int amount : {-5, 60, 60})
        cloud().SubtractVirtualCurrency("GE", amount, noting("taken"));
    cloud().GetPlayerInventory(
        {listener, [this](const auto& balances) { answers += std::to_string(balances.value().at("GE")); }});
    EXPECT_EQ(heard(), "5 taken 5 40");
}

TEST_F(LocalServicesTest, AnOrderIsAnsweredOnce) {
    LocalStore& store = Game().Use<LocalStore>();
    store.Purchase({"gems", "Gems", "$1"}, noting<std::string>("first"));
    // Refused at once with 3 because the first order is still open, while that one waits for its
    // Confirm. The later Confirm and Cancel find no order to answer.
    store.Purchase({"gems", "Gems", "$1"}, noting<std::string>("second"));
    EXPECT_EQ(heard(), "3 ");
    store.Confirm();
    store.Confirm();
    store.Cancel();
    EXPECT_EQ(heard(), "first ");
}

TEST_F(LocalServicesTest, ArgumentsCannotBreakOutOfAPageCall) {
    PortalPage::Current().SubmitStatistic("\");alert(1)//\u2028", 25.0);
    // The expected text is a raw string, so its backslashes are really in the call: the quote and
    // the line separator both arrive escaped and cannot end the argument.
    EXPECT_TRUE(page.LastScript.ends_with(R"js(brastovane.stats.submit("\");alert(1)//\u2028",25))js"));
}

TEST_F(LocalServicesTest, OnlyWebAddressesOpenAndTheLogStaysSmall) {
    // Only the last address may open: the scheme may be in capitals, but an address with a space
    // in it is refused.
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "http://a b", "HTTPS://example.org/"})
        WebLinks::Current().Open(address);
    EXPECT_EQ(LocalLog::Text(), "2026-03-03T10:00:00Z link HTTPS://example.org/\n");

    for (int i = 0; i < 500; ++i)
        Analytics::Current().CustomEvent("resets", {{"value", i}});
    EXPECT_LE(LocalLog::Text().size(), LocalLog::MostBytes);
    // Old text has to be dropped by whole lines, or the log would begin in the middle of one and
    // not with a date.
    EXPECT_TRUE(LocalLog::Text().starts_with("2026"));
    EXPECT_TRUE(LocalLog::Text().ends_with("{\"value\":499}\n"));
}

} // namespace
} // namespace Ravelnor::Services
