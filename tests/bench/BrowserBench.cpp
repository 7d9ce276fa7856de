/*
 * Runs a node script against the built browser edition and reports what it measured for two
 * screens. The script's JSON comes through a pipe and is parsed; a failure to start, run or parse
 * gives a value that is not an object, which stops the test before a figure is read.
 */
#include "bench/Figures.h"
#include "bench/LateGame.h"
#include "engine/core/Format.h"
#include "host/FileSettings.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>

namespace Ravelnor::Bench {
namespace {

using Engine::Format;

constexpr int Loads = 5;
// Decimal, so 48,000,000 bytes are reported as 48 MB.
constexpr double Megabyte = 1e6;

/// What figures.mjs measured of the page, mid-battle in the late game, for each screen it was served to.
nlohmann::json measureInChromium() {
    const std::filesystem::path save = LateGame::LateFolder() / Hosts::FileSettings::FileName;
    // The shell sets RESUME_TIME for this one command. The quotes keep a path with blanks in one
    // argument.
    const std::string command = Format("RESUME_TIME={} node '{}' '{}' '{}' {}", LateGame::ResumeTime, BROWSER_FIGURES,
                                       WEB_SITE, save.string(), Loads);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {};
    std::string output;
    // fgets stops at a line's end or after 4095 characters, so the output is joined from pieces.
    // Only standard output comes through the pipe; messages on standard error do not mix with the
    // JSON.
    for (char chunk[4096]; std::fgets(chunk, sizeof chunk, pipe);)
        output += chunk;
    // When the script exits with an error, its output is dropped, whatever it printed.
    if (pclose(pipe) != 0)
        return {};
    // With exceptions off, malformed JSON gives a discarded value, for which is_object is false.
    return nlohmann::json::parse(output, nullptr, false);
}

TEST(BrowserBench, TheLateGameMidBattleInChromium) {
    if (!std::filesystem::exists(std::filesystem::path(WEB_SITE) / "index.html"))
        GTEST_SKIP() << "the browser edition is not built: tools/build web site";
    const nlohmann::json measured = measureInChromium();
    ASSERT_TRUE(measured.is_object()) << "the page could not be measured in Chromium";
    const std::pair<const char*, const char*> screens[] = {{"desktop", "1280x720"}, {"phone", "360x740 x3 touch"}};
    for (const auto& [key, name] : screens) {
        const nlohmann::json& page = measured.at(key);
        // A missing member makes at throw, so a figure that the script left out fails the test
        // instead of reading as 0.
        const auto figure = [&](const char* member) { return page.at(member).get<double>(); };
        Report(Format("browser, late game mid-battle at {}: script time (median of {} loads)", name, Loads),
               figure("script"), 45, "ms a second");
        Report("  main thread busy", figure("busy"), "ms a second");
        // More frames are better, so 60 is a lower limit here; the other budgets in this list are
        // upper ones.
        Report("  frames", figure("fps"), 60, "a second", Budget::Least);
        Report("  quads", figure("quads"), "a frame");
        Report("  their area", figure("screensOfQuads"), 1.5, "screens a frame");
        Report("  clears", figure("clears"), 1, "a frame");
        Report("  live textures", figure("textureBytes") / Megabyte, 48, "MB");
        Report("  the most at once", figure("mostTextureBytes") / Megabyte, 48, "MB");
        Report("  their count", figure("textures"), "");
        Report("  downloaded before the first frame of the battle, gzipped", figure("beforeFirstFrame") / Megabyte, 2.5,
               "MB");
        Report("  downloaded in all, gzipped", figure("downloaded") / Megabyte, 5, "MB");
        Report("  parts of the pack that had not come two minutes on", figure("partsMissing"), 0, "");
        Report("  in a hidden tab: script time", figure("hiddenScript"), 0, "ms a second");
        Report("  in a hidden tab: frames", figure("hiddenFps"), 0, "a second");
    }
}

} // namespace
} // namespace Ravelnor::Bench
