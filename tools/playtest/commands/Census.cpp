#include "engine/core/Census.h"
#include "engine/core/Format.h"
#include "playtest/Command.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <map>
#include <stdexcept>

namespace Ravelnor::Playtest {

namespace {

using Engine::Census;
using Engine::Format;

/// The census's figures by the names that scripts and their readers see, in the order they are printed.
std::vector<std::pair<std::string_view, std::int64_t>> figuresOf(const Census& census) {
    return {
        {"objects", census.ActiveObjects + census.InactiveObjects},
        {"activeObjects", census.ActiveObjects},
        {"inactiveObjects", census.InactiveObjects},
        {"routines", census.Routines},
        {"waits", census.Waits},
        {"tweens", census.Tweens},
        {"subscriptions", census.Subscriptions},
        {"heldSubscriptions", census.HeldSubscriptions},
        {"handles", census.Handles},
        {"heapBytes", census.HeapBytes},
        {"residentBytes", census.ResidentBytes},
    };
}

std::map<std::string, Census>& notedCensuses() {
    static std::map<std::string, Census> noted;
    return noted;
}

void printCensus(Playthrough&, const Arguments&) {
    nlohmann::ordered_json report;
    for (const auto& [name, figure] : figuresOf(Census::Take()))
        report[std::string(name)] = figure;
    std::cout << report << "\n";
}

void noteCensus(Playthrough&, const Arguments& arguments) {
    notedCensuses()[arguments[0].Text] = Census::Take();
}

void expectCensus(Playthrough&, const Arguments& arguments) {
    const auto noted = notedCensuses().find(arguments[0].Text);
    if (noted == notedCensuses().end())
        throw std::runtime_error("no census was noted as " + arguments[0].Text);
    const double allowed = 1 + arguments[1].Number() / 100;
    const auto then = figuresOf(noted->second);
    const auto now = figuresOf(Census::Take());
    std::string grown;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const auto& [name, figure] = now[i];
        const std::int64_t before = then[i].second;
        if (before >= 0 && figure >= 0 && static_cast<double>(figure) > static_cast<double>(before) * allowed)
            grown += Format("{}{} {}, from {}", grown.empty() ? "" : "; ", name, figure, before);
    }
    if (!grown.empty())
        throw std::runtime_error(Format("more than {}% more than at {}: {}", arguments[1].Text, noted->first, grown));
}

} // namespace

Commands CensusCommands() {
    constexpr auto Amount = Parameter::Kind::Amount;
    return {
        {"census",
         {},
         "prints as one line of JSON the scene objects, routines, waits, tweens, event subscriptions, handles and "
         "memory that the game holds",
         printCensus},
        {"note-census", {{"NAME"}}, "remembers the census under that name", noteCensus},
        {"expect-census",
         {{"NAME"}, {"PERCENT", Amount}},
         "no figure of the census is more than PERCENT above the one noted under that name",
         expectCensus},
    };
}

} // namespace Ravelnor::Playtest
