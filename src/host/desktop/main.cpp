/*
 * Reads the command line, completes the options and runs the desktop host, turning the outcome
 * into an exit status. Being a function try block, it also turns exceptions into a message: usage
 * mistakes exit with their own status, other failures with EXIT_FAILURE.
 */
#include "engine/core/Format.h"
#include "host/CommandLine.h"
#include "host/desktop/DesktopHost.h"

#include <iostream>
#include <random>

using namespace Ravelnor;
using namespace Ravelnor::Hosts;

int main(int argumentCount, char** arguments) try {
    LaunchOptions options;
    CommandLine commandLine(options, "ravelnor in $XDG_DATA_HOME or ~/.local/share");
    // The first argument is the program's name and is skipped.
    commandLine.Parse({arguments + 1, arguments + argumentCount});
    if (commandLine.WantsHelp) {
        std::cout << "Usage: ravelnor [OPTION...]\nPlays Ravelnor in a window that stands in for a phone.\n\n"
                  << commandLine.Help();
        return EXIT_SUCCESS;
    }
    if (!commandLine.Operands.empty())
        throw UsageError(Format("\"{}\" is not an option", commandLine.Operands.front()));

    // Done after the help has been dealt with, since DefaultFolder throws when it finds no home,
    // and --help should work even then.
    if (options.DataFolder.empty())
        options.DataFolder = FileSettings::DefaultFolder();
    // Replaces the fixed default seed, so that runs differ.
    options.Seed = std::random_device()();
    return DesktopHost(options).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const UsageError& error) {
    std::cerr << "ravelnor: " << error.what() << "\nTry --help.\n";
    return UsageError::ExitStatus;
} catch (const std::exception& error) {
    std::cerr << "ravelnor: " << error.what() << "\n";
    return EXIT_FAILURE;
}
