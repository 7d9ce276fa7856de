#include "game/director/DirectorTest.h"
#include "game/director/screens/DirectorScreens.h"

#include <algorithm>
#include <iterator>

namespace Ravelnor::CurrentGame {
namespace {

/// Screens that only note the badges that they are asked to show.
struct BadgeBoard : DirectorScreens {
    void AddBadge(BadgeType type, const std::string& id) override {
        Badges.push_back(std::string(EnumName(type)) + " " + id);
    }
    std::vector<std::string> Badges;
};

class BadgesTest : public DirectorTest {
protected:
    BadgesTest() {
        Restart();
        Game().Provide<DirectorScreens>(board);
        Stage().Load("Rules");
        Play(1);
        board.Badges.clear();
    }

    BadgeBoard board;
};

TEST_F(BadgesTest, APortalIsAnnouncedWhenTheHighestStageReachesItsOwnStage) {
    // Quests and rumours of the road are announced along the way too; only the portals matter here.
    const auto portals = [this] {
        std::vector<std::string> found;
        std::copy_if(board.Badges.begin(), board.Badges.end(), std::back_inserter(found),
                     [](const std::string& badge) { return badge.starts_with("Portal "); });
        return found;
    };
    Stat& highest = GameManager::HighestStageThisLife();
    highest.SetValue(49, true, false);
    highest.SetValue(51, true, false);
    EXPECT_TRUE(portals().empty()) << "passing over 50 is not reaching it";
    highest.SetValue(49, false, false);
    highest.SetValue(50, true, false);
    EXPECT_EQ(portals(), (std::vector<std::string>{"Portal prestige"}));
}

TEST_F(BadgesTest, AHeroUpgradeThatBecomesAvailableIsAnnouncedByTheHeroAndItsOwnId) {
    Leveler& hero = Hero("HU3");
    Unlockable* upgrade = nullptr;
    for (const Ref<Unlockable>& each : hero.GetUnlockables())
        if (!each->UseForDisplay && !each->AutoUnlock && !upgrade)
            upgrade = each.Get();
    ASSERT_NE(upgrade, nullptr);
    upgrade->OnIsUnlockable.Raise(*upgrade);
    EXPECT_EQ(board.Badges, (std::vector<std::string>{"Upgrade HU3" + upgrade->Id}));
}

} // namespace
} // namespace Ravelnor::CurrentGame
