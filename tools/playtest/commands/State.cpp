#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/StatType.h"
#include "game/battle/BattleController.h"
#include "game/battle/party/Party.h"
#include "game/battle/party/PartyMember.h"
#include "game/director/GameManager.h"
#include "game/ui/portals/UIPortalInfoBattleView.h"
#include "game/ui/shell/UIManager.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "playtest/Command.h"
#include "playtest/Playthrough.h"
#include "services/local/Network.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <map>
#include <stdexcept>

namespace Ravelnor::Playtest {

namespace {

using CurrentGame::GameManager;
using GameSystems::AttributeValue;
using GameSystems::Leveler;
using GameSystems::Stat;
using GameSystems::StatCode;

/// Null in a scene that is not the game's, such as a showcase.
GameManager* director() {
    return Scene::Current().FindFirst<GameManager>();
}

GameManager& requireDirector() {
    GameManager* found = director();
    if (!found)
        throw std::runtime_error("this scene has no game director");
    return *found;
}

std::string nameOf(const Stat& stat) {
    const GameSystems::StatType* type = stat.StatType.Get();
    return type ? type->StatName : std::string(EnumName(stat.Code()));
}

void reportGame(GameManager& game, nlohmann::ordered_json& report) {
    CurrentGame::WorldManager& world = *CurrentGame::WorldManager::Instance();
    report["location"] = world.ThisWorld ? world.ThisWorld->Id : "";
    report["stage"] = GameManager::MainWorldLevel().CurrentLevel;
    report["highestStage"] = GameManager::HighestStageThisLife().Value();
    const CurrentGame::BattleController* battle = world.BattleController.Get();
    report["battle"] = battle && battle->IsBattleActive ? (battle->IsBossLevel ? "boss" : "on") : "off";
    report["rankOnly"] = game.RankOnlyMode;

    nlohmann::ordered_json balances = nlohmann::ordered_json::object();
    for (const Ref<Stat>& currency : game.Currencies)
        balances[nameOf(*currency)] = currency->Value();
    report["currencies"] = balances;

    nlohmann::ordered_json party = nlohmann::ordered_json::array();
    for (const Ref<Leveler>& hero : game.HeroesActive->Levelers()) {
        const int rank = hero->PrestigeLevelers.size() > 1 ? hero->PrestigeLevelers[1]->CurrentLevel : 0;
        party.push_back({{"hero", hero->Id}, {"level", hero->CurrentLevel}, {"rank", rank}});
    }
    report["party"] = party;
    report["guardian"] = game.GetActiveGuardian() ? game.GetActiveGuardian()->Id : "";

    for (const Ref<Stat>& statistic : game.GameStats)
        if (statistic->Code() == StatCode::SessionsPlayed)
            report["sessions"] = statistic->CulmulativeValue();
    report["stagesCleared"] = game.Total(AttributeValue::ObjectType_Stage).CulmulativeValue();
    report["playedSeconds"] = game.TimePlayedGameTime;
}

void state(Playthrough& game, const Arguments&) {
    nlohmann::ordered_json report;
    report["objects"] = Scene::Current().ObjectCount();
    report["warnings"] = game.Warnings().size();
    if (GameManager* found = director())
        reportGame(*found, report);
    std::cout << report << "\n";
}

void give(Playthrough&, const Arguments& arguments) {
    GameManager& game = requireDirector();
    const std::string wanted = ToLower(arguments[0].Text);
    for (const Ref<Stat>& currency : game.Currencies)
        if (ToLower(nameOf(*currency)) == wanted) {
            currency->Add(arguments[1].Number(), true);
            return;
        }
    throw std::runtime_error("there is no currency named " + arguments[0].Text);
}

// The next battle that is prepared starts there.
void stage(Playthrough&, const Arguments& arguments) {
    requireDirector();
    GameManager::MainWorldLevel().SetLevel(static_cast<int>(arguments[0].Number()), true, true);
}

// A dungeon, raid or challenge, or none.
CurrentGame::World* findArea(const std::string& id) {
    CurrentGame::WorldManager& worlds = *CurrentGame::WorldManager::Instance();
    for (const CurrentGame::WorldManager::WorldList* list :
         {&worlds.Dungeons, &worlds.Raids, &worlds.ChallengeDungeons})
        for (const Ref<CurrentGame::World>& world : *list)
            if (world->Id == id)
                return world.Get();
    return nullptr;
}

// The next battle in that world starts there.
void level(Playthrough&, const Arguments& arguments) {
    requireDirector();
    const std::string& id = arguments[0].Text;
    CurrentGame::World* world = findArea(id);
    if (!world)
        throw std::runtime_error("there is no dungeon, raid or challenge with the id " + id);
    world->Level->SetLevel(static_cast<int>(arguments[1].Number()), true, true);
}

// As Battle on the screen before an area sends the party, with the stage party chosen for the area in its own places
// and items: it is kept as "staging" with its shards handed back, then fights at the area's ranks (bought again from
// the shards, or lent by the challenge), and comes back with its ranks and every shard. No portal coins are paid.
void portal(Playthrough&, const Arguments& arguments) {
    GameManager& game = requireDirector();
    const std::string& location = arguments[0].Text;
    const CurrentGame::AreaType type = CurrentGame::AreaTypeOf(location);
    if (type == CurrentGame::AreaType::Null)
        throw std::runtime_error("there is no place with the id " + location);
    const CurrentGame::World* area = findArea(location);
    game.IsUsingPortal = true;
    game.PortalToLocation(location);
    if (type == CurrentGame::AreaType::Stage)
        return;
    CurrentGame::SavedLoadout party =
        CurrentGame::UIPortalInfoBattleView::stagingLoadout(*game.HeroesActive, game.Gear);
    party.Id = location;
    CurrentGame::UIManager::Instance()->PortalInfoBattleView()->SwapPartyOnTheWay(std::move(party), type,
                                                                                  area ? area->Level->CurrentLevel : 0);
}

void reset(Playthrough&, const Arguments& arguments) {
    const bool trueDeath = !arguments.empty() && arguments[0].Text == "true-death";
    if (!arguments.empty() && !trueDeath)
        throw std::runtime_error("a reset is plain or \"true-death\"");
    requireDirector().Reset(false, false, trueDeath);
}

// As if a long game had reached the stage: the records of the highest stage, which the rumours, the portals and the
// world's unlocks follow; every hero heard of by then recruited, at the levels and the rank that such a game would
// have bought; and copies of every item in the armoury. The recruits are paid for, from balances topped up for the
// while and then put back as they were, so that a script gives what the player is to have.
void grant(Playthrough& game, const Arguments& arguments) {
    constexpr double Plenty = 1e300;
    constexpr int StagesALevel = 2;
    constexpr int StagesARank = 20;
    constexpr int ItemCopies = 5;
    GameManager& director = requireDirector();
    const int stage = static_cast<int>(arguments[0].Number());
    std::vector<double> balances;
    for (const Ref<Stat>& currency : director.Currencies) {
        balances.push_back(currency->Value());
        currency->SetValue(Plenty, true, true);
    }

    GameManager::HighestStageThisLife().SetValue(stage, true, true);
    director.CheckHighestGameStat(AttributeValue::ObjectType_Stage, stage);
    GameManager::MainWorldLevel().SetLevel(stage, true, true);
    game.Play(1);

    for (const Ref<Leveler>& hero : director.Heroes) {
        if (!hero->IsActive && hero->CanLevelUp(director.Currencies, 1)) {
            hero->SubtractCostsForLevel(director.Currencies, 1);
            hero->LevelUp(true);
            game.Play(1);
        }
        if (!hero->IsActive)
            continue;
        if (hero->PrestigeLevelers.size() > 1)
            hero->PrestigeLevelers[1]->SetLevel(std::min(stage / StagesARank, hero->PrestigeLevelers[1]->MaxLevels),
                                                true, true);
        hero->SetLevel(std::max(hero->CurrentLevel, std::min(stage / StagesALevel, hero->MaxLevels)), true, true);
    }
    for (const Ref<Leveler>& item : director.Gear)
        if (item->CurrentLevel < ItemCopies)
            item->SetLevel(ItemCopies, true, true);
    for (std::size_t i = 0; i < balances.size(); ++i)
        director.Currencies[i]->SetValue(balances[i], true, true);
    game.Play(1);
}

/// The hero party as it stands: each member with its battle slot and rank, the items worn and the shards held, less
/// the shards that are to have come in since the party was noted.
std::string describeParty(GameManager& game, double shardsGained = 0) {
    nlohmann::ordered_json party = nlohmann::ordered_json::array();
    for (const Ref<CurrentGame::PartyMember>& member : game.HeroesActive->PartyMembers()) {
        const Leveler& hero = *member->Leveler;
        const int rank = hero.PrestigeLevelers.size() > 1 ? hero.PrestigeLevelers[1]->CurrentLevel : 0;
        party.push_back({{"hero", hero.Id}, {"slot", member->BattleSlot}, {"rank", rank}});
    }
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const Ref<Leveler>& item : game.Gear)
        if (GameSystems::HasValue(item->Attributes, AttributeValue::ObjectType_Equipped))
            items.push_back(item->Id);
    nlohmann::ordered_json report = {{"party", party}, {"items", items}};
    for (const Ref<Stat>& currency : game.Currencies)
        if (currency->Code() == StatCode::ExtraCurrency1)
            report["shards"] = currency->Value() - shardsGained;
    return report.dump();
}

/// What scripts noted under their names, one book for each kind of note.
template <typename Note>
std::map<std::string, Note>& notes() {
    static std::map<std::string, Note> noted;
    return noted;
}

template <typename Note>
const Note& notedAs(const std::string& kind, const std::string& name) {
    const auto noted = notes<Note>().find(name);
    if (noted == notes<Note>().end())
        throw std::runtime_error(Format("no {} was noted as {}", kind, name));
    return noted->second;
}

void noteParty(Playthrough&, const Arguments& arguments) {
    notes<std::string>()[arguments[0].Text] = describeParty(requireDirector());
}

void expectParty(Playthrough&, const Arguments& arguments) {
    const std::string& noted = notedAs<std::string>("party", arguments[0].Text);
    const double shardsGained = arguments.size() > 1 ? arguments[1].Number() : 0;
    const std::string now = describeParty(requireDirector(), shardsGained);
    if (now != noted)
        throw std::runtime_error("the party is " + now + ", not " + noted);
}

/// The main world's stage and every balance, by name.
std::map<std::string, double> describeProgress(GameManager& game) {
    std::map<std::string, double> progress{{"stage", GameManager::MainWorldLevel().CurrentLevel}};
    for (const Ref<Stat>& currency : game.Currencies)
        progress[nameOf(*currency)] = currency->Value();
    return progress;
}

using Progress = std::map<std::string, double>;

void noteProgress(Playthrough&, const Arguments& arguments) {
    notes<Progress>()[arguments[0].Text] = describeProgress(requireDirector());
}

void expectProgress(Playthrough&, const Arguments& arguments) {
    const Progress& noted = notedAs<Progress>("progress", arguments[0].Text);
    const Progress now = describeProgress(requireDirector());
    for (const auto& [name, before] : noted)
        if (now.at(name) < before)
            throw std::runtime_error(Format("{} is {}, less than the {} noted", name, now.at(name), before));
}

// Stands for a device without a connection, or for a backend that refuses one kind of request: the services answer
// with an error until the network is up again or the game restarts.
void network(Playthrough&, const Arguments& arguments) {
    using Services::Request;
    constexpr std::pair<std::string_view, Request> Kinds[] = {
        {"login", Request::Login}, {"load", Request::GetPlayerData}, {"save", Request::UpdatePlayerData}};
    Services::Network& wire = Services::Network::Current();
    if (arguments[0].Text == "up" && arguments.size() == 1)
        return wire.Restore();
    if (arguments[0].Text != "down")
        throw std::runtime_error("the network is \"down\" or \"up\"");
    if (arguments.size() == 1)
        return wire.Fail(Request::Any);
    for (const auto& [name, kind] : Kinds)
        if (arguments[1].Text == name)
            return wire.Fail(kind);
    throw std::runtime_error("only login, load or save requests can be made to fail alone");
}

} // namespace

