#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Ravelnor::Playtest {

struct Command;

/// One word of a script. Quotes tell a text that the player sees from the name of an object.
struct Word {
    std::string Text;
    bool IsQuoted = false;

    /// Only for a word that its command declares as a number.
    double Number() const;
};

using Arguments = std::vector<Word>;

/// A line of a script, known to be a command with fitting arguments.
struct Step {
    int Line = 0;
    std::string Source;
    const Command* Does = nullptr;
    Arguments With;
};

/// Reads a whole script before anything is played: one command a line, "#" for comments, and a backslash before a
/// quote or a space that belongs to a word. The lines between "repeat TIMES" and "end" are played that many times
/// over, and such blocks may nest. Throws UsageError, which names the script and the line.
std::vector<Step> ReadScript(std::string_view name, std::string_view text);

} // namespace Ravelnor::Playtest
