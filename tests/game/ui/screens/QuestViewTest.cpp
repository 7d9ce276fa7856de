/*
 * Drives the quest list and its detail in the live game scene and checks them against figures
 * worked out from the hub's own icons. Tests change quests through the director, then read the
 * outcome back: listed() gives what the grid shows in order, while icons() counts over every icon,
 * listed or not. Expected sizes therefore follow the game's data instead of being written down,
 * apart from the list's cap of 200. The layout suite runs on the same fixture, once for each
 * screen shape.
 */
#include "QuestScene.h"

#include "framework/gamesystems/stats/Attribute.h"
#include "framework/ui/ScreenLayout.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Ravelnor::CurrentGame {
namespace {

using testing::ElementsAre;

class QuestViewTest : public QuestScene {
protected:
    explicit QuestViewTest(Screen display = {}) : QuestScene(display) {}

    std::string counter() { return list().TxtFound()->Text(); }

    /// The number of icons whose quest passes.
    template <class Passes>
    std::size_t icons(Passes passes) {
        // The predicate gets the quest by reference, so each icon in the hub must have one.
        const auto& all = hub().QuestIcons();
        return static_cast<std::size_t>(
            std::count_if(all.begin(), all.end(), [&](const auto& icon) { return passes(*icon->Quest); }));
    }

    // Uses SetActive, the call a shown list answers to, and is run before the view is shown.
    void activateEveryQuest() {
        for (const Ref<Quest>& each : director().AllQuests)
            each->SetActive(true);
    }
};

TEST_F(QuestViewTest, AllListsTheActiveQuestsDoneFirstThenByNameAndCountsEveryIcon) {
    Quest& last = quest("M018");
    Quest& early = quest("M006");
    Quest& shy = quest("M019");
    // Set before the list is first shown, so that each order read below is made with it.
    shy.HiddenBeforeComplete = true;
    showQuests();
    // The sizes agree only while no more than 200 quests pass, because the list stops there, as
    // the next test shows.
    ASSERT_EQ(listed().size(), icons([](const Quest& each) { return each.IsActive && !each.Claimed; }));
    // The total is the number of all icons, including those of inactive quests that the grid
    // leaves out.
    EXPECT_EQ(counter(), "Quests Done\n0/" + std::to_string(hub().QuestIcons().size()));

    // Two quests done while the list is shown come first, by name; a quest hidden before it is done goes after the
    // others of its group and takes no taps.
    complete(last);
    // M018 is completed before M006 but expected after it, so the order of completion can't be
    // what sorts them.
    complete(early);
    std::vector<const Quest*> order = listed();
    // Makes begin() + 2 valid below and leaves at least one place behind the two done quests for
    // the hidden one.
    ASSERT_GE(order.size(), 3u);
    EXPECT_THAT(std::vector<const Quest*>(order.begin(), order.begin() + 2), ElementsAre(&early, &last));
    EXPECT_EQ(counter(), "Quests Done\n2/" + std::to_string(hub().QuestIcons().size()));
    const auto hidden = std::find(order.begin(), order.end(), &shy);
    ASSERT_NE(hidden, order.end());
    // Undone quests follow the done ones, so last in its group means last in the whole grid.
    EXPECT_EQ(hidden, order.end() - 1);
    EXPECT_FALSE(iconOf(shy).Clickable);
    EXPECT_TRUE(iconOf(last).Clickable);
    EXPECT_FLOAT_EQ(iconOf(last).Owner().LocalScale().X, UIQuestView::IconScale);
    EXPECT_EQ(iconOf(last).Owner().Parent(), &list().ScrollContent()->Owner());
}

TEST_F(QuestViewTest, AllListsTwoHundredWhileTheCounterCountsThemAll) {
    activateEveryQuest();
    // With 200 icons or fewer the cap would never be reached and the test would prove nothing.
    ASSERT_GT(hub().QuestIcons().size(), 200u);
    showQuests();
    EXPECT_EQ(listed().size(), 200u);
    EXPECT_EQ(counter(), "Quests Done\n0/" + std::to_string(hub().QuestIcons().size()));
    filter(QuestViewType::Hero);
    EXPECT_EQ(listed().size(), 200u);
    filter(QuestViewType::World);
    // World is compared with its full number of matches, which holds only while it has no more
    // than 200 of them.
    EXPECT_EQ(listed().size(), icons([](const Quest& each) {
                  return each.IsActive && HasValue(each.Attributes, AttributeValue::ItemType_World);
              }));
}

TEST_F(QuestViewTest, EachFilterListsItsQuestsFromTheTopAndLeavesItsButtonDead) {
    const struct {
        QuestViewType Type;
        AttributeValue Value;
    } filters[] = {{QuestViewType::Hero, AttributeValue::ItemType_Hero},
                   {QuestViewType::World, AttributeValue::ItemType_World},
                   {QuestViewType::Misc, AttributeValue::ItemType_Misc}};
    showQuests();
    SceneObject& grid = list().ScrollContent()->Owner();
    for (const auto& [type, value] : filters) {
        // Moves the grid away from the top first, so that a Y of 0 afterwards shows the filter put
        // it back.
        grid.SetLocalPosition({grid.LocalPosition().X, 120});
        filter(type);
        EXPECT_EQ(grid.LocalPosition().Y, 0) << static_cast<int>(type);
        const std::vector<const Quest*> shown = listed();
        EXPECT_EQ(shown.size(),
                  icons([&](const Quest& each) { return each.IsActive && HasValue(each.Attributes, value); }));
        // Leaves out the IsActive condition on purpose: the counter's total takes in dormant
        // quests of the kind, the grid doesn't.
        const std::size_t carrying = icons([&](const Quest& each) { return HasValue(each.Attributes, value); });
        EXPECT_EQ(counter(), "Quests Done\n0/" + std::to_string(carrying));
        for (const auto& [other, button] :
             {std::pair{QuestViewType::All, "All"}, std::pair{QuestViewType::Hero, "Hero"},
              std::pair{QuestViewType::World, "World"}, std::pair{QuestViewType::Misc, "Misc"}}) {
            const Button& tab =
                Require(Require(list().Owner().Find(std::string("Container/Tabs/") + button)).Get<Button>());
            EXPECT_EQ(tab.Interactable(), other != type) << button;
        }
    }
    // Showing the view again lists everything.
    hub().ShowMainView(MainView::Heroes);
    showQuests();
    // The loop ended on Misc, so All must come from the view being shown again.
    EXPECT_EQ(list().ViewType(), QuestViewType::All);
}

TEST_F(QuestViewTest, AQuestSwitchedOnWhileShownIsListedAtOnce) {
    Quest* dormant = nullptr;
    for (const Ref<UIGenericIconPartial>& icon : hub().QuestIcons())
        if (!icon->Quest->IsActive) {
            dormant = icon->Quest.Get();
            break;
        }
    // The test needs at least one quest that starts inactive.
    ASSERT_NE(dormant, nullptr);
    showQuests();
    const std::vector<const Quest*> before = listed();
    ASSERT_EQ(std::count(before.begin(), before.end(), dormant), 0);
    dormant->SetActive(true);
    // No time is played since SetActive, so the list has to change within that call.
    const std::vector<const Quest*> shown = listed();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), dormant), 1);
}

