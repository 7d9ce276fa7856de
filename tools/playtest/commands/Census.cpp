#include "engine/core/Census.h"
#include "engine/core/Format.h"
#include "playtest/Command.h"
#include "playtest/Playthrough.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <stdexcept>

namespace Ravelnor::Playtest {

namespace {

using Engine::Census;
using Engine::Format;

constexpr double SampleSeconds = 1;
constexpr double MeanPrecision = 10; // a mean is given to a tenth

using Figures = std::vector<std::pair<std::string_view, double>>;

/// The census's figures by the names that scripts and their readers see, in the order they are printed.
Figures figuresOf(const Census& census) {
    const auto bytes = [](std::int64_t count) { return static_cast<double>(count); };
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
        {"heapBytes", bytes(census.HeapBytes)},
        {"residentBytes", bytes(census.ResidentBytes)},
    };
}

/// The census now, or, given a time to play, the mean of each figure over a census every second of it. A battle
/// makes and ends units, routines and tweens all the time, so one moment says little; the mean over a few minutes
/// comes back to the same figures each time the same play is repeated, unless something piles up.
Figures takeCensus(Playthrough& game, const Arguments& arguments, std::size_t secondsArgument) {
    const double seconds = arguments.size() > secondsArgument ? arguments[secondsArgument].Number() : 0;
    Figures mean = figuresOf(Census::Take());
    if (seconds <= 0)
        return mean;
    std::vector<double> sums(mean.size(), 0);
    int samples = 0;
    for (double played = 0; played < seconds; played += SampleSeconds, ++samples) {
        game.Play(std::min(SampleSeconds, seconds - played));
        const Figures now = figuresOf(Census::Take());
        for (std::size_t i = 0; i < now.size(); ++i)
            sums[i] += now[i].second;
    }
    for (std::size_t i = 0; i < mean.size(); ++i)
        if (mean[i].second >= 0) // an unknown figure stays unknown
            mean[i].second = std::round(sums[i] / samples * MeanPrecision) / MeanPrecision;
    return mean;
}

std::map<std::string, Figures>& notedCensuses() {
    static std::map<std::string, Figures> noted;
    return noted;
}

void printCensus(Playthrough& game, const Arguments& arguments) {
    nlohmann::ordered_json report;
    const bool isMean = !arguments.empty();
    for (const auto& [name, figure] : takeCensus(game, arguments, 0))
        report[std::string(name)] =
            isMean ? nlohmann::ordered_json(figure) : nlohmann::ordered_json(std::llround(figure));
    std::cout << report << "\n";
}

void noteCensus(Playthrough& game, const Arguments& arguments) {
    notedCensuses()[arguments[0].Text] = takeCensus(game, arguments, 1);
}

void expectCensus(Playthrough& game, const Arguments& arguments) {
    const auto noted = notedCensuses().find(arguments[0].Text);
    if (noted == notedCensuses().end())
        throw std::runtime_error("no census was noted as " + arguments[0].Text);
    const double allowed = 1 + arguments[1].Number() / 100;
    const Figures& then = noted->second;
    const Figures now = takeCensus(game, arguments, 2);
    std::string grown;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const auto& [name, figure] = now[i];
        const double before = then[i].second;
        if (before >= 0 && figure >= 0 && figure > before * allowed)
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
         {{"SECONDS", Amount, true}},
         "prints as one line of JSON the scene objects, routines, waits, tweens, event subscriptions, handles and "
         "memory that the game holds; over SECONDS of play, the mean of each",
         printCensus},
        {"note-census", {{"NAME"}, {"SECONDS", Amount, true}}, "remembers the census under that name", noteCensus},
        {"expect-census",
         {{"NAME"}, {"PERCENT", Amount}, {"SECONDS", Amount, true}},
         "no figure of the census is more than PERCENT above the one noted under that name",
         expectCensus},
    };
}

} // namespace Ravelnor::Playtest
