#include "ShellScene.h"

#include "engine/canvas/Image.h"
#include "framework/ui/UIView.h"
#include "game/ui/heroes/UIHeroInfoView.h"
#include "game/ui/shell/MainView.h"
#include "game/ui/shell/dialogs/UIModalTipsView.h"

namespace Ravelnor::CurrentGame {
namespace {

class HubTest : public ShellScene {};

TEST_F(HubTest, StartsOnTheHeroesViewWithEveryListBuiltOnce) {
    EXPECT_TRUE(hub().IsInitialized());
    EXPECT_TRUE(hub().HeroView()->IsVisible());
    EXPECT_FALSE(hub().StoreView()->IsVisible());
    EXPECT_EQ(hub().InfoBarsHeroes().size(), director().Heroes.size());
    EXPECT_EQ(hub().GearIcons().size(), director().Gear.size());
    EXPECT_EQ(hub().ChestIcons().size(), director().Chests.size());
    EXPECT_TRUE(Warnings.empty()) << Warnings.front();
}

TEST_F(HubTest, SwitchingClosesTheOverlaysAndLeavesTheDialogs) {
    hub().HeroInfoView()->Show();
    hub().TipsView()->Show();
    Play(0.5);
    hub().ShowMainView(MainView::Store);
    Play(0.5);
    EXPECT_TRUE(hub().StoreView()->IsVisible());
    EXPECT_FALSE(hub().HeroView()->IsVisible());
    EXPECT_FALSE(hub().HeroInfoView()->IsVisible());
    EXPECT_TRUE(hub().TipsView()->IsVisible());
}

TEST_F(HubTest, ViewsOutsideTheSixOnlyCloseTheOverlays) {
    hub().StatsInfoView()->Show();
    Play(0.5);
    hub().ShowMainView(9);
    Play(0.5);
    EXPECT_TRUE(hub().HeroView()->IsVisible());
    EXPECT_FALSE(hub().StatsInfoView()->IsVisible());
}

} // namespace
} // namespace Ravelnor::CurrentGame