TEST_F(QuestViewTest, TheTabBadgeGoesOnlyWhenNothingIsLeftToClaim) {
    Quest& first = quest("M006");
    Quest& second = quest("M018");
    complete(first);
    complete(second);
    hub().AddBadge(BadgeType::Quest, UIQuestInfoView::BadgeId(first));
    ASSERT_TRUE(hub().BadgeQuests()->Owner().IsActiveSelf());
    first.Claim();
    list().ClearBadgesIfNeeded();
    // Only the first quest is given a badge here by hand, yet its claim alone must not put the
    // tab's badge out.
    EXPECT_TRUE(hub().BadgeQuests()->Owner().IsActiveSelf()) << "the second is still to claim";
    second.Claim();
    list().ClearBadgesIfNeeded();
    EXPECT_FALSE(hub().BadgeQuests()->Owner().IsActiveSelf());
    EXPECT_EQ(hub().ClearBadge(BadgeType::Quest, UIQuestInfoView::BadgeId(first)), 0);
}

// Name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct Shape {
    const char* Name;
    Screen Display;
};

class QuestLayoutTest : public QuestViewTest, public testing::WithParamInterface<Shape> {
protected:
    // The screen must be known before the base builds the scene; googletest sets the parameter
    // before it constructs the fixture, so GetParam() works here.
    QuestLayoutTest() : QuestViewTest(GetParam().Display) {}
};

TEST_P(QuestLayoutTest, TheListOfTwoHundredAndTheDetailFit) {
    activateEveryQuest();
    // Done quests are listed first, which brings M018 within the 200 shown and so within reach of
    // the tap below.
    complete(quest("M018"));
    showQuests();
    ASSERT_EQ(listed().size(), 200u);
    EXPECT_EQ(UI::LayoutReport(), "");

    // The last row of the grid reads whole too.
    SceneObject& grid = list().ScrollContent()->Owner();
    // The farthest scroll is the grid's height less the window's: a grid of 3000 in a window of
    // 700 moves by 2300. A grid shorter than its window would give a negative number, which max
    // turns into 0.
    const float window = RectTransform::Of(*grid.Parent()).Height();
    grid.SetLocalPosition({grid.LocalPosition().X, std::max(0.0f, RectTransform::Of(grid).Height() - window)});
    Canvas::UpdateLayouts();
    EXPECT_EQ(UI::LayoutReport(), "") << "at the foot";

    tap(iconOf(quest("M018")).Owner());
    ASSERT_TRUE(detail().IsVisible());
    EXPECT_EQ(UI::LayoutReport(), "");
    // The next tap goes to a point on the screen, so the detail is closed and its animation played
    // out first.
    detail().ClickBtnClose();
    Play(AnimationsDone);
    filter(QuestViewType::Misc);
    tap(iconOf(quest("M025")).Owner());
    ASSERT_TRUE(detail().IsVisible());
    EXPECT_EQ(UI::LayoutReport(), "") << "an item reward";
}

INSTANTIATE_TEST_SUITE_P(Shapes, QuestLayoutTest,
                         testing::Values(Shape{"Portrait", {540, 960}}, Shape{"Landscape", {960, 540}},
                                         Shape{"Tallest", {540, 1170}}, Shape{"Tablet", {720, 960}}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Ravelnor::CurrentGame
