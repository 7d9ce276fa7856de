/*
 * Checks how the hub starts, what its lists hold and how it moves between the main screens.
 * ShowMainView is the centre of it: it closes overlays, puts out some tab badges and, when a
 * screen's pictures are not loaded yet, keeps the old screen up until they arrive. Switches take
 * effect over time, so the tests play some time on before they ask what is visible. Holding back a
 * part of the asset pack lets them look at the hub while it waits.
 */
#include "ShellScene.h"

#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "framework/ui/UIView.h"
#include "game/ui/heroes/UIHeroInfoView.h"
#include "game/ui/heroes/UIStatsInfoView.h"
#include "game/ui/portals/UIPortalView.h"
#include "game/ui/screens/UIGearView.h"
#include "game/ui/shell/MainView.h"
#include "game/ui/shell/dialogs/UIModalTipsView.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "support/HeldPart.h"

#include <gmock/gmock.h>

#include <algorithm>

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
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Warnings.empty()) << Warnings.front();
}

TEST_F(HubTest, ASwitchHidesOnlyTheTabBadgesOfTheScreensThatDoNotClearTheirOwn) {
    const struct {
        int View;
        Ref<Image> Badge;
        // True for the heroes and quests tabs, whose images a switch leaves alone.
        bool StaysLit;
    } tabs[] = {
        {MainView::Heroes, hub().BadgeHeroes(), true}, {MainView::Upgrades, hub().BadgeUpgrades(), false},
        {MainView::Gear, hub().BadgeGear(), false},    {MainView::Portal, hub().BadgePortals(), false},
        {MainView::Quests, hub().BadgeQuests(), true}, {MainView::Store, hub().BadgeShop(), false},
    };
    for (const auto& tab : tabs) {
        // Lit directly, without a pending badge, so that only the effect of the switch on the
        // image is measured.
        tab.Badge->Owner().SetActive(true);
        hub().ShowMainView(tab.View);
        EXPECT_EQ(tab.Badge->Owner().IsActiveSelf(), tab.StaysLit) << tab.View;
    }

    // Only the image goes: the badge stays pending, to light again.
    hub().AddBadge(BadgeType::Upgrade, "upgrade");
    hub().ShowMainView(MainView::Upgrades);
    EXPECT_FALSE(hub().BadgeUpgrades()->Owner().IsActiveSelf());
    // Exactly one, since the loop above lit images without adding entries.
    EXPECT_EQ(hub().BadgeItems().size(), 1U);
}

TEST_F(HubTest, TheListsHoldWhatThisScreenOffersInTheirOrder) {
    std::size_t boostsHere = 0;
    for (const Ref<Leveler>& boost : director().Boosts) {
        std::string name = boost->Owner().Name;
        // The character is taken as unsigned because tolower is undefined for negative values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        const bool offered = name.find("desktop") == std::string::npos;
        boostsHere += offered ? 1 : 0;
        const bool listed = std::find(hub().BoostsForPlatform().begin(), hub().BoostsForPlatform().end(), boost) !=
                            hub().BoostsForPlatform().end();
        // Checked both ways: a boost for this screen must be listed and one for the desktop must
        // not.
        EXPECT_EQ(listed, offered) << boost->Owner().Name;
    }
    // Without a boost that the filter drops, the loop above would prove nothing.
    ASSERT_LT(boostsHere, director().Boosts.size()) << "the content has boosts for the other orientation";
    std::size_t products = 0;
    // An inactive product gets no row in the store.
    for (const Ref<IAPProduct>& product : director().IapProducts)
        products += product->Owner().IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(hub().InfoBarsStore().size(), boostsHere + products);

    // Quests that are claimed or vanish on completion have no icon; the rest come done first, shown before hidden.
    const std::vector<Ref<UIGenericIconPartial>>& icons = hub().QuestIcons();
    std::size_t shown = 0;
    for (const Ref<Quest>& quest : director().AllQuests)
        shown += !quest->Claimed && !quest->HiddenOnComplete ? 1 : 0;
    EXPECT_EQ(icons.size(), shown);
    for (std::size_t i = 1; i < icons.size(); ++i) {
        const Quest& before = *icons[i - 1]->Quest;
        const Quest& after = *icons[i]->Quest;
        // Compared as numbers, true being 1: a finished quest may stand before an unfinished one
        // but not after it.
        EXPECT_GE(before.IsComplete, after.IsComplete) << i;
        if (before.IsComplete == after.IsComplete) {
            // Among quests equally far along, false comes first, so those hidden until completion
            // go last.
            EXPECT_LE(before.HiddenBeforeComplete, after.HiddenBeforeComplete) << i;
        }
        // The order in the scene must agree with the order of the list, since the two are kept
        // separately.
        EXPECT_LT(icons[i - 1]->Owner().SiblingIndex(), icons[i]->Owner().SiblingIndex()) << i;
    }
}

TEST_F(HubTest, SwitchingClosesTheOverlaysAndLeavesTheDialogs) {
    hub().HeroInfoView()->Show();
    hub().TipsView()->Show();
    // Both must have finished opening, or the switch would meet them halfway.
    Play(0.5);
    hub().ShowMainView(MainView::Store);
    Play(0.5);
    EXPECT_TRUE(hub().StoreView()->IsVisible());
    EXPECT_FALSE(hub().HeroView()->IsVisible());
    EXPECT_FALSE(hub().HeroInfoView()->IsVisible());
    EXPECT_TRUE(hub().TipsView()->IsVisible());
}

