/*
 * Follows the hub's badges from the pending entry to the lit image, and through the saved record
 * and back. The entries in BadgeItems and the images on tabs and icons are separate state, so a
 * test often has to check both: one can change without the other. The later tests load records by
 * hand or restart the game, and check that the values are restored within their limits and that
 * the lists are built once, from the loaded progress.
 */
#include "ShellScene.h"

#include "engine/canvas/Image.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/utilities/RecordMembers.h"
#include "game/ui/shell/bars/UIStageView.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"

namespace Ravelnor::CurrentGame {
namespace {

class HubBadgesTest : public ShellScene {
protected:
    // A badge that does not exist counts as unlit. Only the object's own flag is read, so an image
    // under a hidden parent can still count as lit.
    static bool lit(const Ref<Image>& badge) { return badge && badge->Owner().IsActiveSelf(); }
    // Counts the entries, whatever the images show.
    int pending(BadgeType type) {
        return static_cast<int>(std::count_if(hub().BadgeItems().begin(), hub().BadgeItems().end(),
                                              [&](const BadgeItem& item) { return item.BadgeType == type; }));
    }
    // The id under which a quest's badge is filed: the leveler's id directly followed by the
    // quest's, so "h1" and "q2" give "h1q2", or the quest's id alone where it has no leveler.
    std::string questKey(const UIGenericIconPartial& icon) {
        const Quest& quest = *icon.Quest;
        return quest.ParentLeveler ? quest.ParentLeveler->Id + quest.Id : quest.Id;
    }
};

TEST_F(HubBadgesTest, AGearBadgeIsKeptOnceAndLightsItsTabAndIcon) {
    UIGenericIconPartial& icon = *hub().GearIcons().front();
    hub().AddBadge(BadgeType::Gear, icon.Leveler->Id);
    // The same type and id again must not add a second entry.
    hub().AddBadge(BadgeType::Gear, icon.Leveler->Id);
    EXPECT_EQ(pending(BadgeType::Gear), 1);
    EXPECT_TRUE(lit(hub().BadgeGear()));
    EXPECT_TRUE(lit(icon.Badge));

    hub().ClearBadges(BadgeType::Gear);
    EXPECT_EQ(pending(BadgeType::Gear), 0);
    EXPECT_FALSE(lit(hub().BadgeGear()));
    EXPECT_FALSE(lit(icon.Badge));
}

TEST_F(HubBadgesTest, ClearingOneReportsHowManyOfItsTypeWerePendingAndHidesNothing) {
    hub().AddBadge(BadgeType::Quest, "a");
    hub().AddBadge(BadgeType::Quest, "b");
    // The result is the number pending before the call, whether or not the id is found: "x"
    // matches neither "a" nor "b", so 2 comes back and both stay.
    EXPECT_EQ(hub().ClearBadge(BadgeType::Quest, "x"), 2);
    EXPECT_EQ(pending(BadgeType::Quest), 2);

    hub().AddBadge(BadgeType::Shop, "B01");
    // Here the id is found; 1 comes back although none is left afterwards.
    EXPECT_EQ(hub().ClearBadge(BadgeType::Shop, "B01"), 1);
    EXPECT_EQ(pending(BadgeType::Shop), 0);
    // Removing the last entry this way leaves the tab's image lit, unlike ClearBadges, which puts
    // it out.
    EXPECT_TRUE(lit(hub().BadgeShop()));
}

TEST_F(HubBadgesTest, TheRecordKeepsTheBadgesAndTheBuyCounts) {
    const UIGenericIconPartial& questIcon = *hub().QuestIcons().front();
    // The key of an icon that is really in the list, so that loading has an icon to light.
    hub().AddBadge(BadgeType::Quest, questKey(questIcon));
    hub().AddBadge(BadgeType::Chest, "0");
    const std::string json =
        RecordMembers::ToJson(*static_cast<UIManager::UIanagerPersistableData*>(hub().GetPersistableData().get()));
    // Members are written under numbers: "0" is the badge list, and in each badge "0" is the type
    // and "1" the id. Quest is 5 and chest is 7, in the order they were added.
    EXPECT_NE(json.find(R"("0":[{"0":5,"1":")" + questKey(questIcon) + R"("},{"0":7,"1":"0"}])"), std::string::npos)
        << json;

    // Both types are emptied first, so what is pending after the load can only have come from the
    // record.
    hub().ClearBadges(BadgeType::Quest);
    hub().ClearBadges(BadgeType::Chest);
    hub().LoadFromPersistedData(nullptr, json);
    EXPECT_EQ(pending(BadgeType::Quest), 1);
    EXPECT_EQ(pending(BadgeType::Chest), 1);
    EXPECT_TRUE(lit(hub().BadgeQuests()));
    EXPECT_TRUE(lit(questIcon.Badge));
    // The chest badge comes back as pending, but loading does not light its image on the stage
    // bar.
    EXPECT_FALSE(lit(hub().StageView()->BadgeChests));
}

TEST_F(HubBadgesTest, BuyCountsThatTheButtonsNeverOfferLoadAsOne) {
    // "1" is the hero count and "2" the rank count. The largest values kept are 100000 and 100;
    // one more, zero, a negative number or a missing member gives 1.
    const struct {
        std::string Json;
        int Hero;
        int Rank;
    } cases[] = {
        {R"({"1":0,"2":-5})", 1, 1},
        {R"({"1":7,"2":25})", 7, 25},
        {R"({"1":100000,"2":100})", 100000, 100},
        {R"({"1":100001,"2":101})", 1, 1},
        {R"({"0":[null,{"0":3,"1":"ge1"}]})", 1, 1},
    };
    for (const auto& each : cases) {
        // The cases share one hub, so the fourth also shows that a bad count replaces the 100000
        // and 100 loaded just before instead of leaving them in place.
        hub().LoadFromPersistedData(nullptr, each.Json);
        EXPECT_EQ(hub().BuyCountHero(), each.Hero) << each.Json;
        EXPECT_EQ(hub().BuyCountRank(), each.Rank) << each.Json;
    }
    // From the last case: the null in its badge list is passed over and the gear badge after it is
    // still loaded.
    EXPECT_EQ(pending(BadgeType::Gear), 1);

    // An empty text restores nothing.
    hub().LoadFromPersistedData(nullptr, R"({"1":10})");
    hub().LoadFromPersistedData(nullptr, "");
    EXPECT_EQ(hub().BuyCountHero(), 10);
}

TEST_F(HubBadgesTest, APendingBadgeOutlivesARestartAndTheListsAreBuiltOnce) {
    UIGenericIconPartial& icon = *hub().GearIcons().front();
    // Copied, because the icon belongs to the scene that the restart replaces; afterwards it has
    // to be looked up again by this id.
    const std::string id = icon.Leveler->Id;
    hub().AddBadge(BadgeType::Gear, id);
    Game().SetPaused(true);
    Restart(60);
    Stage().Load("Scene_1");
    Play(1);

    // A further call on a hub that is already set up must not add a second set of icons.
    hub().Init();
    EXPECT_EQ(hub().GearIcons().size(), director().Gear.size());
    EXPECT_EQ(pending(BadgeType::Gear), 1);
    EXPECT_TRUE(lit(hub().BadgeGear()));
    const std::vector<Ref<UIGenericIconPartial>> icons = hub().GearIcons();
    const auto found =
        std::find_if(icons.begin(), icons.end(), [&](const auto& each) { return each->Leveler->Id == id; });
    // Checked before the iterator is dereferenced below.
    ASSERT_NE(found, icons.end());
    EXPECT_TRUE(lit((*found)->Badge));
}

TEST_F(HubBadgesTest, TheRowsFollowTheLoadedProgressAndALaterLoadBuildsNoneAgain) {
    // The hero sorted last climbs to the top once it has more stars than any other, but only if the rows are built
    // after the save has been read.
    std::vector<Ref<Leveler>> byStars;
    // The rows give the heroes in their present order, which the search below goes through from
    // the end.
    for (const Ref<UIGenericInfoBarPartial>& row : hub().InfoBarsHeroes())
        byStars.push_back(row->Leveler);
    int most = 0;
    for (const Ref<Leveler>& hero : byStars)
        most = std::max(most, hero->PrestigeLevelers.front()->CurrentLevel);
    // The lowest hero whose cap leaves room for one star more than the present best. If the best
    // has 2, the hero needs a MaxLevels of at least 3 to be raised to 3.
    const auto risen = std::find_if(byStars.rbegin(), byStars.rend(), [&](const Ref<Leveler>& hero) {
        return hero->PrestigeLevelers.front()->MaxLevels > most;
    });
    ASSERT_NE(risen, byStars.rend());
    // The last reverse position is the first row; a hero already there could not show that the
    // order changed.
    ASSERT_NE(risen, byStars.rend() - 1) << "the first hero already leads";
    const std::string id = (*risen)->Id;
    (*risen)->SetLevel(1, true, true);
    (*risen)->PrestigeLevelers.front()->SetLevel(most + 1, true, true);
    Game().SetPaused(true);
    Restart(60);
    Stage().Load("Scene_1");
    Play(1);
    ASSERT_EQ(hub().InfoBarsHeroes().size(), director().Heroes.size());
    EXPECT_EQ(hub().InfoBarsHeroes().front()->Leveler->Id, id);

    // Kept to compare the object itself: a rebuilt row for the same hero would be equal in content
    // but another object.
    const Ref<UIGenericInfoBarPartial> first = hub().InfoBarsHeroes().front();
    const std::string record =
        RecordMembers::ToJson(*static_cast<UIManager::UIanagerPersistableData*>(hub().GetPersistableData().get()));
    hub().LoadFromPersistedData(nullptr, record);
    EXPECT_EQ(hub().InfoBarsHeroes().size(), director().Heroes.size());
    EXPECT_EQ(hub().InfoBarsHeroes().front(), first);
    EXPECT_EQ(hub().GearIcons().size(), director().Gear.size());
}

} // namespace
} // namespace Ravelnor::CurrentGame
