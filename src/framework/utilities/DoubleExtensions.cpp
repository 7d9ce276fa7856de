/*
 * Turns numbers into short display text: amounts with a suffix or a word, percentages and
 * countdowns. An amount goes through splitIntoTier, which finds its power of a thousand and the
 * rounded number to put in front, and the tier is then named by suffixOf, wordOf or the float
 * table. Percentages are worked out by percentOf first and then take the path of amounts. The
 * double and float forms share the templates but differ in their suffixes and in what they give
 * when no tier fits.
 */
#include "framework/utilities/DoubleExtensions.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "framework/utilities/NumberText.h"
#include "framework/utilities/Rounding.h"

#include <algorithm>
#include <cmath>

namespace Ravelnor::Utilities {
namespace {

constexpr double Largest = std::numeric_limits<double>::max();
// Tier 102 begins at 1e306, the last power of a thousand that a double can hold, since 1e309 is
// beyond its range.
constexpr int LastTier = 102;
constexpr int Letters = 26;

constexpr std::string_view FirstSuffixes[] = {"", "K", "M", "B", "T"};
constexpr std::string_view FloatSuffixes[] = {"", "K", "M", "B", "T", "QU", "QN", "SE", "SP", "aa", "bb"};

// From the eleventh on, the words are put together from units and tens.
constexpr std::string_view FirstWords[] = {"",           "thousand",    "million",     "billion",
                                           "trillion",   "quadrillion", "quintillion", "sextillion",
                                           "septillion", "octillion",   "nonillion"};
constexpr std::string_view WordUnits[] = {"", "un", "duo", "tre", "quattuor", "quin", "sex", "septen", "octo", "novem"};
constexpr std::string_view WordTens[] = {
    "", "decillion", "vigintillion", "trigintillion", "quadragintillion", "quinquagintillion"};
// Tier 54 is 1e162, "trequinquagintillion". WordTens reaches as far as tier 60; a higher limit
// needs more entries there.
constexpr int LastWordTier = 54;

/// Where each tier begins, and where the last ends. They are read from text, because products and pow() miss the
/// nearest double, which would put 1e90 in the tier below.
const std::vector<double>& tierStarts() {
    // Built once, on first use. It holds LastTier + 2 entries, so the start of the next tier can
    // be read even for the last one.
    static const std::vector<double> starts = [] {
        std::vector<double> powers;
        for (int tier = 0; tier <= LastTier; ++tier)
            powers.push_back(Engine::ParseNumber(Engine::Format("1e{}", 3 * tier)).value());
        powers.push_back(Largest);
        return powers;
    }();
    return starts;
}

template <class Number>
Number withDecimals(Number value, bool highPrecision) {
    // By default the number keeps about three digits: two decimals below 10, one below 100, none
    // from there on. High precision keeps two decimals below 100 and one above.
    const int decimals = highPrecision ? (value >= 100 ? 1 : 2) : value >= 100 ? 0 : value >= 10 ? 1 : 2;
    return static_cast<Number>(RoundToDecimals(value, decimals));
}

struct Tiered {
    std::string Number;
    int Tier;
};

/// Nothing for an amount that is in none of the tiers from 0 (below a thousand) to the last given.
template <class Number>
std::optional<Tiered> splitIntoTier(Number value, int lastTier, bool highPrecision = false) {
    const auto start = [](int tier) { return static_cast<Number>(tierStarts()[static_cast<std::size_t>(tier)]); };
    // 1500 is not below 1e3 but is below 1e6, so it becomes 1.5 in tier 1. High precision counts
    // in tier 0 alone. Negative amounts and NaN fail the first test and get no tier.
    for (int tier = 0; value >= 0 && tier <= lastTier; ++tier)
        if (value < start(tier + 1))
            return Tiered{NumberText(withDecimals(value / start(tier), highPrecision && tier == 0)), tier};
    return std::nullopt;
}

/// After the first four come "aa" to "zz", then "a1" to "z1", "a2" and so on.
std::string suffixOf(int tier) {
    // Tier 5, which is 1e15, gives 0 and so "aa"; tier 30 gives 25, "zz"; tier 31 gives 26, "a1".
    // The last tier, 102, gives 97, which is 3 * 26 + 19 and so "t3": the number after the letter
    // stays a single digit.
    const int lettered = tier - Engine::ToInt(std::size(FirstSuffixes));
    if (lettered < 0)
        return std::string(FirstSuffixes[tier]);
    const char letter = static_cast<char>('a' + lettered % Letters);
    return {letter, lettered < Letters ? letter : static_cast<char>('0' + lettered / Letters)};
}

std::string wordOf(int tier) {
    if (tier < Engine::ToInt(std::size(FirstWords)))
        return std::string(FirstWords[tier]);
    // Tier 11 has unit 0 and ten 1, "decillion"; tier 12 has unit 1, "undecillion"; tier 21 is
    // back at unit 0 with ten 2, "vigintillion".
    return std::string(WordUnits[(tier - 1) % 10]).append(WordTens[(tier - 1) / 10]);
}

template <class Number>
Number percentOf(Number multiplier, PercentageShowType showType, bool highPrecision) {
    // From 1 upwards the part above 1 counts, whatever the show type: 1.25 gives 25. Below 1 the
    // type decides: 0.8 gives 1 / 0.8 - 1, so 25, as an Increase, 20 as a Decrease, and 80
    // otherwise. A multiplier of 0 stays 0, which also keeps it out of the division.
    Number part = multiplier;
    if (multiplier >= 1)
        part = multiplier - 1;
    else if (multiplier != 0 && showType == PercentageShowType::Increase)
        part = 1 / multiplier - 1;
    else if (multiplier != 0 && showType == PercentageShowType::Decrease)
        part = 1 - multiplier;
    return withDecimals(part * 100, highPrecision);
}

template <class Whole, class Number>
std::string countdownText(Number rest) {
    // Largest first, because each step leaves only its remainder to the smaller units. 90061
    // seconds give 1d, 1h, 1m and 1s; a unit that is not reached is left out, so 86405 gives 1d
    // and 5s.
    constexpr std::pair<Number, char> units[] = {{86400, 'd'}, {3600, 'h'}, {60, 'm'}};
    std::string text;
    for (const auto& [seconds, letter] : units) {
        if (rest >= seconds) {
            text += Engine::Format("{}{} ", Engine::SaturatingCast<Whole>(rest / seconds), letter);
            rest = std::fmod(rest, seconds);
        }
    }
    return rest > 0 ? text + Engine::Format("{}s", Engine::ToInt(rest)) : text;
}

} // namespace

std::string DoubleExtensions::ToStringShort(double value, bool highPrecision) {
    // No tier holds infinity or the largest double itself, so both come out as "max".
    const auto tiered = splitIntoTier(value, LastTier, highPrecision);
    return tiered ? tiered->Number + suffixOf(tiered->Tier) : "max";
}

std::string DoubleExtensions::ToStringPercent(double value, PercentageShowType percentageShowType) {
    // Large percentages take a tier suffix too: a multiplier of 16 is 1500 percent and shows as
    // 1.5 with K and the percent sign.
    return ToStringShort(percentOf(value, percentageShowType, false)) + "%";
}

std::string DoubleExtensions::ToStringPercentHighPrecision(double value, PercentageShowType percentageShowType) {
    return ToStringShort(percentOf(value, percentageShowType, true), true) + "%";
}

std::string DoubleExtensions::ToStringCountdown(double value) {
    return countdownText<int>(value);
}

std::string DoubleExtensions::ToStringWord(double value, bool includeNumber) {
    const auto tiered = splitIntoTier(value, LastWordTier);
    const std::string word = tiered ? wordOf(tiered->Tier) : "frigginhugeillion";
    // An amount in no word tier, such as 1e165, gets the fallback word, with "inf" in place of its
    // number.
    return includeNumber ? (tiered ? tiered->Number : "inf") + " " + word : word;
}

int DoubleExtensions::CountZeros(double value) {
    int count = 0;
    // Counts the digits after the first: 1000 gives 3, 999 gives 2, and anything below 10 gives 0.
    // The cap is needed for infinity, which stays infinite when divided and would never end the
    // loop.
    for (value = std::min(value, Largest); value >= 10; value /= 10)
        ++count;
    return count;
}

std::string FloatExtensions::ToStringShort(float value) {
    // The float table ends with tier 10, so from 1e33 on the amount is written out by GroupedText
    // instead.
    const auto tiered = splitIntoTier(value, Engine::ToInt(std::size(FloatSuffixes)) - 1);
    return tiered ? tiered->Number + std::string(FloatSuffixes[tiered->Tier]) : GroupedText(value);
}

std::string FloatExtensions::ToStringPercent(float value, PercentageShowType percentageShowType) {
    return ToStringShort(percentOf(value, percentageShowType, false)) + "%";
}

std::string FloatExtensions::ToStringCountdown(float value) {
    return countdownText<std::int64_t>(value);
}

} // namespace Ravelnor::Utilities
