#pragma once

#include "host/LaunchOptions.h"

#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

namespace Ravelnor::Hosts {

/// A mistake in how a program was called.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    static constexpr int ExitStatus = 2;
};

/// Reads the options of a program that runs the game, and writes its help. Every option takes a value, as
/// "--name value" or "--name=value".
class CommandLine {
public:
    struct Option {
        std::string_view Name;
        std::string_view Value; ///< what the help calls the value
        std::string_view Help;
        std::function<bool(std::string_view)> Take; ///< false for a value that will not do
    };

    /// Starts with the options that all such programs have, which fill in `launch`.
    CommandLine(LaunchOptions& launch, std::string_view defaultDataFolder);

    std::vector<Option> Options;
    std::vector<std::string> Operands;
    bool WantsHelp = false;

    /// Reads the words after the program's name. Throws UsageError.
    void Parse(std::span<const char* const> words);

    /// One line for each option.
    std::string Help() const;

private:
    const Option& find(std::string_view name) const;

    std::string dataFolderHelp;
};

} // namespace Ravelnor::Hosts
