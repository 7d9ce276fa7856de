/*
 * Asks the backend for the player's balances after a login and turns each known, positive one into
 * something in the game. Control runs through callbacks: the inventory's answer starts one
 * subtraction for each currency, and the success of a subtraction pays out and asks for a save. A
 * refused subtraction pays nothing and does not stop the others.
 */
#include "framework/utilities/PersistManager.h"
#include "game/battle/BattleController.h"
#include "game/director/GameManager.h"
#include "game/world/WorldManager.h"
#include "services/CloudBackend.h"

namespace Ravelnor::CurrentGame {

namespace {

using Services::CloudBackend;
using Services::ServiceError;

constexpr float SaveAfterGrantSeconds = 5;

/// The backend's virtual currencies, and what each pays in the game.
struct BackendCurrency {
    const char* Code;
    StatCode Pays;
};
constexpr BackendCurrency BackendCurrencies[] = {
    {"DC", StatCode::ExtraCurrency2}, {"GE", StatCode::Gems},           {"RC", StatCode::ExtraCurrency3},
    {"ES", StatCode::ExtraCurrency5}, {"SH", StatCode::ExtraCurrency1}, {"SL", StatCode::ExtraCurrency6},
};

// Codes have to match exactly, case included. Null means a currency that the game does not know;
// its balance stays untouched on the backend.
const BackendCurrency* findCurrency(const std::string& code) {
    for (const BackendCurrency& currency : BackendCurrencies)
        if (code == currency.Code)
            return &currency;
    return nullptr;
}

} // namespace

// What an administrator granted waits on the backend. It is paid only once the backend has taken it off, so that a
// grant is never paid twice, and one whose subtraction fails waits for the next login.
void GameManager::getCurrencyFromAdmin() {
    CloudBackend& backend = CloudBackend::Current();
    if (!backend.IsLoggedIn())
        return;
    const auto onError = [](const ServiceError& error) {
        Log::LogMessage("GameManager: GetUserInventory() - nimbrelOnError raised - " + error.Message);
    };
    const auto onInventory = [this](const std::optional<CloudBackend::Balances>& balances) {
        Log::LogMessage("GameManager: getCurrencyFromAdmin() - GetUserInventory success");
        // An answer without balances is not an error, and there is nothing to pay.
        if (!balances)
            return;
        for (const auto& [code, balance] : *balances) {
            const int amount = balance;
            const BackendCurrency* currency = findCurrency(code);
            if (!currency || amount <= 0)
                continue;
            const StatCode pays = currency->Pays;
            // Captures the stat code and amount by value, because the loop and its balances may be
            // gone when the answer arrives.
            const auto onPaid = [this, pays, amount] {
                // Currencies holds no ExtraCurrency6, so FindStat would come back empty. A balance
                // of 3 "SL" instead adds 3 to the slots bought, and the maximum is worked out
                // again from there.
                if (pays == StatCode::ExtraCurrency6) {
                    portalSlotsBought += amount;
                    setMaxPortalCoinSlots();
                } else if (Stat* paid = FindStat(Currencies, pays)) {
                    WorldManager::Instance()->BattleController->SpawnCurrency(*paid, amount, 0);
                }
                // Asked for after the payment, so that the save includes it.
                PersistManager::Instance()->PersistData(SaveAfterGrantSeconds);
            };
            const auto onRefused = [](const ServiceError& error) {
                Log::LogMessage(
                    "GameManager: GetUserInventory() - SubtractUserVirtualCurrency() - nimbrelOnError raised - " +
                    error.Message);
            };
            CloudBackend::Current().SubtractVirtualCurrency(code, amount, {*this, onPaid, onRefused});
        }
    };
    backend.GetPlayerInventory({*this, onInventory, onError});
}

} // namespace Ravelnor::CurrentGame
