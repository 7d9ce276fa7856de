/*
 * Looks the running game over for amounts that cannot be right and for battles or lulls that go on
 * too long, and throws a runtime_error that says what is wrong. Check tests the balances first and
 * then the battle. The battle test remembers things from one call to the next: when a battle was
 * last on, since when heroes have been fighting, and their last health. It therefore has to be
 * called again and again during play. Its times are played seconds, so time away or closed does
 * not count towards them.
 */
#include "playtest/Watchdog.h"

#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/StatType.h"
#include "game/battle/BattleController.h"
#include "game/battle/combat/BattleFacts.h"
#include "game/battle/combat/Resistance.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/world/WorldManager.h"
#include "playtest/Hub.h"
#include "playtest/Playthrough.h"

#include <cmath>
#include <stdexcept>

namespace Ravelnor::Playtest {

namespace {

using CurrentGame::GameManager;
using GameSystems::Leveler;
using GameSystems::Stat;

std::string nameOf(const Stat& stat) {
    const GameSystems::StatType* type = stat.StatType.Get();
    return type ? type->StatName : std::string(EnumName(stat.Code()));
}

void checkAmounts(const std::vector<Ref<Stat>>& stats, std::string_view kind) {
    for (const Ref<Stat>& stat : stats)
        for (const auto& [amount, which] :
             {std::pair(stat->Value(), "value"), std::pair(stat->CulmulativeValue(), "total"),
              std::pair(stat->ValueComputedGlobal(), "computed value")})
            if (!std::isfinite(amount) || amount < 0)
                throw std::runtime_error(Format("the {} {} has the {} {}", kind, nameOf(*stat), which, amount));
}

/// Whether the player has recruited a hero and left them out of the party. With the facts of a battle, only one whose
/// strikes its enemies do not all stop counts.
bool hasReserve(const CurrentGame::BattleFacts* against = nullptr) {
    // Dereferenced without a check, because checkBalances runs earlier in Check and throws when
    // there is no director.
    const GameManager& director = *Scene::Current().FindFirst<GameManager>();
    for (const Ref<Leveler>& hero : director.Heroes)
        if (hero->IsActive && !director.HeroesActive->IsInParty(*hero) &&
            !(against && CurrentGame::AreEnemiesImmuneTo(*against, *hero)))
            return true;
    return false;
}

} // namespace

// The lull is counted from the time already played when the watchdog is made, not from zero.
Watchdog::Watchdog(Playthrough& played) : game(played), lastBusy(played.PlayedSeconds()) {}

void Watchdog::Check() {
    checkBalances();
    checkBattle();
}

void Watchdog::checkBalances() const {
    const GameManager* director = Scene::Current().FindFirst<GameManager>();
    if (!director)
        throw std::runtime_error("the game scene has no director");
    checkAmounts(director->Currencies, "currency");
    checkAmounts(director->GameStats, "statistic");
}

void Watchdog::checkBattle() {
    const CurrentGame::BattleController* battle = CurrentGame::WorldManager::Instance()->BattleController.Get();
    const double now = game.PlayedSeconds();
    const bool isOn = battle && battle->IsBattleActive;
    const bool heroesFight = isOn && !battle->Heroes->GetLevelersStillAlive().empty();
    // This call also replaces the remembered health, so a second one in the same check would find
    // nobody hurt.
    const bool heroesHurt = isOn && wereHeroesHurt(*battle->Heroes);
    if (!isOn)
        heroHealth.clear();
    // The clock runs only while a living hero is in the battle. A party that has fallen and fights
    // again gets the full time anew.
    if (!heroesFight)
        heroesFightingSince.reset();
    else if (!heroesFightingSince)
        heroesFightingSince = now;

    if (isOn) {
        const CurrentGame::BattleFacts facts = battle->Facts();
        const bool immune = heroesFight && CurrentGame::AreEnemiesImmuneToHeroes(facts);
        // While they hit the heroes, who cannot hit back, the clock waits: the ten minutes count from when the party
        // could first strike, as when a hero comes in from the reserve.
        if (immune && heroesHurt && hasReserve(&facts))
            heroesFightingSince = now;

        const auto length = static_cast<double>(battle->BattleLength);
        // Both times must be over the limit. If that is 600 s, a battle of 900 s whose heroes have
        // fought for 200 s passes. The battle's own length matters too, as heroesFightingSince
        // runs on into a new battle when no check fell between the two.
        if (heroesFight && length > LongestBattleSeconds && now - *heroesFightingSince > LongestBattleSeconds) {
            // Immune enemies with a useful hero in reserve fall through to the general message.
            if (immune && !hasReserve(&facts))
                throw std::runtime_error("the enemies are immune to the party, and no hero is in reserve to send in");
            throw std::runtime_error(Format("the battle is stuck: it has gone on for {} s", battle->BattleLength));
        }
        // Without facts any recruited hero outside the party counts as a reserve, whatever the
        // enemies are immune to.
        if (!heroesFight && length > LongestBattleSeconds && !hasReserve())
            throw std::runtime_error("the battle has no hero left to fight, nor one in reserve to send in");
        lastBusy = now;
    } else if (now - lastBusy > LongestLullSeconds) {
        if (!Hub::IsInFront())
            lastBusy = now; // a dialog or a detail waits for the player
        else
            throw std::runtime_error(Format("the game is stuck: no battle has been on for {:.0f} s", now - lastBusy));
    }
}

// Compares each hero with the health of the previous check, matching by address alone. Falling
// from 50 to 40 counts as hurt; healing does not, nor does a hero seen for the first time. Heroes
// no longer in the party are forgotten when the list is replaced.
bool Watchdog::wereHeroesHurt(const CurrentGame::Party& heroes) {
    std::vector<std::pair<const Leveler*, double>> health;
    bool hurt = false;
    for (const Ref<Leveler>& hero : heroes.Levelers()) {
        const double hp = GameSystems::LevelerExtensions::GetCurrentHP(*hero);
        for (const auto& [was, before] : heroHealth)
            hurt = hurt || (was == hero.Get() && hp < before);
        health.emplace_back(hero.Get(), hp);
    }
    heroHealth = std::move(health);
    return hurt;
}

} // namespace Ravelnor::Playtest