Commands StateCommands() {
    constexpr auto Amount = Parameter::Kind::Amount;
    constexpr auto Whole = Parameter::Kind::Whole;
    return {
        {"state", {}, "prints the game's state as one line of JSON", state},
        {"give", {{"CURRENCY"}, {"AMOUNT", Amount}}, "adds to a balance, such as Gold or Gems", give},
        {"stage", {{"N", Whole}}, "moves the main world to that stage, for the next battle", stage},
        {"level",
         {{"WORLD"}, {"N", Whole}},
         "moves a dungeon, raid or challenge to that level, for its next battle",
         level},
        {"portal",
         {{"WORLD"}},
         "sends the party through a portal to a world, such as aread_01 or areas_01, as Battle does but with no coins "
         "paid",
         portal},
        {"reset", {{"true-death", Parameter::Kind::Text, true}}, "a renewal, or a true death", reset},
        {"grant",
         {{"STAGE", Whole}},
         "as if a long game had reached that stage: its records, every hero heard of by then recruited, levelled and "
         "ranked, and copies of every item",
         grant},
        {"note-party",
         {{"NAME"}},
         "remembers the hero party, its slots and ranks, the items worn and the shards",
         noteParty},
        {"expect-party",
         {{"NAME"}, {"SHARDS", Amount, true}},
         "the party, its items and the shards are as they were noted under that name, the shards with SHARDS more",
         expectParty},
        {"note-progress", {{"NAME"}}, "remembers the main world's stage and every balance", noteProgress},
        {"expect-progress",
         {{"NAME"}},
         "the main world's stage and every balance are at least what was noted under that name",
         expectProgress},
        {"network",
         {{"down|up"}, {"login|load|save", Parameter::Kind::Text, true}},
         "all requests to the services, or the cloud's of one kind, fail from now on; up, or a restart, ends that",
         network},
    };
}

} // namespace Ravelnor::Playtest
