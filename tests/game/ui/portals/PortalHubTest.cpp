/*
 * Checks the portal hub's cards, its keeper's lines, its coin counter and its badges as the
 * party's progress and location change. The tests move the party with reach and enter, set timers,
 * stats or flags on the director, and read each card by its path: whether it is shown, can be
 * clicked, how it is dimmed and what it says. Passages are started by tapping a card or by calling
 * its handler, and Play then gives the move time to finish. Many checks sit in pairs just below
 * and exactly at a stage, so the thresholds themselves are pinned down.
 */
#include "PortalScene.h"

#include "engine/canvas/Image.h"
#include "framework/utilities/Timer.h"
#include "game/battle/BattleController.h"
#include "game/world/ConstantsManager.h"
#include "game/world/World.h"

namespace Ravelnor::CurrentGame {
namespace {

using Utilities::Timer;

class PortalHubTest : public PortalScene {
protected:
    // The tests start with the hub on screen; those that need to arrive from elsewhere change the
    // main view themselves.
    void SetUp() override { showPortals(); }

    // Finds the raid now open among all raids by its id. It throws when none matches, so the
    // reference returned is always a real raid.
    World& raidWorld() {
        for (const Ref<World>& raid : worlds().Raids)
            if (raid->Id == WorldManager::GetCurrentRaid())
                return *raid;
        throw std::runtime_error("no raid open");
    }
};

TEST_F(PortalHubTest, TheRenewalCardUnlocksAtStageFiftyWhereverTheParty) {
    // 49 and 50 lie on either side of the threshold.
    reach(49);
    EXPECT_EQ(text("Renewal/Desc"), "Unlocks at stage 50");
    EXPECT_FALSE(clickable("Renewal"));
    EXPECT_FLOAT_EQ(alpha("Renewal/Name"), 0.5f);

    reach(50);
    EXPECT_EQ(text("Renewal/Desc"), "Gain powerful shards to rank up your heroes");
    EXPECT_TRUE(clickable("Renewal"));
    EXPECT_FLOAT_EQ(alpha("Renewal/Desc"), 1);

    enter(ConstantsManager::Dungeons::One_DeathAbyss);
    EXPECT_TRUE(clickable("Renewal")) << "the reset portals do not depend on the area";

    // An hour of recharge closes the card again although the stage is high enough. The refresh
    // makes the card take the timer into account before it is read.
    director().TimerPortalRenewalRecharge->StartTimer(3600);
    portals().Refresh();
    // Searching backwards from position 0 can match only at the start, so this checks the opening
    // words and leaves the remaining time open.
    EXPECT_EQ(text("Renewal/Desc").rfind("Recharging portal for: ", 0), 0u);
    EXPECT_FALSE(clickable("Renewal"));
}

TEST_F(PortalHubTest, TheRaidHidesThenTeasesThenOpens) {
    // Three states follow: at 399 only a placeholder, from 400 the raid with its unlock text but
    // dimmed, from 500 open.
    reach(399, 399, 399);
    EXPECT_TRUE(shown("Raid/Hidden"));
    EXPECT_FLOAT_EQ(alpha("Raid/Hidden"), 0.5f);
    for (const char* part : {"Raid/Name", "Raid/Desc", "Raid/Theme", "Raid/Level", "Raid/Items", "Raid/Expires"})
        EXPECT_FALSE(shown(part)) << part;
    EXPECT_TRUE(shown("Raid")) << "the card itself stays on the list";
    EXPECT_FALSE(clickable("Raid"));

    reach(400, 400, 400);
    EXPECT_FALSE(shown("Raid/Hidden"));
    EXPECT_EQ(text("Raid/Desc"), "Unlocks at stage 500");
    EXPECT_EQ(text("Raid/Expires").rfind("Ends: ", 0), 0u);
    EXPECT_FLOAT_EQ(alpha("Raid/Name"), 0.5f);
    EXPECT_FALSE(clickable("Raid"));

    reach(500);
    EXPECT_EQ(text("Raid/Desc"), "Raid Portal");
    EXPECT_EQ(text("Raid/Name"), "Portal to " + raidWorld().ReferenceName);
    EXPECT_EQ(text("Raid/Level"), "Rank " + std::to_string(raidWorld().Rank().CurrentLevel));
    EXPECT_TRUE(clickable("Raid"));
    EXPECT_FALSE(shown("Raid/Amount"));
    EXPECT_FALSE(shown("Raid/Currency"));

    // The star row shows the raid's stars at its right end.
    const int stars = raidWorld().GetStarsFromAttributes();
    // Six slots are filled from the right. With 4 stars the condition is n > 2, so Star3 to Star6
    // are shown and the first two are not.
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(shown("Raid/Stars/Star" + std::to_string(n)), n > 6 - stars) << n;
}

TEST_F(PortalHubTest, TheChallengeAndTrueDeathAppearAheadOfTheirStages) {
    // Unlike the raid, the challenge has no placeholder: at 149 the card is missing altogether, at
    // 150 it announces itself, and at 225 it opens.
    reach(149, 149, 149);
    EXPECT_FALSE(shown("Challenge"));
    reach(150, 150, 150);
    EXPECT_TRUE(shown("Challenge"));
    EXPECT_EQ(text("Challenge/Desc"), "Unlocks at stage 225");
    EXPECT_FALSE(shown("Challenge/Items"));
    EXPECT_FALSE(clickable("Challenge"));
    reach(225);
    EXPECT_EQ(text("Challenge/Desc"), "Daily Challenge Dungeon Portal");
    EXPECT_TRUE(clickable("Challenge"));

    // True Death goes through the raid's three states at its own stages: placeholder at 899,
    // announcement at 900, open at 1000. The essence button comes only with the last.
    reach(899, 899, 899);
    EXPECT_TRUE(shown("True Death/Hidden"));
    EXPECT_FALSE(shown("True Death/Name"));
    EXPECT_FALSE(shown("Essence/Button"));
    reach(900, 900, 900);
    EXPECT_EQ(text("True Death/Desc"), "Unlocks at stage 1,000");
    EXPECT_FALSE(clickable("True Death"));
    reach(1000);
    EXPECT_EQ(text("True Death/Desc"), "Gain massive power at a massive price");
    EXPECT_TRUE(clickable("True Death"));
    EXPECT_TRUE(shown("Essence/Button"));
}

TEST_F(PortalHubTest, DungeonsTwoAndThreeWaitForTheirStagesUntilAFirstTrueDeath) {
    // Before a first true death these cards are not announced; dungeon 2 is absent at 299 and
    // usable at 300.
    reach(299);
    EXPECT_TRUE(shown("Dungeon 1"));
    EXPECT_FALSE(shown("Dungeon 2"));
    reach(300);
    EXPECT_TRUE(shown("Dungeon 2"));
    EXPECT_TRUE(clickable("Dungeon 2"));
    EXPECT_FALSE(shown("Dungeon 3"));

    trueDeaths().Add(1, false);
    // Back at stage 10 both cards would be gone again but for the true death. Now they stay
    // visible, locked, dimmed and labelled with their stage.
    reach(10);
    for (const auto& [card, stage] : {std::pair{"Dungeon 2", "300"}, {"Dungeon 3", "600"}}) {
        EXPECT_TRUE(shown(card)) << card;
        EXPECT_FALSE(clickable(card)) << card;
        EXPECT_EQ(text(std::string(card) + "/Desc"), std::string("Unlocks at stage ") + stage);
        EXPECT_FLOAT_EQ(alpha(std::string(card) + "/Theme"), 0.5f);
    }
    EXPECT_TRUE(shown("Essence/Button")) << "from the first true death on";
}

TEST_F(PortalHubTest, InsideADungeonItsCardIsTheExitAndTheOthersAreDimmed) {
    reach(700);
    enter(ConstantsManager::Dungeons::Two_Darkness);
    const std::string exit = text("Dungeon 2/Desc");
    EXPECT_EQ(text("Dungeon 2/Name"), "Dungeon Portal Exit");
    EXPECT_TRUE(exit == "Leave this horrible dungeon" || exit == "Escape with your dignity" || exit == "Exit dungeon");
    // The hub's random number picks the wording: 3 or more gives the plain text, a lower one gives
    // one of the other two.
    EXPECT_EQ(exit == "Exit dungeon", portals().RandomNumberForText() >= 3);
    EXPECT_TRUE(clickable("Dungeon 2"));
    for (const char* card : {"Dungeon 1", "Dungeon 3", "Raid", "Challenge"}) {
        EXPECT_FALSE(clickable(card)) << card;
        EXPECT_FLOAT_EQ(alpha(std::string(card) + "/Name"), 0.5f) << card;
    }
    EXPECT_EQ(text("Dungeon 1/Desc"), "Dungeon Portal") << "a reached dungeon keeps its words";
}

TEST_F(PortalHubTest, ADoubleTapOnAnExitStartsOnePassageAndRanksTheRaidOnce) {
    reach(600);
    enter(WorldManager::GetCurrentRaid());
    World& raid = raidWorld();
    const int rank = raid.Rank().CurrentLevel;
    director().ReceivedItemLastBattle = true;
    // Planted so that the fall to 0 on leaving can be seen.
    uniqueItemsThisRun() = 3;
    int moves = 0;
    // Counts the changes of location, which tells how many passages really took place however many
    // presses there were.
    worlds().OnLocationChanged.Add(portals(), [&](WorldManager&, const std::string&) { ++moves; });

    // The two taps come with no time between them, so the second arrives when the first has
    // already started the passage.
    tap(Cards, "Raid");
    tap(Cards, "Raid");
    EXPECT_TRUE(director().IsUsingPortal);
    EXPECT_EQ(raid.Rank().CurrentLevel, rank + 1);
    EXPECT_EQ(uniqueItemsThisRun(), 0);
    Play(0.3);
    // Calls the handler directly in the middle of the passage, so the guard has to hold even
    // without the button in front of it.
    portals().ClickBtnRaid();
    // Long enough for the passage to end and the next battle to start, which the checks on
    // location and flag depend on.
    Play(4);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(raid.Rank().CurrentLevel, rank + 1);
    EXPECT_EQ(worlds().CurrentLocation, worlds().World->Id);
    EXPECT_TRUE(hub().HeroView()->IsVisible());
    EXPECT_FALSE(director().IsUsingPortal) << "the battle start clears it";
}

TEST_F(PortalHubTest, ExitsFromADungeonAndTheChallenge) {
    reach(700);
    enter(ConstantsManager::Dungeons::One_DeathAbyss);
    uniqueItemsThisRun() = 2;
    portals().ClickBtnDungeon(1);
    EXPECT_EQ(uniqueItemsThisRun(), 0);
    // 0.4 seconds fall just short of the half second after which the view changes.
    Play(0.4);
    EXPECT_TRUE(portals().IsVisible()) << "the heroes view follows half a second later";
    Play(4);
    EXPECT_EQ(worlds().CurrentLocation, worlds().World->Id);
    EXPECT_TRUE(hub().HeroView()->IsVisible());

    showPortals();
    const std::string challenge = worlds().GetCurrentChallengeDungeon(false, true);
    enter(challenge);
    // In a challenge dungeon this stat serves as the count of lost attempts, and leaving by the
    // portal adds one.
    Stat& lost = worlds().ThisWorld->Kills();
    const double lostBefore = lost.Value();
    portals().ClickBtnChallengeDungeon();
    EXPECT_EQ(lost.Value(), lostBefore + 1) << "the next attempt is free";
    Play(4);
    EXPECT_EQ(worlds().CurrentLocation, worlds().World->Id);
}

TEST_F(PortalHubTest, AreaButtonsIgnorePressesWhileAPortalIsInUse) {
    reach(700);
    // Set by hand to stand for a passage under way; the taps must then open no preview.
    director().IsUsingPortal = true;
    for (const char* card : {"Dungeon 1", "Raid", "Challenge"})
        tap(Cards, card);
    Play(AnimationsDone);
    EXPECT_FALSE(hub().PortalInfoBattleView()->IsVisible());

    enter(ConstantsManager::Dungeons::One_DeathAbyss);
    int moves = 0;
    worlds().OnLocationChanged.Add(portals(), [&](WorldManager&, const std::string&) { ++moves; });
    // Raised only after entering, since a battle start on the way in would clear it.
    director().IsUsingPortal = true;
    tap(Cards, "Dungeon 1");
    Play(2);
    EXPECT_EQ(moves, 0);

    // The same tap works once the flag is down, which shows that the flag alone held it back.
    director().IsUsingPortal = false;
    tap(Cards, "Dungeon 1");
    Play(2);
    EXPECT_EQ(moves, 1);
}

TEST_F(PortalHubTest, TheKeeperSpeaksByHowOftenThePortalWasUsed) {
    struct Case {
        double Uses;
        bool TrueDeath;
        std::string_view Starts;
    };
    // For renewals the counts test both ends of each range that shares a line: 0 to 1, 2 to 3, 4
    // to 6 and 7 to 10.
    const Case cases[] = {
        {0, false, "The Portal of Renewal eh?"},
        {1, false, "The Portal of Renewal eh?"},
        {2, false, "So you're a pro now"},
        {3, false, "So you're a pro now"},
        {4, false, "Hey I was sleeping!"},
        {6, false, "Hey I was sleeping!"},
        {7, false, "The Portal of Renewal, ah"},
        {10, false, "The Portal of Renewal, ah"},
        {1, true, "The Portal of True Death...I..."},
        {3, true, "So it didn't kill you"},
        {6, true, "Your thirst for power"},
        {10, true, "The Portal of True Death... You have"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIPortalView::KeeperLine(c.TrueDeath, c.Uses, 0).rfind(c.Starts, 0), 0u) << c.Uses;
    // Above 10 uses the last argument chooses among general lines. Choice 4 differs between the
    // two portals only in its closing words.
    EXPECT_EQ(UIPortalView::KeeperLine(false, 11, 4), "You wish to gain power? Good, I wish to gain coin.");
    EXPECT_EQ(UIPortalView::KeeperLine(true, 40, 4), "You wish to gain power? Good, I wish to gain your coin.");

    // The hub greets, chooses the line for the press, and gets its greeting back when the preview closes.
    reach(60);
    showPortals();
    EXPECT_EQ(keeperLine(), UIPortalView::Greeting);
    // Twelve renewals pass the limit of 10, so the line depends on the hub's random number and the
    // expected text has to be built with that same number.
    for (int i = 0; i < 12; ++i)
        renewals().Add(1, false);
    tap(Cards, "Renewal");
    EXPECT_EQ(keeperLine(),
              UIPortalView::KeeperLine(false, renewals().CulmulativeValue(), portals().RandomNumberForPortalText()));
    EXPECT_TRUE(preview().IsVisible());
    EXPECT_EQ(preview().Type, PortalInfoViewType::Renewal);
    Play(AnimationsDone);
    tap(Preview, "Close");
    EXPECT_EQ(keeperLine(), UIPortalView::Greeting);

    // At stage 20 the keeper sends the party off instead of greeting it.
    reach(20);
    showPortals();
    EXPECT_EQ(keeperLine(), UIPortalView::GoAway);
}

TEST_F(PortalHubTest, TheCoinCounterShowsTheMaximumUntilBoughtCoinsPassIt) {
    Stat& coins = director().Balance(StatCode::ExtraCurrency4);
    // One coin with a timer running is the state below the maximum, in which both the limit and
    // the countdown are shown.
    coins.SetValue(1, false, false);
    director().TimerPortalCoinRecharge->StartTimer(600);
    portals().Refresh();
    EXPECT_EQ(text("Coins/Amount"), "1/" + Utilities::NumberText(coins.MaxValue()));
    Play(1.1);
    EXPECT_EQ(text("Coins/Recharge").rfind("+1 portal coin in ", 0), 0u);

    // Three above the maximum: the counter drops the limit and shows the bare number, and with
    // nothing to recharge the countdown goes too.
    coins.SetValue(coins.MaxValue() + 3, false, true);
    portals().Refresh();
    EXPECT_EQ(text("Coins/Amount"), Utilities::NumberText(coins.Value()));
    EXPECT_FALSE(shown("Coins/Recharge"));
}

TEST_F(PortalHubTest, PortalBadgesLightTheirCardsAndGoOnceTheHubWasSeen) {
    // The hub has to be left first, because its badges go once it has been seen.
    hub().ShowMainView(MainView::Heroes);
    Play(AnimationsDone);
    hub().AddBadge(BadgeType::Portal, "raid");
    // Badge ids are not card names: "prestige" lights the Renewal card.
    hub().AddBadge(BadgeType::Portal, "prestige");
    EXPECT_TRUE(part(Cards, "Raid/Badge").IsActiveSelf());
    EXPECT_TRUE(part(Cards, "Renewal/Badge").IsActiveSelf());
    EXPECT_FALSE(part(Cards, "Dungeon 1/Badge").IsActiveSelf());
    EXPECT_TRUE(hub().BadgePortals()->Owner().IsActiveSelf());

    showPortals();
    // This badge arrives while the hub is open and must be gone as well after leaving.
    hub().AddBadge(BadgeType::Portal, "dungeon");
    hub().ShowMainView(MainView::Heroes);
    Play(AnimationsDone);
    for (const char* badge : {"Raid/Badge", "Renewal/Badge", "Dungeon 1/Badge"})
        EXPECT_FALSE(part(Cards, badge).IsActiveSelf()) << badge;
    // Hiding the marks is not enough: the entries must leave the hub's list too.
    EXPECT_TRUE(std::none_of(hub().BadgeItems().begin(), hub().BadgeItems().end(),
                             [](const BadgeItem& item) { return item.BadgeType == BadgeType::Portal; }));
}

// The hand moves to the essence button as the portals open, at the top of their list: the button must be in view there.
TEST_F(PortalHubTest, TheTutorialHandFindsTheEssenceButtonInViewAsThePortalsOpen) {
    // Stage 1000 is needed for the essence button to be there at all.
    reach(1000);
    hub().ShowMainView(MainView::Heroes);
    showPortals();
    const Vec2 button = RectTransform::Of(part(Cards, "Essence/Button")).ScreenRect().Center();
    EXPECT_EQ(hub().PositionOf(HandSpot::EssenceUpgradesButton), button);
    // A matching position alone would also hold for a button scrolled out of sight, so the centre
    // must lie inside the scroll window.
    EXPECT_TRUE(RectTransform::Of(Require(portals().Owner().Find("Container/Scroll"))).ScreenRect().Contains(button));
    tap(Cards, "Essence/Button");
    EXPECT_TRUE(hub().EssenceUpgradesView()->IsVisible());
}

} // namespace
} // namespace Ravelnor::CurrentGame
