/*
 * Turns the words of a command line into launch options through a table of options, each with a
 * callback that checks a value and stores it in the caller's LaunchOptions. Parse looks up each
 * option with find and hands its value to the callback; Help prints the same table, so an option
 * added to Options is both read and documented. Mistakes leave as UsageError, which may happen
 * after earlier options have already been stored.
 */
#include "host/CommandLine.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace Ravelnor::Hosts {

namespace {

constexpr int ShortestSide = 200;
constexpr int LongestSide = 4096;

constexpr std::pair<std::string_view, Edition> Editions[] = {
    {"android", Edition::Android}, {"ios", Edition::Ios}, {"browser", Edition::Browser}};

bool takeEdition(std::string_view text, Edition& edition) {
    for (const auto& [name, value] : Editions) {
        if (name == text) {
            edition = value;
            return true;
        }
    }
    return false;
}

// Both ends are included: 200 and 4096 pass, 199 and 4097 do not. The range is checked on the
// parsed number before the cast to int, and a refused text leaves `side` as it was.
bool takeSide(std::string_view text, int& side) {
    const auto number = ParseInteger(text);
    if (!number || *number < ShortestSide || *number > LongestSide)
        return false;
    side = static_cast<int>(*number);
    return true;
}

// "800x600" splits into two sides; "800" gives one and "800x600x2" three, so both are refused.
// When only the second side is bad, Width has already been written, and Parse then throws.
bool takeScreen(std::string_view text, Screen& screen) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    return sides.size() == 2 && takeSide(sides[0], screen.Width) && takeSide(sides[1], screen.Height);
}

} // namespace

CommandLine::CommandLine(LaunchOptions& launch, std::string_view defaultDataFolder)
    : dataFolderHelp(Format("where progress is kept (default: {})", defaultDataFolder)) {
    // The callbacks refer to `launch` itself, so it must live as long as they may be called. The
    // folder options store the text first and then refuse it if it is empty.
    Options = {
        {"--edition", "android|ios|browser", "the device to stand in for (default: android)",
         [&](std::string_view text) { return takeEdition(text, launch.RunsAs); }},
        {"--screen", "WxH",
         "its screen, each side from 200 to 4096 pixels; a window takes the shape (default: 1080x1920)",
         [&](std::string_view text) { return takeScreen(text, launch.Display); }},
        {"--data-dir", "DIR", dataFolderHelp,
         [&](std::string_view text) { return !(launch.DataFolder = text).empty(); }},
        {"--cloud-dir", "DIR", "the folder that stands in for the cloud; share one to play on two \"devices\"",
         [&](std::string_view text) { return !(launch.CloudFolder = text).empty(); }},
    };
}

// Asking for help only sets a flag. The words after it are still read, and a mistake among them
// still throws.
void CommandLine::Parse(std::span<const char* const> words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--help" || word == "-h") {
            WantsHelp = true;
        } else if (word == "-" || !word.starts_with('-')) {
            Operands.emplace_back(word);
        } else {
            // Only the first '=' divides the word, so a value may contain more of them. Without
            // one, `equals` is npos and substr yields the whole word as the name.
            const std::size_t equals = word.find('=');
            const Option& option = find(word.substr(0, equals));
            // The increment steps onto the value, so the loop does not read it again as an option.
            // A next word that starts with "--" counts as a forgotten value; "--data-dir=--odd"
            // still passes such a text.
            if (equals == word.npos && (++i == words.size() || std::string_view(words[i]).starts_with("--")))
                throw UsageError(Format("{} needs a value: {}", option.Name, option.Value));
            const std::string_view value = equals == word.npos ? words[i] : word.substr(equals + 1);
            if (!option.Take(value))
                throw UsageError(
                    Format("{} cannot be \"{}\". It takes {}: {}", option.Name, value, option.Value, option.Help));
        }
    }
}

std::string CommandLine::Help() const {
    constexpr std::string_view Line = "  {:<31} {}\n";
    std::string text;
    for (const Option& option : Options)
        text += Format(Line, Format("{} {}", option.Name, option.Value), option.Help);
    // Help takes no value and is handled by Parse itself, so it is not in the table and gets its
    // line here.
    return text + Format(Line, "--help", "show this text");
}

// The reference points into Options, so it holds only while that vector is not changed.
const CommandLine::Option& CommandLine::find(std::string_view name) const {
    for (const Option& option : Options)
        if (option.Name == name)
            return option;
    throw UsageError(Format("there is no option {}", name));
}

} // namespace Ravelnor::Hosts
