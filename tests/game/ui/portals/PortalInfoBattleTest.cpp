/*
 * Drives the portal's battle preview inside a running game scene: a dungeon or challenge is
 * opened, heroes and items are chosen, and labels, buttons and icon places are read back. The
 * choice goes in through SetLevelersSelected and comes out as a saved loadout or, after
 * ClickBtnBattle, as the active party. Loadouts, guardians, balances and challenge levels live in
 * game objects that the screen reads, so it matters whether a test sets them before or after
 * opening or refreshing the screen. Checks on animations and passages come after Play or Frame has
 * moved time on.
 */
#include "PortalScene.h"

#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"
#include "framework/gamesystems/Ids.h"
#include "game/battle/party/Party.h"
#include "game/battle/party/PartyMember.h"
#include "game/ui/heroes/UISelectLoadoutView.h"
#include "game/ui/portals/UIPortalInfoBattleView.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/world/Area.h"
#include "game/world/ConstantsManager.h"
#include "game/world/World.h"
#include "game/world/templates/TemplateBoss.h"
#include "support/HeldPart.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <tuple>

namespace Ravelnor::CurrentGame {
namespace {

// Index into a hero's PrestigeLevelers. The level found there is what these tests treat as the
// hero's rank, both when party() reads it and when ranks are bought for the stage party.
constexpr int RankLeveler = 1;

class PortalInfoBattleTest : public PortalScene {
protected:
    UIPortalInfoBattleView& screen() { return *hub().PortalInfoBattleView(); }

    /// The first heroes of a class, in the order of the game's list.
    std::vector<Ref<Leveler>> heroesOf(AttributeValue heroClass, int count) {
        // The loop runs through the whole list, and the count check stops further additions. If
        // the content holds too few heroes, the expectation below reports it but does not end the
        // test, and a shorter list is returned.
        std::vector<Ref<Leveler>> found;
        for (const Ref<Leveler>& hero : director().Heroes)
            if (Count(found) < count && HasAttribute(hero->Attributes, AttributeName::Class, heroClass))
                found.push_back(hero);
        EXPECT_EQ(Count(found), count) << "the content has too few heroes of the class";
        return found;
    }
    // The order is fixed and the tests rely on it: indexes 0 and 1 are warriors, 2 and 3 are
    // mages, and 4 is the hunter.
    std::vector<Ref<Leveler>> fiveHeroes() {
        std::vector<Ref<Leveler>> five = heroesOf(AttributeValue::ClassType_Warrior, 2);
        for (const Ref<Leveler>& mage : heroesOf(AttributeValue::ClassType_Mage, 2))
            five.push_back(mage);
        five.push_back(heroesOf(AttributeValue::ClassType_Hunter, 1).front());
        return five;
    }

    // The hub must show the portals before the preview is asked for. The closing Play lets the
    // opening animation finish, so callers can read labels and icons at once.
    void open(const std::string& worldId, PortalInfoBattleViewType type) {
        showPortals();
        hub().OpenPortalInfoBattleView(worldId, type);
        Play(AnimationsDone);
    }
    // Both lists are handed over on each call. Leaving out the items therefore replaces an earlier
    // item choice with an empty one instead of keeping it.
    void choose(const std::vector<Ref<Leveler>>& heroes, const std::vector<Ref<Leveler>>& items = {}) {
        screen().SetLevelersSelected(heroes, SelectModeType::Heroes);
        screen().SetLevelersSelected(items, SelectModeType::Items);
    }
    // Paths are relative to the preview's own root, whose name is put in front. Require makes a
    // wrong path fail here and not at some later use.
    SceneObject& mine(std::string_view path) {
        return Require(screen().Owner().Find(std::string(Preview) + std::string(path)));
    }
    std::string label(std::string_view path) { return Require(mine(path).Get<Label>()).Text(); }
    bool shownPart(std::string_view path) { return mine(path).IsActive(); }

