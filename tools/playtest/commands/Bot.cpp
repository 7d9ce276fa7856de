#include "engine/core/Format.h"
#include "playtest/Command.h"
#include "playtest/Playthrough.h"
#include "playtest/bot/Player.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>

namespace Ravelnor::Playtest {

namespace {

constexpr double DaySeconds = 24 * 3600;

void writeReport(const Diary& diary, const Arguments& arguments, std::size_t at, double realSeconds,
                 const nlohmann::ordered_json& speeds = nlohmann::ordered_json::array()) {
    nlohmann::ordered_json report = diary.Report();
    report["realSeconds"] = realSeconds;
    report["speedByDay"] = speeds; // seconds of play for each second of the bot's own time
    if (arguments.size() <= at) {
        std::cout << report << "\n";
        return;
    }
    std::ofstream file(arguments[at].Text);
    file << report.dump(1) << "\n";
    if (!file)
        throw std::runtime_error("the report could not be written to " + arguments[at].Text);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void bot(Playthrough& game, const Arguments& arguments) {
    const auto start = std::chrono::steady_clock::now();
    Diary diary;
    Player player(game, diary);
    player.Play(arguments[0].Number());
    writeReport(diary, arguments, 1, secondsSince(start));
}

// Each day: so many hours of play in one sitting, and the game closed for the rest.
void botDays(Playthrough& game, const Arguments& arguments) {
    const auto start = std::chrono::steady_clock::now();
    Diary diary;
    Player player(game, diary);
    const int days = static_cast<int>(arguments[0].Number());
    const double sitting = arguments[1].Number() * 3600;
    if (sitting <= 0 || sitting > DaySeconds)
        throw std::runtime_error("a day holds from 0 to 24 hours of play");
    nlohmann::ordered_json speeds = nlohmann::ordered_json::array();
    for (int day = 1; day <= days; ++day) {
        const auto dayStart = std::chrono::steady_clock::now();
        player.Play(sitting, day);
        speeds.push_back(std::round(sitting / secondsSince(dayStart)));
        // A report file is written after every day, so that a long run that is stopped still shows the days it
        // played; a printed report comes once, at the end.
        if (arguments.size() > 2 || day == days)
            writeReport(diary, arguments, 2, secondsSince(start), speeds);
        if (day < days)
            game.Restart(DaySeconds - sitting);
    }
}

} // namespace

Commands BotCommands() {
    constexpr auto Amount = Parameter::Kind::Amount;
    constexpr auto Whole = Parameter::Kind::Whole;
    return {
        {"bot",
         {{"SECONDS", Amount}, {"REPORT.json", Parameter::Kind::Text, true}},
         "plays on as a free player, through the screens, and prints or writes what its play showed of the pacing",
         bot},
        {"bot-days",
         {{"DAYS", Whole}, {"HOURS", Amount}, {"REPORT.json", Parameter::Kind::Text, true}},
         "the same, for so many days of so many hours' play, the game closed in between",
         botDays},
    };
}

} // namespace Ravelnor::Playtest
