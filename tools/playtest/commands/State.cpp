#include "engine/scene/Scene.h"
#include "playtest/Command.h"
#include "playtest/Playthrough.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace Ravelnor::Playtest {

namespace {

void state(Playthrough& game, const Arguments&) {
    nlohmann::ordered_json report;
    report["objects"] = Scene::Current().ObjectCount();
    report["warnings"] = game.Warnings().size();
    std::cout << report << "\n";
}

} // namespace

Commands StateCommands() {
    return {{"state", {}, "prints the game's state as one line of JSON", state}};
}

} // namespace Ravelnor::Playtest