TEST_F(HubTest, QuickTapsLeaveExactlyTheLastViewShown) {
    // Counts how many of these five screens are visible, so that one left behind under the last is
    // noticed.
    const auto shown = [&] {
        int count = 0;
        for (const Ref<UI::UIView>& view : std::initializer_list<Ref<UI::UIView>>{
                 hub().HeroView(), hub().GearView(), hub().PortalView(), hub().QuestView(), hub().StoreView()})
            count += view->IsVisible() ? 1 : 0;
        return count;
    };
    hub().ShowMainView(MainView::Store);
    hub().ShowMainView(MainView::Gear);
    hub().ShowMainView(MainView::Store);
    // A tenth of the time that a switch gets below, so the next two arrive while the earlier ones
    // are still under way.
    Play(0.05);
    hub().ShowMainView(MainView::Quests);
    hub().ShowMainView(MainView::Heroes);
    Play(0.5);
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(hub().HeroView()->IsVisible());
}

// Throws when the name is missing, so a renamed part ends the test with a message instead of
// giving a bad reference.
const PackPart& partNamed(std::string_view name) {
    for (const auto& part : Assets::Current().Parts())
        if (part->Name == name)
            return *part;
    throw std::runtime_error("the pack has no such part");
}

TEST_F(HubTest, AScreenOpensOnceItsPicturesAreInAndGivesWayToOneAskedForMeanwhile) {
    // Levels without an icon, and pictures that belong to no later part, are passed over; of
    // several matches the last one is kept.
    const PackPart* foe = nullptr; // the face of a foe that a quest shows
    for (const Ref<Quest>& quest : director().AllQuests)
        for (const Ref<QuestLevel>& level : quest->QuestLevels)
            if (const PackPart* part = level->Icon ? level->Icon->Region.Source->LaterPart() : nullptr;
                part && part->Name.starts_with("enemies-"))
                foe = part;
    // The pointer is dereferenced in the cases below, so the test cannot go on without it.
    ASSERT_TRUE(foe);
    struct Case {
        int View;
        const PackPart* Held;
        Ref<UI::UIView> Screen;
    };
    // The quests screen appears twice because it has to wait for either part: its own pictures or
    // the foe's face on a quest.
    for (const Case& each : {Case{MainView::Quests, foe, hub().QuestView()},
                             Case{MainView::Quests, &partNamed("quests"), hub().QuestView()},
                             Case{MainView::Portal, &partNamed("portals"), hub().PortalView()}}) {
        SCOPED_TRACE(each.Held->Name);
        hub().ShowMainView(MainView::Heroes);
        Play(0.5);
        // The result is dropped, so that the check below speaks only of what this switch asked
        // for.
        Assets::Current().TakeHurried();
        {
            // The part is held back until the end of this block, so the checks on the waiting hub
            // have to stay inside it.
            const HeldPart held(*each.Held);
            hub().ShowMainView(each.View);
            Play(1);
            EXPECT_FALSE(each.Screen->IsVisible());
            EXPECT_TRUE(hub().HeroView()->IsVisible());
            // The hub does not merely wait: it asks for the missing part to be loaded ahead.
            EXPECT_THAT(Assets::Current().TakeHurried(), testing::Contains(each.Held));
        }
        // No second ShowMainView is made: the screen asked for earlier opens by itself once the
        // part is in.
        Play(0.5);
        EXPECT_TRUE(each.Screen->IsVisible());
    }

    hub().ShowMainView(MainView::Heroes);
    {
        const HeldPart held(*foe);
        hub().ShowMainView(MainView::Quests);
        Play(0.5);
        // The newer request replaces the waiting one, so the part's arrival must not bring up the
        // quests.
        hub().ShowMainView(MainView::Gear);
    }
    Play(1);
    EXPECT_TRUE(hub().GearView()->IsVisible());
    EXPECT_FALSE(hub().QuestView()->IsVisible());

    // Nor does it close what the player has opened over the screen meanwhile.
    {
        const HeldPart held(*foe);
        hub().ShowMainView(MainView::Quests);
        Play(0.5);
        // A switch closes this overlay, so it would vanish if the waiting one were still carried
        // out.
        hub().StatsInfoView()->Show();
    }
    Play(1);
    EXPECT_TRUE(hub().StatsInfoView()->IsVisible());
    EXPECT_FALSE(hub().QuestView()->IsVisible());
    EXPECT_TRUE(hub().GearView()->IsVisible());
}

TEST_F(HubTest, ViewsOutsideTheSixOnlyCloseTheOverlays) {
    hub().StatsInfoView()->Show();
    Play(0.5);
    // A number that belongs to none of the main screens: the overlay closes and the current screen
    // stays.
    hub().ShowMainView(9);
    Play(0.5);
    EXPECT_TRUE(hub().HeroView()->IsVisible());
    EXPECT_FALSE(hub().StatsInfoView()->IsVisible());
}

} // namespace
} // namespace Ravelnor::CurrentGame