    // The current challenge is asked for by id and then looked up in the list, so a test gets the
    // game's own World object. Changes to its level or kills are what the screen sees.
    World& challenge() {
        const std::string id = worlds().GetCurrentChallengeDungeon(false, true);
        return Require(FindById(worlds().ChallengeDungeons, id));
    }
    // A reference to the live balance: tests set it directly, and later purchases show in the same
    // object. Ranks for a dungeon are paid from it.
    Stat& shards() { return director().Balance(StatCode::ExtraCurrency1); }
    Stat& portalCoins() { return director().Balance(StatCode::ExtraCurrency4); }

    /// Who stands where at which rank, and what is worn.
    std::map<std::string, std::pair<int, int>> party() {
        std::map<std::string, std::pair<int, int>> members;
        for (const Ref<PartyMember>& member : director().HeroesActive->PartyMembers())
            members[member->Leveler->Id] = {member->BattleSlot,
                                            member->Leveler->PrestigeLevelers[RankLeveler]->CurrentLevel};
        return members;
    }
    // Ids come in the order of the gear list, not in the order of equipping, so snapshots taken
    // before and after a battle can be compared directly.
    std::vector<std::string> equipped() {
        std::vector<std::string> ids;
        for (const Ref<Leveler>& item : director().Gear)
            if (HasValue(item->Attributes, AttributeValue::ObjectType_Equipped))
                ids.push_back(item->Id);
        return ids;
    }
    /// Items that the player has found, and one that a true death took away.
    std::vector<Ref<Leveler>> foundItems(int count) {
        std::vector<Ref<Leveler>> items;
        // Gear without unlockables is passed over. What is taken gets level 1 and so counts as
        // found; a test that needs a lost item sets it back to level 0 itself. Fewer than count
        // may come back.
        for (const Ref<Leveler>& item : director().Gear)
            if (Count(items) < count && !item->Unlockables.empty()) {
                item->SetLevel(1, true, false);
                items.push_back(item);
            }
        return items;
    }
};

TEST_F(PortalInfoBattleTest, AnAreaLoadoutPlacesHeroesByClassAndIsNamedForTheGuardian) {
    open(ConstantsManager::Dungeons::One_DeathAbyss, PortalInfoBattleViewType::Dungeon);
    // Opened before any choice is made, since the loadout's id is built from the area on the
    // screen. A refused loadout must also leave nothing behind in the director's store, which the
    // second check covers.
    std::vector<Ref<Leveler>> five = fiveHeroes();
    choose({five.begin(), five.begin() + 4});
    EXPECT_FALSE(screen().createSavedLoadout()) << "four heroes are no loadout";
    EXPECT_FALSE(director().GetSavedLoadout(ConstantsManager::Dungeons::One_DeathAbyss, true));

    // The hunter is chosen first, the mages before the warriors: the classes still take their turns.
    choose({five[4], five[2], five[0], five[3], five[1]});
    const std::optional<SavedLoadout> loadout = screen().createSavedLoadout();
    ASSERT_TRUE(loadout);
    // The id is the area's id followed by the first active guardian's id; with no guardian active,
    // the area's id stands alone.
    const std::string guardian =
        director().GuardiansActive->Count() > 0 ? director().GuardiansActive->Levelers()[0]->Id : std::string();
    EXPECT_EQ(loadout->Id, ConstantsManager::Dungeons::One_DeathAbyss + guardian);
    // Warriors come first, then the hunter, then the mages, and within a class the order of
    // choosing counts. Chosen as 4, 2, 0, 3, 1, the heroes are listed as 0, 1, 4, 2, 3: the
    // warriors get 300 and 200, the hunter 500, the mages 600 and 700.
    const std::vector<std::pair<std::string, int>> expected = {
        {five[0]->Id, 300}, {five[1]->Id, 200}, {five[4]->Id, 500}, {five[2]->Id, 600}, {five[3]->Id, 700}};
    ASSERT_EQ(loadout->HeroInfo.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(loadout->HeroInfo[i].HeroId, expected[i].first) << i;
        EXPECT_EQ(loadout->HeroInfo[i].BattleSlot, expected[i].second) << i;
        EXPECT_EQ(loadout->HeroInfo[i].Rank, 0) << i;
    }
    EXPECT_TRUE(director().GetSavedLoadout(*loadout->Id, false));
    EXPECT_TRUE(shownPart("Buttons/Battle"));
    EXPECT_TRUE(Require(mine("Buttons/Battle").Get<Button>()).Interactable());
}

TEST_F(PortalInfoBattleTest, ADungeonOffersTheLoadoutKeptWithTheOtherGuardianAndStoresItsOwn) {
    Party& guardians = *director().GuardiansActive;
    // The party is emptied first so that gu2 is certain to be the first member, the one whose id
    // ends the loadout's name.
    guardians.RemoveAll(false, false, false);
    guardians.Add(Require(FindById(director().Guardians, "gu2")), 800, false, false);
    const std::vector<Ref<Leveler>> five = fiveHeroes();
    // Kept under gu1 while gu2 is active, so an exact lookup for the current guardian finds
    // nothing and the screen has to fall back to this one.
    SavedLoadout withFirst;
    withFirst.Id = std::string("aread_01gu1");
    for (const Ref<Leveler>& hero : five)
        withFirst.HeroInfo.push_back({hero->Id, 0, 0});
    director().AddSavedLoadout(withFirst);

    open(ConstantsManager::Dungeons::One_DeathAbyss, PortalInfoBattleViewType::Dungeon);
    EXPECT_EQ(screen().LevelersSelectedHeroes().size(), 5u);
    // Saving writes under the active guardian's id and does not rename the loadout that was
    // offered: aread_01gu1 goes in, aread_01gu2 is added, and both exist afterwards.
    const std::optional<SavedLoadout> stored = screen().createSavedLoadout();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Id, "aread_01gu2");
    EXPECT_TRUE(director().GetSavedLoadout("aread_01gu1", false)) << "the other guardian's stays";

