/*
 * Checks that the battle preview of a portal fits at four display shapes, for a dungeon, the raid
 * and the challenge in several stages of progress. For each state the test prepares the area,
 * opens the preview with heroes and items selected, and moves the description through its window
 * while asking for a layout report at each position. All states of one shape run in the same
 * scene, one after the other.
 */
#include "PortalScene.h"

#include "engine/canvas/Canvas.h"
#include "framework/gamesystems/Ids.h"
#include "framework/ui/ScreenLayout.h"
#include "game/ui/portals/UIPortalInfoBattleView.h"
#include "game/world/ConstantsManager.h"
#include "game/world/World.h"

#include <functional>

namespace Ravelnor::CurrentGame {
namespace {

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Shape {
    const char* Name;
    Screen Display;
};

const Shape Shapes[] = {
    {"Portrait", {540, 960}}, {"Landscape", {960, 540}}, {"Tallest", {540, 1170}}, {"Wide", {720, 960}}};

class PortalInfoBattleLayoutTest : public PortalScene, public testing::WithParamInterface<Shape> {
protected:
    PortalInfoBattleLayoutTest() : PortalScene(GetParam().Display) {}

    UIPortalInfoBattleView& screen() { return *hub().PortalInfoBattleView(); }

    /// Scrolled through from the top, everything on the screen reads whole and can be pressed.
    void expectFits(const std::string& state) {
        SceneObject& content = Require(screen().Owner().Find("Container/Description/Content"));
        const float window = RectTransform::Of(*content.Parent()).Height();
        const float length = RectTransform::Of(content).Height();
        // Moves on by half a window, so whatever is cut at one position can be whole at the next.
        // With a window of 400 and a content of 900 the positions are 0, 200, 400 and 500, the
        // last held back from 600 by the limit. Content shorter than its window is checked once,
        // at 0.
        for (float offset = 0;; offset += window / 2) {
            content.SetLocalPosition({content.LocalPosition().X, std::min(offset, std::max(0.0f, length - window))});
            Canvas::UpdateLayouts();
            EXPECT_EQ(UI::LayoutReport(), "") << state << " at " << offset;
            // Tested after the report, so the final position is still checked before the loop
            // ends.
            if (offset >= length - window)
                break;
        }
    }

    void open(const std::string& worldId, PortalInfoBattleViewType type) {
        showPortals();
        hub().OpenPortalInfoBattleView(worldId, type);
        // Needs at least five heroes in the director's list. The selections are made after the
        // preview has been opened for its area.
        std::vector<Ref<Leveler>> five(director().Heroes.begin(), director().Heroes.begin() + 5);
        screen().SetLevelersSelected(five, SelectModeType::Heroes);
        std::vector<Ref<Leveler>> items;
        for (const Ref<Leveler>& item : director().Gear)
            if (Count(items) < UIPortalInfoBattleView::MostItems && !item->Unlockables.empty()) {
                item->SetLevel(1, true, false);
                items.push_back(item);
            }
        screen().SetLevelersSelected(items, SelectModeType::Items);
        Play(AnimationsDone);
    }
};

TEST_P(PortalInfoBattleLayoutTest, EveryKindAndStateFits) {
    // Beyond the stages at which the dungeons, the raid and the challenge open.
    reach(1200);
    World& challenge = Require(FindById(worlds().ChallengeDungeons, worlds().GetCurrentChallengeDungeon(false, true)));
    // The order matters: the last state adds a lost attempt but relies on the maximum level set by
    // the one before it.
    const std::pair<std::string, std::function<void()>> states[] = {
        {"a dungeon", [&] { open(ConstantsManager::Dungeons::Three_Animosity, PortalInfoBattleViewType::Dungeon); }},
        {"the raid", [&] { open(WorldManager::GetCurrentRaid(), PortalInfoBattleViewType::Raid); }},
        {"the challenge after a lost attempt",
         [&] {
             challenge.Level->SetLevel(7, true, false);
             challenge.Kills().Add(1, false);
             open(challenge.Id, PortalInfoBattleViewType::Challenge);
         }},
        {"the challenge finished",
         [&] {
             challenge.Kills().SetValue(0, false, false);
             challenge.Level->SetLevel(challenge.Level->MaxLevels, true, false);
             open(challenge.Id, PortalInfoBattleViewType::Challenge);
         }},
        {"the challenge finished after a lost attempt",
         [&] {
             challenge.Kills().Add(1, false);
             open(challenge.Id, PortalInfoBattleViewType::Challenge);
         }},
    };
    for (const auto& [state, arrange] : states) {
        arrange();
        expectFits(state);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PortalInfoBattleLayoutTest, testing::ValuesIn(Shapes),
                         [](const testing::TestParamInfo<Shape>& info) { return info.param.Name; });

} // namespace
} // namespace Ravelnor::CurrentGame
