#include "playtest/bot/Sight.h"
#include "../game/ui/heroes/HeroScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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

using HeroRowsTest = CurrentGame::HeroScreens;

// Where the bot weighs heroes alike, it takes the one higher up the list. Rows read in the order that they lay in
// memory made two plays of one seed choose different parties at a renewal and part from there on.
TEST_F(HeroRowsTest, ReadsTheListTopFirstWhereverItsRowsLieInMemory) {
    party().RemoveAll(false, false, false);
    for (const auto& [id, slot] : {std::pair{"HU3", 700}, {"HU1", 600}, {"HE1", 300}, {"HE3", 200}})
        hire(id, slot);
    view().Refresh();
    Play(0.3);
    std::vector<SceneObject*> rows;
    for (const auto& child : view().ScrollContent->Owner().Children())
        if (child->IsActiveSelf() && child->Get<CurrentGame::UIGenericInfoBarPartial>())
            rows.push_back(child.get());
    ASSERT_GE(rows.size(), 2u);
    // The row that lies furthest on in memory goes to the top, so that the two orders differ.
    SceneObject* furthest = *std::max_element(rows.begin(), rows.end(), std::less<>());
    furthest->SetSiblingIndex(rows.front()->SiblingIndex());

    std::vector<std::string> shown = listed();
    std::erase_if(shown, [](const std::string& name) { return name == "Formation" || name == "Commands"; });
    std::vector<std::string> read;
    for (const HeroRow& row : Sight::Now().HeroRows()) {
        read.push_back(row.Path.substr(row.Path.rfind('/') + 1));
        EXPECT_EQ(row.Level, 1) << row.Path;
        EXPECT_GT(row.Damage, 0) << row.Path;
        EXPECT_FALSE(row.Words.empty()) << row.Path;
    }
    EXPECT_EQ(read, shown);
    EXPECT_EQ(read.front(), furthest->Name);
}

} // namespace
} // namespace Ravelnor::Playtest