    // Without a guardian the area's own name is looked up, and a raid is looked up the same way.
    guardians.RemoveAll(false, false, false);
    // Loadouts ending in gu1 and gu2 are both stored by now, yet neither is found. Once the party
    // has no guardian, only the bare area id matches.
    EXPECT_FALSE(UIPortalInfoBattleView::getSavedLoadout(AreaType::Dungeon, "aread_01", &guardians));
    director().AddSavedLoadout(SavedLoadout{std::string("arear_2_01"), withFirst.HeroInfo, {}});
    EXPECT_TRUE(UIPortalInfoBattleView::getSavedLoadout(AreaType::Raid, "arear_2_01", &guardians));
}

TEST_F(PortalInfoBattleTest, AChallengeNeverEnteredOffersAnEarlierChallengesLoadoutWithoutLostItems) {
    World& today = challenge();
    const std::vector<Ref<Leveler>> five = fiveHeroes();
    const std::vector<Ref<Leveler>> items = foundItems(2);
    ASSERT_EQ(items.size(), 2u);
    // An id that differs from today's challenge, so the five heroes can reach the screen only
    // through the fallback to an earlier challenge.
    SavedLoadout earlier;
    earlier.Id = std::string("areachall_99");
    for (const Ref<Leveler>& hero : five)
        earlier.HeroInfo.push_back({hero->Id, 0, 0});
    earlier.HeroInfo.push_back({five[0]->Id, 0, 0}); // a damaged save that names a hero twice
    // Three ids that should shrink to one: the first item is still found, the second loses its
    // level below, and the third matches no gear at all. The six hero entries shrink to five in
    // the same way, as the repeated one is dropped.
    earlier.EquippedItemIds = std::vector<std::string>{items[0]->Id, items[1]->Id, "no such item"};
    director().AddSavedLoadout(earlier);
    items[1]->SetLevel(0, false, false); // taken by a true death

    open(today.Id, PortalInfoBattleViewType::Challenge);
    ASSERT_EQ(screen().LevelersSelectedHeroes().size(), 5u);
    for (std::size_t i = 0; i < five.size(); ++i)
        EXPECT_EQ(screen().LevelersSelectedHeroes()[i], five[i]) << i;
    ASSERT_EQ(screen().LevelersSelectedItems().size(), 1u);
    EXPECT_EQ(screen().LevelersSelectedItems()[0], items[0]);

    // Each hero's icon stands on its own place.
    std::set<const SceneObject*> places;
    for (const Ref<UIGenericIconPartial>& icon : screen().IconsHeroes()) {
        EXPECT_TRUE(icon->Owner().IsActive());
        places.insert(icon->Owner().Parent());
    }
    EXPECT_EQ(places.size(), 5u);
}

TEST_F(PortalInfoBattleTest, EveryIconStandsOnThePlaceOfItsBattleSlot) {
    // A kept loadout puts each hero on the place it was kept for, whatever the order of the list.
    const std::vector<Ref<Leveler>> five = fiveHeroes();
    SavedLoadout kept;
    kept.Id = std::string(ConstantsManager::Dungeons::One_DeathAbyss);
    // Paired by index with fiveHeroes: the warriors get 200 and 300, the mages 500 and 600, the
    // hunter 700. This differs from the places their classes would give them, so a screen that
    // ignored the kept slots would fail.
    const int keptSlots[] = {200, 300, 500, 600, 700};
    for (std::size_t i = 0; i < five.size(); ++i)
        kept.HeroInfo.push_back({five[i]->Id, 0, keptSlots[i]});
    director().AddSavedLoadout(kept);
    open(ConstantsManager::Dungeons::One_DeathAbyss, PortalInfoBattleViewType::Dungeon);
    // A hidden or detached icon gives an empty name, which matches no slot, so one comparison
    // checks both that the icon shows and where it stands.
    const auto placeOf = [](const Ref<UIGenericIconPartial>& icon) {
        return icon->Owner().IsActive() && icon->Owner().Parent() ? icon->Owner().Parent()->Name : std::string();
    };
    ASSERT_EQ(screen().IconsHeroes().size(), five.size());
    for (std::size_t i = 0; i < five.size(); ++i)
        EXPECT_EQ(placeOf(screen().IconsHeroes()[i]), "Slot" + std::to_string(keptSlots[i])) << i;
    // The places are children in a fixed order of their own, from Slot600 to Slot300, which does
    // not follow the slot numbers. Code that looks for a place must go by its name and not by its
    // index.
    const auto& places = mine("Description/Content/Yours/Heroes").Children();
    ASSERT_EQ(places.size(), 5u);
    EXPECT_EQ(places.front()->Name, "Slot600");
    EXPECT_EQ(places.back()->Name, "Slot300");

    // Without one, heroes who all want the back line take their first choice, then their second, then what is left
    // in the order 700, 600, 500, 300, 200.
    std::vector<Ref<Leveler>> ranged = heroesOf(AttributeValue::ClassType_Hunter, 3);
    for (const Ref<Leveler>& mage : heroesOf(AttributeValue::ClassType_Mage, 2))
        ranged.push_back(mage);
    choose(ranged);
    const char* const wanted[] = {"Slot500", "Slot700", "Slot600", "Slot300", "Slot200"};
    ASSERT_EQ(screen().IconsHeroes().size(), std::size(wanted));
    for (std::size_t i = 0; i < std::size(wanted); ++i)
        EXPECT_EQ(placeOf(screen().IconsHeroes()[i]), wanted[i]) << i;

    // The challenge's team stands in the free places but the boss's, which is the boss's own.
    World& today = challenge();
    today.Level->SetLevel(1, true, false);
    open(today.Id, PortalInfoBattleViewType::Challenge);
    const std::vector<AreaLevelBosses>& entries = today.Areas.front()->AreaLevelBosses;
    // The first level has no entry of its own and meets the team that serves every level.
    const auto entry = std::find_if(entries.begin(), entries.end(), [](const AreaLevelBosses& each) {
        return each.Level == AreaLevelBosses::EveryLevel && each.TemplateBoss && each.MiniBosses.size() == 4;
    });
    ASSERT_NE(entry, entries.end()) << "the content's challenge has a team of four and a boss for every level";
    const std::vector<Ref<UIGenericIconPartial>>& enemies = screen().ClonedSlotIconsEnemyHeroes();
    ASSERT_GE(enemies.size(), 5u);
    const char* const teamPlaces[] = {"Slot700", "Slot600", "Slot500", "Slot200"};
    for (std::size_t i = 0; i < std::size(teamPlaces); ++i) {
        ASSERT_TRUE(entry->MiniBosses[i]->IsNormalEnemy) << i;
        EXPECT_EQ(enemies[i]->TemplateBoss, entry->MiniBosses[i]) << i;
        EXPECT_EQ(placeOf(enemies[i]), teamPlaces[i]) << i;
        // Slot names are the same on both sides, so the name alone would not reveal an enemy
        // placed among the player's heroes. The grandparent tells the sides apart.
        EXPECT_EQ(enemies[i]->Owner().Parent()->Parent(), &mine("Description/Content/Enemies/Heroes")) << i;
    }
    EXPECT_EQ(enemies[4]->TemplateBoss, entry->TemplateBoss);
    EXPECT_EQ(placeOf(enemies[4]), "Slot300");
    EXPECT_EQ(label("Description/Content/Enemies/Name"), "Enemy Loadout:");
    EXPECT_FALSE(shownPart("Description/Content/Yours/Guardian")) << "no guardian fights in the challenge";
}

TEST_F(PortalInfoBattleTest, TheSelectionOpensWithTheChoiceAndHandsItBack) {
    // Nothing kept and nothing chosen: the places are empty, and the guardian who goes along shows beside them.
    Party& guardians = *director().GuardiansActive;
    guardians.RemoveAll(false, false, false);
    Leveler& guardian = Require(FindById(director().Guardians, "gu1"));
    guardians.Add(guardian, 800, false, false);
    open(ConstantsManager::Dungeons::One_DeathAbyss, PortalInfoBattleViewType::Dungeon);
    EXPECT_TRUE(screen().IconsHeroes().empty());
    EXPECT_TRUE(shownPart("Description/Content/Yours/Guardian"));
    EXPECT_EQ(Require(mine("Description/Content/Yours/Guardian").Get<Image>()).Picture, guardian.AssetsUI().Icon);
    EXPECT_EQ(label("Description/Content/Yours/Name"), "Your Loadout:");

    const std::vector<Ref<Leveler>> five = fiveHeroes();
    // The selection offers owned heroes only, and IsActive is what marks a hero as owned. It has
    // to be set before the selection opens.
    for (const Ref<Leveler>& hero : five)
        hero->IsActive = true;
    choose(five);
    screen().ClickBtnChooseHeroes();
    Play(AnimationsDone);
    UISelectLoadoutView& selection = *hub().SelectLoadoutView();
    EXPECT_TRUE(selection.IsVisible());
    EXPECT_EQ(selection.SelectModeType, SelectModeType::Heroes);
    EXPECT_EQ(selection.LevelersSelected(), five);
    for (const Ref<Leveler>& offered : selection.Levelers)
        EXPECT_TRUE(offered->IsActive) << offered->Id << " is offered without being owned";

    // What comes back is copied: the selection may change its own list afterwards.
    std::vector<Ref<Leveler>> fewer(five.begin(), five.begin() + 3);
    screen().SetLevelersSelected(fewer, SelectModeType::Heroes);
    fewer.clear();
    EXPECT_EQ(screen().LevelersSelectedHeroes().size(), 3u);
    EXPECT_EQ(screen().IconsHeroes().size(), 3u);

    // Clearing forgets the choice and takes its icons off the places; the selection keeps its own.
    screen().ClearLevelersSelected();
    EXPECT_TRUE(screen().LevelersSelectedHeroes().empty());
    // Icons may stay in the list after clearing, so the loop asks that they be hidden, not that
    // the list be empty.
    for (const Ref<UIGenericIconPartial>& icon : screen().IconsHeroes())
        EXPECT_FALSE(icon->Owner().IsActive());
}

TEST_F(PortalInfoBattleTest, TheChallengesLevelDecidesItsStarsEnemyGearAndBoss) {
    World& today = challenge();
    today.Level->SetLevel(1, true, false);
    open(today.Id, PortalInfoBattleViewType::Challenge);
    EXPECT_EQ(label("Description/Content/Level Rank/Level"), "Level 1      0 Stars");
    EXPECT_FALSE(shownPart("Description/Content/Level Rank/Stars"));
    EXPECT_EQ(label("Buttons/Battle/Price/Amount"), "1");
    // The icon lists can hold more entries than are in use, so here and below the active ones are
    // counted and the list's size is not trusted.
    for (const Ref<UIGenericIconPartial>& icon : screen().ClonedSlotIconsEnemyItems())
        EXPECT_FALSE(icon->Owner().IsActive()) << "no gear at the first level";
    int enemies = 0;
    for (const Ref<UIGenericIconPartial>& icon : screen().ClonedSlotIconsEnemyHeroes())
        enemies += icon->Owner().IsActive();
    EXPECT_EQ(enemies, 5) << "four of the team and the boss";

    const std::vector<Ref<Leveler>>& gear = today.Areas.front()->EquippedItems;
    ASSERT_GE(gear.size(), 3u);
    // Each row gives the challenge level, the level of the enemy's gear and the number of items
    // shown. Level 5, for example, shows three items of level 2 and 5 - 1 = 4 stars.
    for (const auto& [level, itemLevel, items] : {std::tuple{2, 1, 2}, {5, 2, 3}, {7, 5, 3}}) {
        today.Level->SetLevel(level, true, false);
        screen().Refresh();
        EXPECT_EQ(label("Description/Content/Level Rank/Level"), "Level " + std::to_string(level)) << level;
        int shownItems = 0;
        for (const Ref<UIGenericIconPartial>& icon : screen().ClonedSlotIconsEnemyItems())
            shownItems += icon->Owner().IsActive();
        EXPECT_EQ(shownItems, items) << level;
        EXPECT_EQ(gear[0]->CurrentLevel, itemLevel) << level;
        EXPECT_TRUE(ConstantsManager::IsItemEquipped(*gear[0])) << level;
        int stars = 0;
        for (int n = 1; n <= UIPortalInfoBattleView::StarCount; ++n)
            stars += shownPart("Description/Content/Level Rank/Stars/Star" + std::to_string(n));
        EXPECT_EQ(stars, level - 1) << level;
    }

    // After a lost attempt the next is free, and another dungeon may be bought.
    today.Kills().Add(1, false);
    screen().Refresh();
    EXPECT_EQ(screen().CostToEnter(), 0);
    EXPECT_EQ(label("Buttons/Battle/Caption"), "Battle Free");
    EXPECT_TRUE(shownPart("Buttons/Change"));
    EXPECT_EQ(label("Buttons/Change/Price/Amount"), "500");

    // A day finished after a lost attempt offers the same change through the reset alone, at the same price.
    today.Level->SetLevel(today.Level->MaxLevels, true, false);
    // A full party is chosen so that the shut battle button can only come from the finished day
    // and not from missing heroes.
    choose(fiveHeroes());
    EXPECT_FALSE(shownPart("Buttons/Change"));
    EXPECT_TRUE(shownPart("Buttons/Reset"));
    EXPECT_EQ(label("Buttons/Reset/Price/Amount"), "500");
    EXPECT_FALSE(Require(mine("Buttons/Battle").Get<Button>()).Interactable());
}

TEST_F(PortalInfoBattleTest, AChallengeOpensOnceTheFacesOfItsTeamAreIn) {
    World& today = challenge();
    const AreaLevelBosses& team = today.Areas.front()->AreaLevelBosses.front();
    ASSERT_FALSE(team.MiniBosses.empty());
    // The team's pictures lie in a part that arrives later than the rest. The last member's
    // picture leads to that part, and without one the test would have nothing to hold back.
    const PackPart* faces = team.MiniBosses.back()->Icon->Region.Source->LaterPart();
    ASSERT_TRUE(faces);
    {
        // The part is held back for as long as this object lives, so the braces matter: leaving
        // the block lets the faces arrive, and the screen may open after that.
        const HeldPart held(*faces);
        open(today.Id, PortalInfoBattleViewType::Challenge);
        Play(1);
        EXPECT_FALSE(screen().IsVisible()) << "never shown with a face missing";
    }
    Play(AnimationsDone);
    EXPECT_TRUE(screen().IsVisible());

    // Asked for and then left: it does not come up by itself when the player is back at the portals.
    hub().ShowMainView(MainView::Heroes);
    Play(AnimationsDone);
    {
        // The request is made, abandoned and followed by a return to the portals, all while the
        // faces are held. They arrive after the block, when a forgotten request would bring the
        // screen up.
        const HeldPart held(*faces);
        open(today.Id, PortalInfoBattleViewType::Challenge);
        hub().ShowMainView(MainView::Heroes);
        Play(AnimationsDone);
        showPortals();
    }
    Play(AnimationsDone);
    EXPECT_FALSE(screen().IsVisible());
}

TEST_F(PortalInfoBattleTest, AChallengeDrawnAnewShowsItsTeamOnceTheirFacesAreIn) {
    // Gives two answers: whether an enemy picture is on show, and whether one of those on show has
    // not arrived yet. A whole team gives true and false, a waiting team false and false; a first
    // answer of true with a second of true would be a visible gap.
    const auto showsAFaceMissing = [this] {
        bool shown = false, missing = false;
        for (const Ref<UIGenericIconPartial>& icon : screen().ClonedSlotIconsEnemyHeroes())
            for (const Ref<Image>& image : icon->Owner().GetAllInChildren<Image>(Search::IncludeInactive))
                if (image->Owner().IsActive() && icon->Owner().IsActive() && image->Picture) {
                    shown = true;
                    missing |= !image->Picture->IsIn();
                }
        return std::pair{shown, missing};
    };
    World& today = challenge();
    today.Kills().Add(1, false);
    open(today.Id, PortalInfoBattleViewType::Challenge);
    ASSERT_EQ(showsAFaceMissing(), std::pair(true, false));
    gems().SetValue(1501, false, true);
    {
        // A deque builds its elements in place and does not move them as it grows, so a held part
        // need not be movable. All the enemy parts are held because the next challenge is not
        // known beforehand.
        std::deque<HeldPart> held; // whichever challenge comes next
        for (const auto& part : Assets::Current().Parts())
            if (part->Name.starts_with("enemies-"))
                held.emplace_back(*part);
        screen().ClickBtnChange();
        ASSERT_NE(screen().WorldId, today.Id);
        Play(1);
        // Unlike a first opening, a change does not hide the screen while pictures are on their
        // way; just the enemy team is held back.
        EXPECT_TRUE(screen().IsVisible());
        EXPECT_EQ(showsAFaceMissing(), std::pair(false, false)) << "its team waits, drawn with no face missing";
    }
    Play(AnimationsDone);
    EXPECT_EQ(showsAFaceMissing(), std::pair(true, false));
}

TEST_F(PortalInfoBattleTest, AnotherChallengeCostsMoreThanItsPriceAndIsRefusedDuringAPassage) {
    World& today = challenge();
    today.Kills().Add(1, false);
    open(today.Id, PortalInfoBattleViewType::Challenge);
    // The price is 500 and the balance has to be above it. With exactly 500 the press changes
    // neither the gems nor the challenge.
    gems().SetValue(500, false, true);
    screen().ClickBtnChange();
    EXPECT_EQ(gems().Value(), 500) << "equal to the price is not enough";
    EXPECT_EQ(screen().WorldId, today.Id);

    gems().SetValue(1501, false, true);
    director().IsUsingPortal = true;
    screen().ClickBtnChange();
    EXPECT_EQ(gems().Value(), 1501) << "ignored while the party passes through a portal";
    director().IsUsingPortal = false;

    screen().ClickBtnChange();
    // 1501 - 500 = 1001. The first change raises the reset count to 1, which doubles the next
    // price to 1000, and it clears the lost attempt of the challenge left behind.
    EXPECT_EQ(gems().Value(), 1001);
    EXPECT_NE(screen().WorldId, today.Id);
    EXPECT_EQ(worlds().ChallengeResets, 1);
    EXPECT_EQ(UIPortalInfoBattleView::getCostToReset(), 1000);
    EXPECT_EQ(today.Kills().Value(), 0);
}

TEST_F(PortalInfoBattleTest, BattleSwapsThePartyBeforeRankOnlyModeAndTheStagePartyComesBack) {
    World& today = challenge();
    today.Level->SetLevel(4, true, false);
    // The stage party holds ranks and an item, so that the way back has something to give back.
    Party& stageParty = *director().HeroesActive;
    ASSERT_GT(stageParty.Count(), 0);
    shards().SetValue(100000, false, true);
    Leveler& stageRank = *stageParty.Levelers().front()->PrestigeLevelers[RankLeveler];
    ASSERT_TRUE(ConstantsManager::BuyPrestigeLevel(stageRank, 3, director().Currencies, false));
    const std::vector<Ref<Leveler>> items = foundItems(2);
    ConstantsManager::EquipItem(*items[0], true);
    // The snapshots are taken after the ranks are bought and the item is put on, and before the
    // preview opens. They are what the return to the stage has to reproduce, with the shards
    // already reduced by the purchase.
    const auto partyBefore = party();
    const std::vector<std::string> equippedBefore = equipped();
    const double shardsBefore = shards().Value();

    open(today.Id, PortalInfoBattleViewType::Challenge);
    const std::vector<Ref<Leveler>> five = fiveHeroes();
    // The other item is chosen on purpose: if the swap left the stage party's gear alone, items[0]
    // would still be worn inside the challenge.
    choose(five, {items[1]});
    portalCoins().SetValue(1, false, true);
    screen().ClickBtnBattle();
    EXPECT_TRUE(director().IsUsingPortal);
    EXPECT_EQ(portalCoins().Value(), 0);
    screen().ClickBtnClose(); // the swap does not depend on the screen staying open

    // One long frame covers both the swap and the start of rank-only mode.
    Play(1.5);
    // A single frame of 0.3 instead of many short ones. The swap has to come before rank-only mode
    // even when both fall due in the same frame.
    Frame(0.3);
    Play(0.5);
    ASSERT_EQ(worlds().CurrentLocation, today.Id);
    EXPECT_TRUE(director().RankOnlyMode);
    const auto inside = party();
    ASSERT_EQ(inside.size(), 5u);
    for (const Ref<Leveler>& hero : five) {
        ASSERT_TRUE(inside.count(hero->Id)) << hero->Id;
        // Inside the challenge the rank is given and not bought, so it must leave no trace in the
        // shard balance checked at the end.
        EXPECT_EQ(inside.at(hero->Id).second, 900) << hero->Id;
    }
    EXPECT_EQ(equipped(), std::vector<std::string>{items[1]->Id});
    EXPECT_EQ(director().CurrentLoadoutAreaType, AreaType::Challenge);

    showPortals();
    // Pressed while inside the challenge, the same button leads back to the stage. Party, gear and
    // shards are compared after the passage has had time to finish.
    portals().ClickBtnChallengeDungeon();
    Play(4);
    EXPECT_EQ(worlds().CurrentLocation, worlds().World->Id);
    EXPECT_EQ(party(), partyBefore);
    EXPECT_EQ(equipped(), equippedBefore);
    EXPECT_EQ(shards().Value(), shardsBefore);
}

TEST_F(PortalInfoBattleTest, ADungeonsRanksAreBoughtFromThePooledShards) {
    open(ConstantsManager::Dungeons::One_DeathAbyss, PortalInfoBattleViewType::Dungeon);
    const std::vector<Ref<Leveler>> five = fiveHeroes();
    choose(five);
    shards().SetValue(20000, false, true);
    portalCoins().SetValue(0, false, true);
    screen().ClickBtnBattle();
    EXPECT_FALSE(director().IsUsingPortal) << "too few coins open the store instead";
    EXPECT_TRUE(hub().StoreView()->IsVisible());

    // The first attempt ended in the store, so the preview is opened and the heroes are chosen
    // afresh before the coin is given.
    open(ConstantsManager::Dungeons::One_DeathAbyss, PortalInfoBattleViewType::Dungeon);
    choose(five);
    portalCoins().SetValue(1, false, true);
    screen().ClickBtnBattle();
    Play(3);
    // Counts the heroes with a rank above 0. In a dungeon, unlike the challenge, the ranks are
    // paid for, so the balance must drop below 20000 as well.
    int ranked = 0;
    for (const auto& [id, slotAndRank] : party())
        ranked += slotAndRank.second > 0;
    EXPECT_EQ(ranked, 5);
    EXPECT_LT(shards().Value(), 20000);
}

} // namespace
} // namespace Ravelnor::CurrentGame
