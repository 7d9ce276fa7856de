#pragma once

#include "framework/gamesystems/store/IAPManager.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "game/director/DirectorTest.h"
#include "services/CloudBackend.h"
#include "services/PageScript.h"
#include "services/local/FolderCloudStorage.h"
#include "services/local/LocalCloud.h"
#include "services/local/Network.h"

#include <cstdlib>
#include <filesystem>

namespace Ravelnor::CurrentGame {

/// A portal page that has given the ticket "secret" to every user, and notes the calls made to it and the users it is
/// asked about.
struct TestPortal : Services::PageScript {
    void Evaluate(std::string_view function, std::string_view arguments) override {
        Calls.push_back(std::string(function) + "(" + std::string(arguments) + ")");
    }
    bool HasIssued(const std::string& userId, const std::string& ticket) override {
        Users.push_back(userId);
        return ticket == "secret";
    }

    std::vector<std::string> Calls;
    std::vector<std::string> Users; ///< whom it was asked about
};

struct CloudFolder {
    static std::filesystem::path make() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ravelnor-devices-XXXXXX").string();
        return mkdtemp(pattern.data());
    }
    ~CloudFolder() { std::filesystem::remove_all(Root); }

    std::filesystem::path Root = make();
    Services::FolderCloudStorage Storage{Root / "cloud"};
};

/// The game on devices of one player, which share one cloud folder and each have their own data.
class ServicesTest : protected CloudFolder, public DirectorTest {
protected:
    ServicesTest() { OpenDevice(Utilities::GamePlatform::Android); }

    /// A new device, with nothing stored on it, in this edition.
    void OpenDevice(Utilities::GamePlatform edition) {
        Restart(60);
        Settings = StoredSettings();
        this->edition = edition;
        start();
    }
    void CloseAndReopenHere(double secondsAway = 0) {
        Game().SetPaused(true);
        Restart(secondsAway);
        start();
    }

    /// Signs in and logs in as the edition does, and waits for the answers.
    void LogIn() {
        if (Utilities::PlatformUtility::GetPlatform() == Utilities::GamePlatform::Brastovane)
            Director().CloudLogin("player-1|unused|secret");
        else
            Director().GooglePlayGameServicesAuthenticateThenCloudLogin();
        Play(3);
    }
    Services::LocalCloud& Cloud() { return Game().Use<Services::LocalCloud>(); }
    Services::Network& Wire() { return Services::Network::Current(); }
    Utilities::PersistManager& Persistence() { return *Utilities::PersistManager::Instance(); }

    /// The save in the cloud, as the backend holds it; empty when there is none.
    std::string CloudSave() {
        std::string document;
        const Object reader;
        Cloud().GetPlayerData({std::string(Utilities::PersistManager::DocumentKey)},
                              {reader, [&](const Services::CloudBackend::PlayerData& data) {
                                   if (!data.empty())
                                       document = data.begin()->second;
                               }});
        Play(0.1);
        return document;
    }

    /// A product of the store that gives this much of what the code counts.
    GameSystems::IAPProduct& Product(StatCode gives, double amount = 0) {
        auto& type = Make<GameSystems::StatType>("Type");
        type.StatCode = gives;
        auto& given = Make<Stat>("Given");
        given.StatType = type;
        given.SetValue(amount, false, true);
        auto& product = Make<GameSystems::IAPProduct>("Product");
        product.Id = "test_product";
        product.StatToGive = given;
        return product;
    }
    void Buy(GameSystems::IAPProduct& product) {
        GameSystems::IAPManager::Instance()->OnPurchaseSuccess.Raise(product);
    }

    TestPortal Portal;

private:
    Utilities::GamePlatform edition = Utilities::GamePlatform::Android;

    void start() {
        Utilities::PlatformUtility::OverridePlatform() = edition;
        Game().Provide<Services::CloudStorage>(Storage);
        Game().Provide<Services::PageScript>(Portal);
        Stage().Load("Rules");
    }
};

} // namespace Ravelnor::CurrentGame
