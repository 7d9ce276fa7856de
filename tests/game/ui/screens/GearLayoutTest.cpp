/*
 * Checks that the gear grid and the gear detail report no layout problem at four screen shapes,
 * with all gear found. The grid is checked at both ends of its scroll range, then the detail
 * likewise with the item whose stats text is longest.
 */
#include "GearScene.h"

#include "engine/canvas/ScrollView.h"
#include "framework/ui/ScreenLayout.h"

namespace Ravelnor::CurrentGame {
namespace {

class GearLayoutTest : public GearScene, public testing::WithParamInterface<Screen> {
protected:
    // GetParam is static, so it can be called here although the GearScene base is built before the
    // parameter interface.
    GearLayoutTest() : GearScene(GetParam()) {
        for (const Ref<Leveler>& each : gear())
            find(*each);
    }
};

TEST_P(GearLayoutTest, TheGridAndTheDetailFitWithAllGearFound) {
    showGear();
    EXPECT_EQ(UI::LayoutReport(), "");
    gearView().ScrollContainer->ScrollTo(gearView().ScrollContainer->MaxOffset());
    Play(AnimationsDone);
    EXPECT_EQ(UI::LayoutReport(), "");

    // The item with the most to say, worn or not.
    Leveler* longest = nullptr;
    // Starts at zero and grows on a strictly longer text, so the first of equally long ones is
    // kept.
    std::size_t most = 0;
    for (const Ref<Leveler>& each : gear()) {
        // Tapped directly with no animation played, as the text is there at once. The one Play
        // after the loop lets the last close finish.
        iconOf(*each).OnPointerClick({});
        if (stats().size() > most) {
            most = stats().size();
            longest = each.Get();
        }
        detail().ClickBtnClose();
    }
    ASSERT_NE(longest, nullptr);
    Play(AnimationsDone);
    open(*longest);
    EXPECT_EQ(UI::LayoutReport(), "") << longest->Id;
    detail().ScrollContainer->ScrollTo(detail().ScrollContainer->MaxOffset());
    Play(AnimationsDone);
    EXPECT_EQ(UI::LayoutReport(), "") << longest->Id;
}

INSTANTIATE_TEST_SUITE_P(Shapes, GearLayoutTest,
                         testing::Values(Screen{540, 960}, Screen{960, 540}, Screen{540, 1170}, Screen{720, 960}),
                         [](const auto& info) {
                             // Gives names such as 540x960, which also keeps them unique among the
                             // shapes.
                             return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
                         });

} // namespace
} // namespace Ravelnor::CurrentGame
