/*
 * Writes a command's usage line from its parameters, and joins the commands of all topics into one
 * list.
 */
#include "playtest/Command.h"

namespace Ravelnor::Playtest {

std::string Command::Usage() const {
    std::string usage(Name);
    for (const Parameter& parameter : Parameters) {
        const std::string name(parameter.Name);
        usage += " " + (parameter.IsOptional ? "[" + name + "]" : name);
    }
    return usage;
}

const Commands& AllCommands() {
    // Built on the first call and kept, so references to its commands stay valid. Commands keep
    // the order of the topics listed here.
    static const Commands all = [] {
        Commands commands;
        for (const Commands& topic : {TimeCommands(), PointerCommands(), ScreenCommands(), StateCommands(),
                                      MonkeyCommands(), CensusCommands(), BotCommands()})
            commands.insert(commands.end(), topic.begin(), topic.end());
        return commands;
    }();
    return all;
}

} // namespace Ravelnor::Playtest
