// Plays the real game by a script, on a simulated clock. "playtest --help" lists the options and the commands.

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "host/CommandLine.h"
#include "host/TemporaryFolder.h"
#include "playtest/Command.h"
#include "playtest/OnScreen.h"
#include "playtest/Playthrough.h"

#include <fstream>
#include <iostream>
#include <iterator>

using namespace Ravelnor;
using namespace Ravelnor::Hosts;
using namespace Ravelnor::Playtest;

namespace {

// The handlers hold options and startTime by reference, so both must live until the command line
// has been parsed. Each handler stores its value and returns whether the text was acceptable.
void addOptions(CommandLine& commandLine, LaunchOptions& options, DateTime& startTime) {
    commandLine.Options.push_back({"--seed", "N", "of the random source (default: 1)", [&](std::string_view text) {
                                       // Text that is no integer becomes -1, so it is turned down
                                       // by the same test as a negative number; 0 is a valid seed.
                                       const long long seed = ParseInteger(text).value_or(-1);
                                       options.Seed = static_cast<std::uint64_t>(seed);
                                       return seed >= 0;
                                   }});
    commandLine.Options.push_back(
        {"--clock", "TIME", "when the game starts (default: 2026-03-03T10:00:00Z)", [&](std::string_view text) {
             // Text that can't be parsed leaves an unset time, which the next line reports as a
             // failure.
             startTime = DateTime::Parse(text).value_or(DateTime{});
             return startTime.IsSet();
         }});
}

void printHelp(const CommandLine& commandLine) {
    std::cout << "Usage: playtest [OPTION...] SCRIPT\n"
                 "Starts the game on a simulated clock and runs the script from the first frame of the game scene.\n"
                 "\"-\" reads it from standard input. Exits with 0 when all held, 1 when not, 2 for a bad script or "
                 "option.\n\n"
              << commandLine.Help() << "\nCommands, one a line (write a space in a NAME as \"\\ \"):\n";
    // Usages are padded to 31 columns to line up the help; a longer one pushes its own help to the
    // right.
    for (const Command& command : AllCommands())
        std::cout << Format("  {:<31} {}\n", command.Usage(), command.Help);
    std::cout << "\nThe lines between \"repeat TIMES\" and \"end\" are played that many times over.\n";
}

// The handler covers the whole function, because the iterators read straight from the stream's
// buffer and an error there can come out as an exception. It is turned into a UsageError, so an
// unreadable script counts as a bad script and not as a failed run.
std::string textOf(const std::string& script) try {
    if (script == "-")
        return {std::istreambuf_iterator<char>(std::cin), {}};
    // A script may come from a pipe, as with bash's <(...), which the game's own reading of files refuses.
    if (std::ifstream file(script, std::ios::binary); file)
        return {std::istreambuf_iterator<char>(file), {}};
    throw UsageError(Format("there is no script {}", script));
} catch (const std::system_error& error) {
    throw UsageError(error.what());
}

bool play(Playthrough& game, const std::string& script, const std::vector<Step>& steps) {
    std::string doing = "starting the game";
    try {
        game.Start();
        for (const Step& step : steps) {
            doing = Format("{}:{}: {}", script, step.Line, step.Source);
            step.Does->Run(game, step.With);
            // Asked after every step, so that a failure is blamed on the step just run and not on
            // a later one.
            game.ThrowFailures();
        }
        doing = "closing the game";
        game.Close();
        return true;
    } catch (const std::exception& error) {
        std::cerr << doing << ": " << error.what() << "\n";
        // A failure while starting or closing may leave no running game whose screen could be
        // listed.
        if (game.IsRunning())
            std::cerr << "On screen:\n" << OnScreen::Listing();
        return false;
    }
}

} // namespace

// UsageError is caught ahead of the general handler, so that it keeps its own exit status. A step
// that fails doesn't get here: play reports it and returns false.
int main(int argumentCount, char** arguments) try {
    LaunchOptions options;
    // The default start, which stands unless --clock replaces it during parsing.
    DateTime startTime = SimulatedClock().Now;
    CommandLine commandLine(options, "a fresh temporary folder");
    addOptions(commandLine, options, startTime);
    commandLine.Parse({arguments + 1, arguments + argumentCount});
    if (commandLine.WantsHelp) {
        printHelp(commandLine);
        return EXIT_SUCCESS;
    }
    if (commandLine.Operands.size() != 1)
        throw UsageError("give one script, or \"-\" to read it from standard input");

    const std::string& script = commandLine.Operands.front();
    // The whole script is read before the game is made, so a bad script ends the run before any
    // step is played.
    const std::vector<Step> steps = ReadScript(script, textOf(script));
    // Declared before the game, and so destroyed after it: the folder must outlast the Playthrough
    // that works in it. It stays empty when the options already name a data folder.
    std::optional<TemporaryFolder> temporary;
    if (options.DataFolder.empty())
        options.DataFolder = temporary.emplace().Path;
    Playthrough game(options, startTime);
    return play(game, script, steps) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const UsageError& error) {
    std::cerr << "playtest: " << error.what() << "\nTry --help.\n";
    return UsageError::ExitStatus;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << "\n";
    return EXIT_FAILURE;
}
