/*
 * Checks which items the gear grid lists, in what order, and how its buttons, count and badges
 * follow. The tests set items as found or worn, show the grid or press a filter, and compare the
 * active icons under the grid with a list worked out from the items' tags. While the equip
 * selection lies over the grid a refresh leaves the icons alone, and the badges are cleared on
 * leaving. The mode in which the party fights by rank hides the buttons but not the items.
 */
#include "GearScene.h"

#include "game/ui/shell/BadgeItem.h"

#include <climits>

namespace Ravelnor::CurrentGame {
namespace {

class GearViewTest : public GearScene {
protected:
    std::string found() { return gearView().TxtFound->Text(); }
    bool usable(const Ref<Button>& button) { return button->Interactable(); }
    // Gives -1 for an item not listed, which compares as before all others, so an order check
    // needs the items to be listed first.
    static int position(const std::vector<Leveler*>& items, const Leveler& item) {
        const auto at = std::find(items.begin(), items.end(), &item);
        return at == items.end() ? -1 : static_cast<int>(at - items.begin());
    }
};

TEST_F(GearViewTest, WithNothingFoundTheGridIsEmptyAndTheCountSaysOutOfHowMany) {
    // The count of zero below means something only if the scene starts with no item found.
    ASSERT_TRUE(std::none_of(gear().begin(), gear().end(), [](const auto& each) { return each->CurrentLevel > 0; }));
    showGear();
    EXPECT_EQ(found(), "Items Found\n0/" + std::to_string(gear().size()));
    EXPECT_TRUE(listed().empty());
    EXPECT_FALSE(shown(gearView().TxtEmpty));
}

// The filters select by tag: the dungeons' treasures, the raids' and the unique items. Items not found are never
// listed, but count in the total of every filter whose tag they carry.
TEST_F(GearViewTest, EachFilterListsTheFoundItemsThatCarryItsTag) {
    // Every third item is found, so the filters meet both found and missing items and the two
    // numbers of the count can differ.
    for (std::size_t i = 0; i < gear().size(); i += 3)
        find(*gear()[i]);
    showGear();

    struct Case {
        int button;
        AttributeValue tag;
    };
    // Null stands here for no tag at all, which makes the first button the one for all gear. The
    // numbers run upwards, so no filter from 2 to 4 is pressed while it is active, which would
    // switch back to All.
    for (const Case each : {Case{1, AttributeValue::Null}, Case{2, AttributeValue::ObjectType_Dungeon},
                            Case{3, AttributeValue::ObjectType_Raid}, Case{4, AttributeValue::ObjectType_Special}}) {
        gearView().btnClickChangeGearViewType(each.button);
        std::vector<Leveler*> expected;
        int total = 0;
        for (const Ref<UIGenericIconPartial>& icon : hub().GearIcons()) {
            Leveler& item = *icon->Leveler;
            const bool carries = each.tag == AttributeValue::Null || HasValue(item.Attributes, each.tag);
            // Adds one for each item with the tag, found or not, while the expected list takes the
            // found ones alone.
            total += carries;
            if (carries && item.CurrentLevel > 0)
                expected.push_back(&item);
        }
        ASSERT_GT(expected.size(), 0u) << each.button;
        std::vector<Leveler*> shown = listed();
        // Sorted by address on both sides, because the question here is which items are listed and
        // not in what order.
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << each.button;
        EXPECT_EQ(found(), "Items Found\n" + std::to_string(expected.size()) + "/" + std::to_string(total))
            << each.button;
        const Ref<Button> buttons[] = {gearView().BtnAll, gearView().BtnWeapons, gearView().BtnArmor,
                                       gearView().BtnMisc};
        // Button b belongs to filter b + 1, and the active one can't be pressed. For filter 3 that
        // is b = 2, the armor button.
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(usable(buttons[b]), b + 1 != each.button) << each.button << " " << b;
    }
}

TEST_F(GearViewTest, TheActiveFilterPressedAgainGoesBackToAllAndAnUnknownOneListsAll) {
    find(item(isUnique));
    find(item(isPlain));
    showGear();
    gearView().btnClickChangeGearViewType(4);
    EXPECT_EQ(gearView().ViewType(), GearViewType::Misc);
    EXPECT_EQ(listed().size(), 1u);
    // The second press of 4 leads back to All, while pressing 1 when All is active changes
    // nothing.
    gearView().btnClickChangeGearViewType(4);
    EXPECT_EQ(gearView().ViewType(), GearViewType::All);
    gearView().btnClickChangeGearViewType(1);
    EXPECT_EQ(gearView().ViewType(), GearViewType::All);
    EXPECT_EQ(listed().size(), 2u);

    // Filter 3 is pressed first to leave a mark: its button is the disabled one, which shows that
    // the unknown 7 changes the list but not the buttons.
    gearView().btnClickChangeGearViewType(3);
    gearView().btnClickChangeGearViewType(7);
    EXPECT_EQ(listed().size(), 2u);
    EXPECT_FALSE(usable(gearView().BtnArmor)) << "no button is its own, so the buttons stay as they were";
    EXPECT_TRUE(usable(gearView().BtnAll));

    gearView().Hide(0);
    Play(AnimationsDone);
    showGear();
    EXPECT_EQ(gearView().ViewType(), GearViewType::All) << "showing starts on All";
}

TEST_F(GearViewTest, WornItemsComeFirstThenUniquesWithTheirWardsLastThenMoreStarsThenTheName) {
    // The lowest number of stars is taken from the gear itself, so the items below can be picked
    // without fixed names or numbers.
    int least = INT_MAX;
    for (const Ref<Leveler>& each : gear())
        if (isPlain(*each))
            least = std::min(least, stars(*each));
    Leveler& fewer = item([&](const Leveler& each) { return isPlain(each) && stars(each) == least; });
    // Index 1 takes the second match, so this is a different item from the one above with the same
    // stars. The worn item is kept apart from the other one with more stars in the same way.
    Leveler& sameStars = item([&](const Leveler& each) { return isPlain(each) && stars(each) == least; }, 1);
    Leveler& more = item([&](const Leveler& each) { return isPlain(each) && stars(each) > least; });
    Leveler& worn = item([&](const Leveler& each) { return isPlain(each) && stars(each) > least; }, 1);
    Leveler& unique = item([](const Leveler& each) { return isUnique(each) && !isWard(each); });
    Leveler& ward = item(isWard);
    // Found in an order unlike the expected one, with the ward first and the worn item last, so
    // the grid can't pass by keeping the order of finding.
    for (Leveler* each : {&ward, &fewer, &sameStars, &more, &unique, &worn})
        find(*each);
    wear(worn);
    showGear();

    const std::vector<Leveler*> order = listed();
    ASSERT_EQ(order.size(), 6u);
    EXPECT_EQ(order.front(), &worn);
    EXPECT_EQ(order[1], &unique);
    EXPECT_EQ(order[2], &ward) << "a ward is unique too: last among the uniques";
    EXPECT_LT(position(order, more), position(order, fewer));
    // Either item may have the smaller name, so the order in the grid is compared with the order
    // of the names and not with a fixed result.
    EXPECT_EQ(position(order, fewer) < position(order, sameStars), fewer.ReferenceName < sameStars.ReferenceName);
    for (Leveler* each : order)
        EXPECT_TRUE(iconOf(*each).IsFromGearScreen && iconOf(*each).Clickable);
}

TEST_F(GearViewTest, AnItemFoundWhileItIsShownJoinsTheGridAtOnce) {
    showGear();
    Leveler& first = item(isPlain);
    // The grid is already on screen and isn't refreshed by the test, so it has to hear of the item
    // by itself.
    find(first);
    EXPECT_EQ(listed(), std::vector<Leveler*>{&first});
}

TEST_F(GearViewTest, UnderTheSelectionARefreshOnlyArmsTheBadgeClearingThatLeavingDoes) {
    Leveler& first = item(isPlain);
    find(first);
    showGear();
    // The badge gives the clearing something to remove. It must still be pending when the
    // selection opens, and be gone after the main view changes.
    hub().AddBadge(BadgeType::Gear, first.Id);
    gearView().btnClickEquipItems();
    Play(AnimationsDone);
    ASSERT_TRUE(selection().IsVisible());

    Leveler& second = item(isPlain, 1);
    find(second);
    // Under the selection this call sets NeedsHideBadges and leaves the icons as they are, so the
    // second item, though found, isn't listed yet.
    gearView().Refresh();
    EXPECT_EQ(position(listed(), second), -1) << "the grid stays as it was under the selection";
    EXPECT_TRUE(gearView().NeedsHideBadges());

    // Leaving the gear view does the clearing that the refresh asked for and resets the flag.
    hub().ShowMainView(MainView::Heroes);
    Play(AnimationsDone);
    const std::vector<BadgeItem>& badges = hub().BadgeItems();
    EXPECT_TRUE(std::none_of(badges.begin(), badges.end(),
                             [](const BadgeItem& badge) { return badge.BadgeType == BadgeType::Gear; }));
    EXPECT_FALSE(gearView().NeedsHideBadges());
}

TEST_F(GearViewTest, WhileThePartyFightsByRankAloneTheNoteStandsInForTheButtons) {
    find(item(isPlain));
    showGear();
    // Assigning the flag alone tells no one, so the test also raises the event that the view
    // listens to, here and when it switches back.
    director().RankOnlyMode = true;
    director().OnRankOnlyModeChanged.Raise(director(), true);
    EXPECT_TRUE(shown(gearView().TxtMisc));
    for (const Ref<Button>& button :
         {gearView().BtnAll, gearView().BtnWeapons, gearView().BtnArmor, gearView().BtnMisc, gearView().BtnEquipItems})
        EXPECT_FALSE(shown(button));
    EXPECT_EQ(listed().size(), 1u);

    director().RankOnlyMode = false;
    director().OnRankOnlyModeChanged.Raise(director(), false);
    EXPECT_FALSE(shown(gearView().TxtMisc));
    EXPECT_TRUE(shown(gearView().BtnEquipItems));
}

TEST_F(GearViewTest, TheEquipButtonOffersTheFoundItemsWithTheWornOnesChosen) {
    Leveler& worn = item(isPlain);
    Leveler& other = item(isPlain, 1);
    find(worn);
    find(other);
    wear(worn);
    showGear();
    gearView().btnClickEquipItems();
    Play(AnimationsDone);

    EXPECT_TRUE(selection().IsVisible());
    EXPECT_EQ(selection().SelectModeType, SelectModeType::ItemsEquipFromMainGearScreen);
    std::vector<Leveler*> offered;
    for (const Ref<Leveler>& each : selection().Levelers)
        offered.push_back(each.Get());
    // Both found items are offered, and the worn one is already in the choice.
    std::vector<Leveler*> expected{&worn, &other};
    const auto indexOf = [&](const Leveler* each) {
        return std::find_if(gear().begin(), gear().end(), [&](const Ref<Leveler>& in) { return in.Get() == each; });
    };
    // The offer is expected in gear order. The iterators come from one vector, so comparing them
    // compares positions.
    std::sort(expected.begin(), expected.end(), [&](Leveler* a, Leveler* b) { return indexOf(a) < indexOf(b); });
    EXPECT_EQ(offered, expected);
    ASSERT_EQ(selection().LevelersSelected().size(), 1u);
    EXPECT_EQ(selection().LevelersSelected().front().Get(), &worn);
}

} // namespace
} // namespace Ravelnor::CurrentGame
