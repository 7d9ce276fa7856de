#pragma once

#include "playtest/Script.h"

namespace Ravelnor::Playtest {

class Playthrough;

struct Parameter {
    /// An amount is any number from 0 up. A keyword is the parameter's name itself.
    enum class Kind { Text, Amount, Whole, Keyword };

    std::string_view Name;
    Kind Takes = Kind::Text;
    bool IsOptional = false;
};

/// Something that a script can do. It fails by throwing.
struct Command {
    std::string_view Name;
    std::vector<Parameter> Parameters;
    std::string_view Help;
    void (*Run)(Playthrough&, const Arguments&);

    /// "restart [SECONDS]".
    std::string Usage() const;
};

using Commands = std::vector<Command>;

// Each topic is a file of commands/. A new one is declared here and listed in AllCommands.
Commands TimeCommands();
Commands PointerCommands();
Commands ScreenCommands();
Commands StateCommands();
Commands MonkeyCommands();
Commands CensusCommands();
Commands BotCommands();

const Commands& AllCommands();

} // namespace Ravelnor::Playtest
