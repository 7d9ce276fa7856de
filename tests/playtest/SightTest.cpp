#include "playtest/bot/Sight.h"

#include <gtest/gtest.h>

namespace Ravelnor::Playtest {
namespace {

// The bot reads prices as the game writes them; a misread makes it buy the dearest thing or nothing at all.
TEST(ReadAmountTest, ReadsWhatTheGameWrites) {
    const std::pair<std::string_view, std::optional<double>> cases[] = {
        {"7", 7},           {"1,500", 1500},        {"1.79K", 1790},       {"2.5M", 2.5e6},        {"12B", 12e9},
        {"3T", 3e12},       {"4aa", 4e15},          {"4bb", 4e18},         {"1a1", 1e93},          {" 250 ", 250},
        {"", std::nullopt}, {"Free", std::nullopt}, {"Max", std::nullopt}, {"5xyz", std::nullopt}, {"+1", std::nullopt},
    };
    for (const auto& [text, amount] : cases) {
        const std::optional<double> read = ReadAmount(text);
        ASSERT_EQ(read.has_value(), amount.has_value()) << text;
        if (amount) {
            EXPECT_DOUBLE_EQ(*read, *amount) << text;
        }
    }
}

} // namespace
} // namespace Ravelnor::Playtest
