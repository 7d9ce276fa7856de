/*
 * Tests the view in which heroes or items are chosen for a loadout: the order of its rows, the
 * slots that hold the chosen icons, and when Done may be pressed. An opening sets the candidates,
 * the choice and the mode, and then calls Show; one view serves all openings in a test, so rows
 * and settings carry over between them. Tests tap rows or call the click handlers and read the
 * result back from the scene, through the active rows and the icons under the slots. In the mode
 * for heroes Done needs a full five, while the mode for items has no such rule.
 */
#include "HeroScreens.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "game/ui/shell/MainView.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {
namespace {

using Ids = std::vector<std::string>;

class SelectLoadoutTest : public HeroScreens {
protected:
    std::vector<Ref<Leveler>> heroes(std::initializer_list<const char*> ids) {
        std::vector<Ref<Leveler>> list;
        for (const char* id : ids)
            list.push_back(hero(id));
        return list;
    }

    /// As the screen before a battle opens it to choose heroes.
    void openForHeroes(const std::vector<Ref<Leveler>>& candidates, const std::vector<Ref<Leveler>>& chosen,
                       bool sortByGuardian = false) {
        // The slots are emptied first so that icons from an earlier opening do not mix with the
        // new choice. Candidates, choice, mode and sorting must all be in place before Show.
        loadout().ClearSlots();
        loadout().Levelers = candidates;
        loadout().SetLevelersSelected(chosen);
        loadout().SelectModeType = SelectModeType::Heroes;
        loadout().SortByGuardian = sortByGuardian;
        loadout().Show();
        Play(0.3);
    }

    /// The rows as listed, by their levelers' ids.
    Ids listedRows() {
        // Rows are kept between openings and hidden when not wanted, so inactive ones are skipped.
        // The order is that of the children, which is the order on screen.
        Ids ids;
        for (const auto& child : loadout().ScrollContent->Owner().Children())
            if (const auto* row = child->Get<UIGenericInfoBarPartial>(); row && child->IsActiveSelf())
                ids.push_back(row->Leveler->Id);
        return ids;
    }

    /// The ids of the icons standing on the slots, in slot order.
    Ids slotted() {
        // An empty slot adds nothing, so the result tells the order of the icons but not which
        // slot is free.
        Ids ids;
        for (const Ref<Image>& slot : loadout().Slots)
            for (const auto& child : slot->Owner().Children())
                if (const auto* icon = child->Get<UIGenericIconPartial>(); icon && child->IsActiveSelf())
                    ids.push_back(icon->Leveler->Id);
        return ids;
    }

    // Searches all rows that were made, hidden ones included, unlike listedRows. It throws for an
    // id without a row, which a test can use to prove that a row exists.
    UIGenericInfoBarPartial& rowOf(const std::string& id) {
        for (const Ref<UIGenericInfoBarPartial>& row : loadout().InfoBars())
            if (row->Leveler->Id == id)
                return *row;
        throw std::runtime_error("no row for " + id);
    }

    // Goes through the row's own button handler, so a row that cannot be selected gets the chance
    // to refuse.
    void tap(const std::string& id) { rowOf(id).ClickBtnBuy(); }

    bool doneEnabled() { return loadout().BtnDone->Interactable(); }

    std::vector<Ref<Leveler>> equippableItems() {
        std::vector<Ref<Leveler>> items;
        for (const Ref<Leveler>& item : director().Gear)
            if (IsItemEquippable(*item))
                items.push_back(item);
        return items;
    }

