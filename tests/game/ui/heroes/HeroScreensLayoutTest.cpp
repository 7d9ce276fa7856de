/*
 * Draws the heroes list and the loadout selection at fixed screen sizes and expects an empty
 * layout report from each. The shared base fixture hires and unlocks heroes, adds shards, redraws
 * the list and plays half a second, so a test begins with the list already filled. The list test
 * then runs once in portrait and once in landscape, while the loadout test runs in portrait alone.
 */
#include "HeroScreens.h"

#include "engine/canvas/ScrollView.h"
#include "framework/ui/ScreenLayout.h"

namespace Ravelnor::CurrentGame {
namespace {

class HeroScreensOn : public HeroScreens {
protected:
    explicit HeroScreensOn(Screen display) : HeroScreens(display) {
        // A full party, two heroes in reserve and two to recruit, with shards earned so that the commands show.
        for (const auto& [id, slot] : {std::pair{"HU1", 200}, {"HD2", 500}, {"HE1", 600}, {"HE3", 700}})
            hire(id, slot);
        // Without a slot these two are recruited but left out of the party, which gives the
        // reserve tab its rows.
        hire("HU2");
        hire("HH2");
        hero("HH3").IsUnlocked = true;
        hero("HE2").IsUnlocked = true;
        balance(StatCode::ExtraCurrency1).Add(20, true);
        view().Refresh();
        Play(0.5);
    }
};

class HeroScreensLayoutTest : public HeroScreensOn, public testing::WithParamInterface<Screen> {
protected:
    HeroScreensLayoutTest() : HeroScreensOn(GetParam()) {}
};

// GoogleTest runs a fixture with a parameter interface through TEST_P, so the single-shape test
// needs this separate fixture for TEST_F.
class PortraitLoadoutLayoutTest : public HeroScreensOn {
protected:
    PortraitLoadoutLayoutTest() : HeroScreensOn({540, 960}) {}
};

TEST_P(HeroScreensLayoutTest, EveryTabOfTheHeroListFits) {
    for (const HeroViewType tab : {HeroViewType::Active, HeroViewType::Reserve, HeroViewType::Recruit}) {
        showTab(tab);
        EXPECT_EQ(UI::LayoutReport(), "") << static_cast<int>(tab);
        // And at the foot of the list, where the party's commands are.
        view().ScrollContainer->ScrollTo(view().ScrollContainer->MaxOffset());
        Play(0.5);
        EXPECT_EQ(UI::LayoutReport(), "") << static_cast<int>(tab);
    }
}

TEST_F(PortraitLoadoutLayoutTest, TheLoadoutSelectionFits) {
    std::vector<Ref<Leveler>> active;
    for (const Ref<Leveler>& each : director().Heroes)
        if (each->IsActive)
            active.push_back(each);
    loadout().Levelers = active;
    // Taking begin() + 3 needs at least three active heroes in the list, so this test relies on
    // the hires of the base fixture.
    loadout().SetLevelersSelected({active.begin(), active.begin() + 3});
    loadout().SelectModeType = SelectModeType::Heroes;
    loadout().Show();
    Play(0.5);
    EXPECT_EQ(UI::LayoutReport(), "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, HeroScreensLayoutTest, testing::Values(Screen{540, 960}, Screen{960, 540}),
                         [](const auto& info) {
                             return info.param.Width > info.param.Height ? "Landscape" : "Portrait";
                         });

} // namespace
} // namespace Ravelnor::CurrentGame
