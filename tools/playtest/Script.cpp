/*
 * Turns the text of a script into a flat list of steps, each tied to its command and checked
 * arguments. Each line is cut into words; "repeat" and "end" are dealt with here, and any other
 * first word is looked up among the commands. Repeats are spelled out as their "end" is read, with
 * a stack of open blocks for nesting, so whoever plays the steps needs no notion of loops. The
 * helpers throw a UsageError without a place, and ReadScript adds the name and line.
 */
#include "playtest/Script.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "host/CommandLine.h"
#include "playtest/Command.h"

namespace Ravelnor::Playtest {

using Hosts::UsageError;

namespace {

bool isSpace(char letter) {
    return letter == ' ' || letter == '\t';
}

/// Takes the word at the start of the text off it.
Word takeWord(std::string_view& text) {
    // The text must not be empty, which the loop in wordsOf sees to.
    Word word{.IsQuoted = text.front() == '"'};
    std::size_t i = word.IsQuoted;
    for (; i < text.size() && !(word.IsQuoted ? text[i] == '"' : isSpace(text[i])); ++i) {
        if (text[i] == '\\' && i + 1 < text.size())
            ++i;
        word.Text += text[i];
    }
    // Reaching the end here means that no closing quote was found. Otherwise the increment steps
    // over that quote, so that the rest starts behind it.
    if (word.IsQuoted && i++ == text.size())
        throw UsageError("a quote is not closed");
    text = Trim(text.substr(i));
    return word;
}

Arguments wordsOf(std::string_view line) {
    Arguments words;
    // A "#" starts a comment only where a word could begin; inside a word, as in a#b, it is an
    // ordinary letter.
    while (!line.empty() && line.front() != '#')
        words.push_back(takeWord(line));
    return words;
}

bool fits(const Word& word, const Parameter& parameter) {
    switch (parameter.Takes) {
    // The -1 makes a text that is no number fail in the same way as a negative one. Zero fits.
    case Parameter::Kind::Amount: return ParseNumber(word.Text).value_or(-1) >= 0;
    case Parameter::Kind::Whole: return ParseInteger(word.Text).value_or(-1) >= 0;
    case Parameter::Kind::Keyword: return !word.IsQuoted && word.Text == parameter.Name;
    case Parameter::Kind::Text: break;
    }
    return !word.Text.empty();
}

bool fit(const Arguments& arguments, const std::vector<Parameter>& parameters) {
    // A missing argument is accepted only for an optional parameter; surplus ones are caught by
    // the comparison of sizes at the end.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (i < arguments.size() ? !fits(arguments[i], parameters[i]) : !parameters[i].IsOptional)
            return false;
    return arguments.size() <= parameters.size();
}

// Steps keep the address of the command returned here, so the list behind AllCommands has to
// outlive them.
const Command& commandFor(const Word& name, const Arguments& arguments) {
    for (const Command& command : AllCommands()) {
        if (command.Name != name.Text)
            continue;
        if (!fit(arguments, command.Parameters))
            throw UsageError(Format("write it as: {}", command.Usage()));
        return command;
    }
    throw UsageError(Format("there is no command \"{}\"", name.Text));
}

/// A script is spelled out whole before it is played, so a repeat that would make it longer than this is refused.
constexpr std::size_t MostSteps = 1'000'000;

/// A "repeat" whose "end" is still to come.
struct OpenRepeat {
    int Line = 0;
    std::size_t FirstStep = 0;
    std::int64_t Times = 0;
};

bool isWord(const Arguments& words, std::string_view text) {
    return !words.front().IsQuoted && words.front().Text == text;
}

void openRepeat(std::vector<OpenRepeat>& open, int line, std::size_t firstStep, const Arguments& arguments) {
    const std::optional<long long> times = arguments.size() == 1 ? ParseInteger(arguments[0].Text) : std::nullopt;
    if (!times || *times < 0)
        throw UsageError("write it as: repeat TIMES");
    open.push_back({line, firstStep, *times});
}

/// Plays the steps since the innermost open "repeat" as often as it says.
void closeRepeat(std::vector<OpenRepeat>& open, std::vector<Step>& steps, const Arguments& arguments) {
    if (!arguments.empty())
        throw UsageError("write it as: end");
    if (open.empty())
        throw UsageError("this \"end\" closes no \"repeat\"");
    const OpenRepeat block = open.back();
    open.pop_back();
    // Copied out before the steps are cut back. With FirstStep 4, two steps in the block and three
    // times, the list shrinks from 6 to 4 and grows to 10. Inner blocks are already spelled out by
    // now, and zero times drops the block.
    const std::vector<Step> once(steps.begin() + static_cast<std::ptrdiff_t>(block.FirstStep), steps.end());
    // Dividing avoids a product that could overflow: after 10 steps, a block of 3 may be played
    // 333330 times. An empty block is let through before it could divide by zero.
    if (!once.empty() && static_cast<std::size_t>(block.Times) > (MostSteps - block.FirstStep) / once.size())
        throw UsageError(Format("a script may play at most {} lines in all", MostSteps));
    steps.resize(block.FirstStep);
    for (std::int64_t i = 0; i < block.Times; ++i)
        steps.insert(steps.end(), once.begin(), once.end());
}

} // namespace

double Word::Number() const {
    return ParseNumber(Text).value();
}

std::vector<Step> ReadScript(std::string_view name, std::string_view text) {
    std::vector<Step> steps;
    std::vector<OpenRepeat> open;
    int lineNumber = 0;
    for (std::string_view line : Split(text, '\n')) {
        ++lineNumber;
        line = Trim(line);
        try {
            const Arguments words = wordsOf(line);
            if (words.empty())
                continue;
            const Arguments arguments(words.begin() + 1, words.end());
            // Only unquoted words open or close a block; a quoted "repeat" is looked up as a
            // command.
            if (isWord(words, "repeat"))
                openRepeat(open, lineNumber, steps.size(), arguments);
            else if (isWord(words, "end"))
                closeRepeat(open, steps, arguments);
            else
                steps.push_back({lineNumber, std::string(line), &commandFor(words.front(), arguments), arguments});
        } catch (const UsageError& error) {
            throw UsageError(Format("{}:{}: {}", name, lineNumber, error.what()));
        }
    }
    // Outside the try block, because the line to name is that of the innermost open repeat and not
    // the last one read.
    if (!open.empty())
        throw UsageError(Format("{}:{}: this \"repeat\" has no \"end\"", name, open.back().Line));
    return steps;
}

} // namespace Ravelnor::Playtest
