/*
 * Checks number formatting against tables of amounts and expected texts, mostly at the edges:
 * zero, negative, rounding up to the next unit, infinity and NaN. Where a float version exists it
 * is often run on the same table, but its short amounts follow rules of their own and have a
 * separate one.
 */
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/NumberText.h"

#include <gtest/gtest.h>

namespace Ravelnor::Utilities {
namespace {

using namespace DoubleExtensions;
using Cases = std::initializer_list<std::pair<double, const char*>>;

constexpr double Largest = std::numeric_limits<double>::max();
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(Formatting, ShortAmounts) {
    // The unit is chosen before rounding, so 999,500 becomes 1000K and not 1M. From 1e15 the
    // suffixes run from aa to zz in steps of 1000, then from a1 to z1, a2 to z2 and so on: 1e305
    // is 100 times 1e303, 18 steps after a3 at 1e249, hence 100s3.
    for (const auto& [amount, text] :
         Cases{{0, "0"},           {0.004, "0"},      {0.125, "0.12"},   {9.999, "10"},    {12.75, "12.7"},
               {100.5, "100"},     {101.5, "102"},    {999.5, "1000"},   {1234, "1.23K"},  {99'999, "100K"},
               {999'500, "1000K"}, {1e6, "1M"},       {1.5e15, "1.5aa"}, {1e90, "1zz"},    {1e93, "1a1"},
               {1e168, "1z1"},     {1e171, "1a2"},    {1e249, "1a3"},    {1e305, "100s3"}, {1.7e308, "170t3"},
               {Largest, "max"},   {Infinity, "max"}, {-1, "max"},       {NaN, "max"}})
        EXPECT_EQ(ToStringShort(amount), text);
    EXPECT_EQ(ToStringShort(999.4, true), "999.4");
    EXPECT_EQ(ToStringShort(12'250, true), "12.2K");

    // The float version differs: letter pairs begin at 1e27, so 5e32 is 500 times 1e30 or 500bb.
    // Negative amounts are written out in groups, and NaN is named instead of giving max.
    for (const auto& [amount, text] :
         Cases{{0.1, "0.1"}, {1.5e15, "1.5QU"}, {2e27, "2aa"}, {5e32, "500bb"}, {-1234.5, "-1,235"}, {NaN, "NaN"}})
        EXPECT_EQ(FloatExtensions::ToStringShort(static_cast<float>(amount)), text);
}

TEST(Formatting, Percentages) {
    using enum PercentageShowType;
    // A multiplier below 1 is inverted first, so 0.8 counts as 1 / 0.8 = 1.25 and gives 25% like
    // 1.25 itself. Zero is caught before that division. 26 gives 2500%, shortened to 2.5K%.
    for (const auto& [multiplier, text] :
         Cases{{0, "0%"}, {1, "0%"}, {0.99999, "0%"}, {1.25, "25%"}, {0.8, "25%"}, {26, "2.5K%"}}) {
        EXPECT_EQ(ToStringPercent(multiplier, Increase), text);
        EXPECT_EQ(FloatExtensions::ToStringPercent(static_cast<float>(multiplier), Increase), text);
    }
    EXPECT_EQ(ToStringPercent(0.8, Decrease), "20%");
    EXPECT_EQ(ToStringPercent(0, Decrease), "0%");
    EXPECT_EQ(ToStringPercent(0.8, Actual), "80%");
    EXPECT_EQ(ToStringPercentHighPrecision(1.2345, Increase), "23.45%");
}

TEST(Formatting, Countdowns) {
    // 90061 is 86400 + 3600 + 60 + 1. Units that are zero are left out, but the space after the
    // one before stays, as in "1h ". Half a second left over still prints, cut down to 0s.
    for (const auto& [seconds, text] :
         Cases{{90061, "1d 1h 1m 1s"}, {3600, "1h "}, {3600.5, "1h 0s"}, {59.9, "59s"}, {0, ""}, {-5, ""}, {NaN, ""}}) {
        EXPECT_EQ(ToStringCountdown(seconds), text);
        EXPECT_EQ(FloatExtensions::ToStringCountdown(static_cast<float>(seconds)), text);
    }
    // The number of days stops at the largest 32-bit signed integer.
    EXPECT_EQ(ToStringCountdown(Infinity), "2147483647d ");
}

TEST(Formatting, WordsZerosAndPrices) {
    for (const auto& [amount, text] : Cases{{5, "5 "},
                                            {1500, "1.5 thousand"},
                                            {1e30, "1 nonillion"},
                                            {1e33, "1 decillion"},
                                            {1e60, "1 novemdecillion"},
                                            {1e63, "1 vigintillion"},
                                            {1e162, "1 trequinquagintillion"},
                                            {1e165, "inf frigginhugeillion"}})
        EXPECT_EQ(ToStringWord(amount, true), text);
    EXPECT_EQ(ToStringWord(2e6, false), "million");

    // Counts the power of ten below the number, not the zeros in its digits: 999 lies between 100
    // and 1000, which gives 2.
    EXPECT_EQ(CountZeros(999), 2);
    EXPECT_EQ(CountZeros(NaN), 0);
    EXPECT_EQ(CountZeros(Infinity), 308);

    for (const auto& [price, text] : Cases{{4.99, "4.99"}, {5, "5"}, {0.99, ".99"}})
        EXPECT_EQ(PriceText(price), text);

    for (const auto& [amount, text] :
         Cases{{0, "0"}, {999, "999"}, {1000, "1,000"}, {-1234567, "-1,234,567"}, {123456.6, "123,457"}, {NaN, "NaN"}})
        EXPECT_EQ(GroupedText(amount), text) << amount;
}

} // namespace
} // namespace Ravelnor::Utilities
