/*
 * Drives the gear detail view through icon taps and button clicks, then reads back its labels, its
 * button and the items' own state. A test marks items as found by setting their level, opens one
 * through its icon and checks what the detail says. The place it is opened from matters: the grid
 * leads to equip and unequip, a slot of the selection leads to removal from the choice. The detail
 * borrows the item's one icon while it shows it, so several tests close it and let the animation
 * play before they open the next item. The last test checks which items count in the party's
 * stats.
 */
#include "GearScene.h"

#include "framework/utilities/DoubleExtensions.h"
#include "game/battle/party/Party.h"

namespace Ravelnor::CurrentGame {
namespace {

class GearInfoViewTest : public GearScene {
protected:
    /// From the grid, where the item can be worn.
    void openFromGrid(Leveler& item) {
        // The grid has to be the main view before the tap. The first test skips this step, with an
        // item not found, and expects no button.
        showGear();
        open(item);
    }
    std::string caption() { return detail().BtnEquipText->Text(); }
    bool usable() { return detail().BtnEquip->Interactable(); }
    int worn() {
        // Counts the tag on the items themselves, so the result can be held against what
        // ConstantsManager says about one item.
        return static_cast<int>(std::count_if(gear().begin(), gear().end(), [](const Ref<Leveler>& each) {
            return HasValue(each->Attributes, AttributeValue::ObjectType_Equipped);
        }));
    }
};

TEST_F(GearInfoViewTest, AnItemNotFoundShowsOneCopyAndWhatWearingItWouldAddButNoButton) {
    // The local name hides the member function from its own declaration on, so the call has to
    // name the base class.
    Leveler& item = GearScene::item(isPlain);
    open(item); // as from a quest's or a chest's rewards, outside the grid
    ASSERT_TRUE(detail().IsVisible());
    EXPECT_EQ(detail().GearIcon().Get(), &iconOf(item));
    EXPECT_EQ(detail().TxtName->Text(), item.ReferenceName);
    EXPECT_EQ(detail().TxtCount->Text(), "1");
    EXPECT_FALSE(shown(detail().TxtUnique));
    EXPECT_FALSE(shown(detail().BtnEquip));
    EXPECT_EQ(caption(), "Equip Item");
    EXPECT_NE(stats().find(" when equipped\n"), std::string::npos) << stats();
    EXPECT_FALSE(shown(detail().TxtIsEquipable));
}

// Five worn items fill the limit: another can only be looked at, a worn one can always be taken off, and the tag and
// the bonuses move together.
TEST_F(GearInfoViewTest, AtTheLimitOfFiveOnlyAWornItemCanChange) {
    // All six are found but just 0 to 4 are worn, so item 5 is refused because of the limit and
    // not because it is missing.
    for (int n = 0; n < 6; ++n)
        find(item(isPlain, n));
    for (int n = 0; n < 5; ++n)
        wear(item(isPlain, n));
    Leveler& sixth = item(isPlain, 5);

    openFromGrid(sixth);
    EXPECT_TRUE(shown(detail().BtnEquip));
    EXPECT_EQ(caption(), "Equip Item");
    EXPECT_FALSE(usable());
    // Closing gives the icon back to the grid, so the next item is opened from the same state as
    // the first.
    detail().ClickBtnClose();
    Play(AnimationsDone);

    Leveler& first = item(isPlain, 0);
    open(first);
    EXPECT_EQ(caption(), "Unequip Item");
    EXPECT_TRUE(usable());
    EXPECT_EQ(stats().find(" when equipped\n"), std::string::npos) << "its bonuses are unlocked and listed as such";
    // The click takes effect at once and leaves the detail open, so the same button turns round
    // and can be pressed again: five worn, then four, then five. No animation has to play between
    // the click and the checks.
    detail().ClickBtnEquip();
    EXPECT_FALSE(ConstantsManager::IsItemEquipped(first));
    EXPECT_EQ(worn(), 4);
    EXPECT_EQ(caption(), "Equip Item");
    EXPECT_TRUE(usable());
    detail().ClickBtnEquip();
    EXPECT_TRUE(ConstantsManager::IsItemEquipped(first));
    EXPECT_EQ(worn(), 5);
}

TEST_F(GearInfoViewTest, TheNoteAndTheCountFollowTheItemsMarks) {
    Leveler& ward = item(isWard);
    // Three copies are set so that the count of 1 below can't simply be the item's level.
    find(ward, 3);
    openFromGrid(ward);
    EXPECT_EQ(detail().TxtCount->Text(), "1") << "a unique item is one of a kind";
    EXPECT_EQ(detail().TxtUnique->Text(), "unique item");
    EXPECT_TRUE(shown(detail().TxtIsEquipable)) << "a ward cannot be worn";
    // The item was opened from the grid, so the missing button comes from its mark and not from
    // the place it was opened from.
    EXPECT_FALSE(shown(detail().BtnEquip));
    // A cap on levels is a count, not a percentage, and it is for every hero.
    const std::string firstLine = stats().substr(0, stats().find('\n'));
    // With no newline in the text, find gives npos and substr takes the whole of it, so a text of
    // one line is checked too.
    EXPECT_EQ(firstLine.find('%'), std::string::npos) << firstLine;
    EXPECT_TRUE(firstLine.starts_with("+")) << firstLine;
    EXPECT_TRUE(firstLine.ends_with(" for all heroes")) << firstLine;
    detail().ClickBtnClose();
    Play(AnimationsDone);

    Leveler& lore = item(isLore);
    find(lore, 200);
    // Closing the detail left the grid as the main view, so a tap on the icon is enough here.
    open(lore);
    EXPECT_EQ(detail().TxtCount->Text(), "200");
    EXPECT_EQ(detail().TxtUnique->Text(), "lore item");
    EXPECT_FALSE(shown(detail().TxtIsEquipable)) << "lore is kept, never worn, and needs no note";
    EXPECT_FALSE(shown(detail().BtnEquip));
}

TEST_F(GearInfoViewTest, OnlyTheCloseButtonGivesTheIconBackAndOpeningAgainAddsNoHandler) {
    Leveler& item = GearScene::item(isPlain);
    find(item);
    openFromGrid(item);
    // Opened a second time without closing, so a view that subscribed on each opening would be
    // counted twice below.
    openFromGrid(item);
    // Counts how often the detail stands among an event's subscribers, compared by address as the
    // Object base that the list holds.
    const auto mine = [&](const std::vector<const Object*>& owners) {
        return std::count(owners.begin(), owners.end(), static_cast<const Object*>(&detail()));
    };
    EXPECT_EQ(mine(item.OnLevelUp.Subscribers()), 1);
    EXPECT_EQ(mine(item.OnIsActive.Subscribers()), 1);

    UIGenericIconPartial& icon = iconOf(item);
    // While the detail is open the icon is its child, has its scale and can't be tapped.
    EXPECT_EQ(icon.Owner().Parent(), &detail().IconContainer->Owner());
    EXPECT_FALSE(icon.Clickable);
    EXPECT_FLOAT_EQ(icon.Owner().LocalScale().X, UIGearInfoView::IconScale);
    // The level goes from 1 to 2 with the detail open and nothing reopened, so the new text must
    // come from the item's events.
    find(item, 2);
    EXPECT_EQ(detail().TxtCount->Text(), "2") << "it follows the item while open";

    // Another main view hides the detail without its close button, and this path doesn't hand the
    // icon back.
    hub().ShowMainView(MainView::Heroes);
    Play(AnimationsDone);
    EXPECT_FALSE(detail().IsVisible());
    EXPECT_EQ(icon.Owner().Parent(), &detail().IconContainer->Owner()) << "a hide from elsewhere keeps it";
    EXPECT_FALSE(detail().BtnEquip->Interactable());

    openFromGrid(item);
    // The same icon was left in the detail by the hide above. Now the close button is used, and
    // parent, scale and clickability must all return to the grid's.
    detail().ClickBtnClose();
    Play(AnimationsDone);
    EXPECT_EQ(icon.Owner().Parent(), &gearView().ScrollContent->Owner());
    EXPECT_TRUE(icon.Clickable);
    EXPECT_FLOAT_EQ(icon.Owner().LocalScale().X, UIGearView::IconScale);
    EXPECT_EQ(listed(), std::vector<Leveler*>{&item});
}

TEST_F(GearInfoViewTest, FromAChosenSlotTheButtonOnlyTakesTheItemOutOfTheChoice) {
    Leveler& item = GearScene::item(isPlain);
    Leveler& other = GearScene::item(isPlain, 1);
    find(item);
    find(other);
    showGear();
    // Opens the selection from the grid. Buying both rows puts both items in the choice, without
    // wearing either.
    gearView().btnClickEquipItems();
    Play(AnimationsDone);
    for (const Ref<UIGenericInfoBarPartial>& row : selection().InfoBars())
        if (row->Leveler.Get() == &item || row->Leveler.Get() == &other)
            row->ClickBtnBuy();
    ASSERT_EQ(selection().LevelersSelected().size(), 2u);
    // A copy of the Ref, because the removal below changes the list that front() looks into.
    const Ref<Leveler> chosen = selection().LevelersSelected().front();

    // Looks for the slot that shows the chosen item and is marked as selected. The assertion after
    // the loop keeps the tap from going through a null pointer.
    UIGenericIconPartial* slot = nullptr;
    for (const Ref<UIGenericIconPartial>& each : selection().ClonedSlotIcons())
        if (each->Leveler == chosen && each->Selected)
            slot = each.Get();
    ASSERT_NE(slot, nullptr);
    slot->OnPointerClick({});
    Play(AnimationsDone);
    ASSERT_TRUE(detail().IsVisible());
    EXPECT_GT(detail().Owner().SiblingIndex(), selection().Owner().SiblingIndex()) << "it opens in front";
    EXPECT_EQ(caption(), "Remove");
    EXPECT_TRUE(shown(detail().BtnEquip));
    EXPECT_TRUE(usable());

    // The button that wears an item when opened from the grid shortens the choice here, from two
    // items to one, and closes the detail by itself.
    detail().ClickBtnEquip();
    Play(AnimationsDone);
    EXPECT_FALSE(detail().IsVisible());
    EXPECT_TRUE(selection().IsVisible());
    ASSERT_EQ(selection().LevelersSelected().size(), 1u);
    EXPECT_NE(selection().LevelersSelected().front(), chosen);
    EXPECT_FALSE(ConstantsManager::IsItemEquipped(*chosen)) << "taking it out of the choice wears nothing";

    // The detail kept the grid's icon of the item taken out; the grid gets it back when the selection closes.
    selection().ClickBtnClose();
    Play(AnimationsDone);
    EXPECT_EQ(listed().size(), 2u);
}

TEST_F(GearInfoViewTest, ByRankAloneWearingAnItemRecountsThePartyWithTheWornItemsOnly) {
    Leveler& item = GearScene::item(isPlain);
    Leveler& other = GearScene::item(isPlain, 1);
    find(item);
    find(other);
    openFromGrid(item);
    // Set after the item is open and without raising the change event, so the click is the one
    // step between the flag and the recount checked below.
    director().RankOnlyMode = true;
    detail().ClickBtnEquip();

    const std::vector<Ref<Leveler>>& counted = *director().HeroesActive->GlobalLevelersForStats;
    const auto counts = [&](const Leveler& each) {
        return std::any_of(counted.begin(), counted.end(), [&](const Ref<Leveler>& in) { return in.Get() == &each; });
    };
    EXPECT_TRUE(counts(item));
    EXPECT_FALSE(counts(other));
    // The list may hold levelers that are not items. These are passed over, and each item in it
    // must carry the worn tag.
    for (const Ref<Leveler>& each : counted) {
        if (HasAttribute(each->Attributes, AttributeName::ObjectType, AttributeValue::ObjectType_Item)) {
            EXPECT_TRUE(HasValue(each->Attributes, AttributeValue::ObjectType_Equipped)) << each->Id;
        }
    }
    director().RankOnlyMode = false;
}

} // namespace
} // namespace Ravelnor::CurrentGame