    // Built with hero(), which works here because the base class has already set up the game. The
    // order differs from the one the view lists, so sorting shows, and HH3 comes last, which makes
    // it the sixth when all are preselected.
    const std::vector<Ref<Leveler>> six = heroes({"HD2", "HU3", "HU1", "HE1", "HE3", "HH3"});
};

TEST_F(SelectLoadoutTest, HeroesAreListedClassByClassInTheFixedOrder) {
    openForHeroes(six, {});
    EXPECT_EQ(loadout().TxtHeader->Text(), "Select Heroes");
    EXPECT_EQ(listedRows(), (Ids{"HU1", "HU3", "HE3", "HE1", "HD2", "HH3"}));
}

TEST_F(SelectLoadoutTest, TheGuardiansFactionComesFirstWhenAsked) {
    Leveler& guardian = *director().Guardians.front();
    director().GuardiansActive->Add(guardian, BattleSlot::Guardian, true, true);
    const auto factionOf = [](const Leveler& each) {
        for (const Attribute& attribute : each.Attributes)
            if (attribute.Name == AttributeName::Faction)
                return attribute.Value;
        return AttributeValue::Null;
    };
    openForHeroes(six, {}, true);
    const Ids order = {"HU1", "HU3", "HE3", "HE1", "HD2", "HH3"};
    Ids expected;
    // Two passes over the fixed order: first the heroes who share the guardian's faction, then the
    // others. Within each group the fixed order must be kept.
    for (const bool same : {true, false})
        for (const std::string& id : order)
            if ((factionOf(hero(id)) == factionOf(guardian)) == same)
                expected.push_back(id);
    EXPECT_EQ(listedRows(), expected);
    EXPECT_NE(expected, order) << "the guardian's faction changes the order here";
}

TEST_F(SelectLoadoutTest, AHeroOfAClassOutsideTheOrderGetsARowThatIsNeverListed) {
    Leveler& monk = hero("HE1");
    // The hero itself is changed before the view opens, so of six candidates only five have a
    // class with a place in the order.
    for (Attribute& attribute : monk.Attributes)
        if (attribute.Name == AttributeName::Class)
            attribute.Value = AttributeValue::ClassType_Monk;
    openForHeroes(six, {});
    const Ids listed = listedRows();
    EXPECT_EQ(listed, (Ids{"HU1", "HU3", "HE3", "HD2", "HH3"}));
    EXPECT_NO_THROW(rowOf("HE1"));
}

TEST_F(SelectLoadoutTest, FivePreselectedFillTheSlotsAndLockTheOtherRows) {
    openForHeroes(six, heroes({"HE3", "HU3", "HU1", "HD2", "HE1"}));
    // The slots follow the order in which the heroes were chosen, not the order of the list.
    EXPECT_EQ(slotted(), (Ids{"HE3", "HU3", "HU1", "HD2", "HE1"}));
    EXPECT_TRUE(doneEnabled());
    EXPECT_FALSE(rowOf("HH3").Selectable);
    EXPECT_TRUE(rowOf("HU1").Selectable) << "a chosen one can still be put back";
    tap("HH3");
    EXPECT_EQ(slotted(), (Ids{"HE3", "HU3", "HU1", "HD2", "HE1"})) << "a sixth is refused";

    loadout().RemoveItem(hero("HU3"));
    EXPECT_EQ(slotted(), (Ids{"HE3", "HU1", "HD2", "HE1"})) << "the gap closes";
    EXPECT_FALSE(doneEnabled());
    EXPECT_FLOAT_EQ(loadout().TxtBtnDoneText->Tint.A, 0.5f);
    EXPECT_TRUE(rowOf("HH3").Selectable);

    tap("HH3");
    // HU3 stood in the second slot, but the others moved up when it left, so the new hero goes to
    // the end.
    EXPECT_EQ(slotted(), (Ids{"HE3", "HU1", "HD2", "HE1", "HH3"}));
    EXPECT_TRUE(doneEnabled());
}

TEST_F(SelectLoadoutTest, MoreThanFivePreselectedAreCutToFive) {
    openForHeroes(six, six);
    EXPECT_EQ(loadout().LevelersSelected().size(), 5u);
    EXPECT_EQ(slotted().size(), 5u);
    EXPECT_FALSE(rowOf("HH3").Selectable) << "the sixth is not chosen and cannot be";
}

TEST_F(SelectLoadoutTest, ClearAllEmptiesTheSlotsAndFreesEveryRow) {
    openForHeroes(six, heroes({"HE3", "HU3", "HU1", "HD2", "HE1"}));
    loadout().btnClickClearAll();
    EXPECT_TRUE(slotted().empty());
    EXPECT_TRUE(loadout().LevelersSelected().empty());
    for (const std::string& id : listedRows()) {
        EXPECT_TRUE(rowOf(id).Selectable) << id;
        EXPECT_FALSE(rowOf(id).Selected()) << id;
    }
    EXPECT_FALSE(doneEnabled());
}

TEST_F(SelectLoadoutTest, WithNoCandidateTheMessageShowsAndTheChoiceStaysOnItsSlots) {
    openForHeroes(six, heroes({"HU1"}));
    // The first opening has made six rows, so this one without candidates has rows to hide. The
    // chosen hero is not among the candidates and must keep its slot all the same.
    openForHeroes({}, heroes({"HU1"}));
    EXPECT_EQ(loadout().TxtNoRecords->Text(), "You don't have any heroes that match the restrictions.");
    EXPECT_TRUE(loadout().TxtNoRecords->Owner().IsActiveSelf());
    EXPECT_TRUE(listedRows().empty());
    EXPECT_EQ(slotted(), (Ids{"HU1"}));
}

TEST_F(SelectLoadoutTest, RowsAreMadeOncePerLevelerAndAnOpeningForItemsHidesTheHeroes) {
    openForHeroes(six, {});
    const std::size_t rows = loadout().InfoBars().size();
    openForHeroes(six, {});
    EXPECT_EQ(loadout().InfoBars().size(), rows);

    const std::vector<Ref<Leveler>> items = equippableItems();
    ASSERT_FALSE(items.empty());
    // Done by hand, because openForHeroes would set the mode for heroes.
    loadout().ClearSlots();
    loadout().Levelers = items;
    loadout().SetLevelersSelected({});
    loadout().SelectModeType = SelectModeType::Items;
    loadout().Show();
    Play(0.3);
    EXPECT_EQ(loadout().TxtHeader->Text(), "Select Items");
    // The ids of the heroes opened before all start with H, so one found here would be a row left
    // showing from that opening.
    for (const std::string& id : listedRows())
        EXPECT_FALSE(id.starts_with("H")) << id;
    EXPECT_TRUE(doneEnabled()) << "items need no full five";
}

TEST_F(SelectLoadoutTest, DoneFromTheGearScreenEquipsExactlyTheChoice) {
    const std::vector<Ref<Leveler>> items = equippableItems();
    ASSERT_GE(items.size(), 3u);
    Leveler& a = *items[0];
    Leveler& b = *items[1];
    Leveler& c = *items[2];
    // EquipItem works as a switch: the same call takes off an equipped item and puts on one that
    // is not. Only equipped items are passed here, so everything is off before the two below go
    // on.
    for (const Ref<Leveler>& item : items)
        if (ConstantsManager::IsItemEquipped(*item))
            ConstantsManager::EquipItem(*item, true);
    ConstantsManager::EquipItem(a, true);
    ConstantsManager::EquipItem(b, true);

    loadout().ClearSlots();
    loadout().Levelers = items;
    // The three items cover the three cases: the first is worn but not chosen and must come off,
    // the second is both and must stay on, the third is only chosen and must go on. Switching each
    // chosen item blindly would take the second one off.
    loadout().SetLevelersSelected({b, c});
    loadout().SelectModeType = SelectModeType::ItemsEquipFromMainGearScreen;
    loadout().GetPlainClonedIcons({b, c});
    loadout().Show();
    Play(0.3);
    EXPECT_EQ(loadout().TxtHeader->Text(), "Equip Items");
    loadout().btnClickButtonDone();
    Play(0.3);

    EXPECT_FALSE(loadout().IsVisible());
    EXPECT_FALSE(ConstantsManager::IsItemEquipped(a));
    EXPECT_TRUE(ConstantsManager::IsItemEquipped(b));
    EXPECT_TRUE(ConstantsManager::IsItemEquipped(c));

    // Candidates and mode are not set again and still hold from the opening before; only the
    // choice is emptied.
    loadout().SetLevelersSelected({});
    loadout().Show();
    Play(0.3);
    loadout().btnClickButtonDone();
    EXPECT_TRUE(ConstantsManager::IsItemEquipped(b)) << "an empty choice changes nothing";
}

TEST_F(SelectLoadoutTest, AMainViewSwitchClosesTheSelection) {
    openForHeroes(six, {});
    // Without this, the last check would also pass if the selection had never opened.
    ASSERT_TRUE(loadout().IsVisible());
    hub().ShowMainView(MainView::Gear);
    Play(0.3);
    EXPECT_FALSE(loadout().IsVisible());
}

} // namespace
} // namespace Ravelnor::CurrentGame
