/*
 * Follows a quest through its detail view, from opening it in the list to claiming its reward and
 * closing. The tests change the quest's first level or its tracked stat, tap the claim button,
 * collect the loot and then compare gems, items and heroes with their values before. A claim must
 * pay once, even after a restart, and must clear the quest's badges. The detail borrows the
 * quest's icon from the list or from the hero detail, and the close button hands it back to where
 * it came from.
 */
#include "QuestScene.h"

#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/StatType.h"
#include "game/ui/heroes/UIHeroInfoView.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {
namespace {

class QuestInfoViewTest : public QuestScene {
protected:
    /// Shown in the list under that filter, and tapped there.
    void open(Quest& shown, QuestViewType type = QuestViewType::Misc) {
        // The order matters: the filter must list the quest before its icon can be tapped. Misc is
        // the default because it lists unfinished and claimed quests as well.
        showQuests();
        filter(type);
        tap(iconOf(shown).Owner());
        ASSERT_TRUE(detail().IsVisible()) << shown.Id;
    }

    // Taps the button as a player would, so a dead or hidden button gives no claim. ClickBtnClaim,
    // used further down, calls the handler directly.
    void claim() {
        tap(detail().BtnClaim()->Owner());
        Play(AnimationsDone);
    }

    bool listedNow(const Quest& shown) {
        const std::vector<const Quest*> quests = listed();
        return std::find(quests.begin(), quests.end(), &shown) != quests.end();
    }

    // Counts the pending entries in the hub and not the badge on an icon, which is checked on its
    // own.
    int pendingQuestBadges() {
        const auto& items = hub().BadgeItems();
        return static_cast<int>(std::count_if(
            items.begin(), items.end(), [](const BadgeItem& item) { return item.BadgeType == BadgeType::Quest; }));
    }
};

TEST_F(QuestInfoViewTest, AClaimPaysTheFirstLevelInGemsWhateverItsStatTypeAndClearsTheBadges) {
    Quest& born = quest("M006");
    // The reward is rewritten to 1250 of the gold stat, yet the gems must rise by 1250: the stat
    // type doesn't decide what is paid.
    QuestLevel& level = *born.QuestLevels.front();
    level.RewardStat = 1250;
    level.RewardStatType = Require(FindStat(director().Currencies, StatCode::Gold)).StatType;
    complete(born);
    // Added before the quest is opened, so that the claim has a badge to clear.
    hub().AddBadge(BadgeType::Quest, UIQuestInfoView::BadgeId(born));
    open(born, QuestViewType::All);

    EXPECT_EQ(detailText("Container/Title"), born.QuestName);
    EXPECT_EQ(detailText(std::string(Info) + "Progress"), "Complete!");
    EXPECT_EQ(detailText(std::string(Reward) + "Amount"), "1,250");
    EXPECT_TRUE(detailShows(std::string(Reward) + "Currency"));
    EXPECT_FALSE(detailShows(std::string(Reward) + "Holder"));
    EXPECT_TRUE(detail().BtnClaim()->Interactable());

    // Read just before the claim, so that the difference is the claim's alone.
    const double before = gems().Value();
    claim();
    // The loot is collected before the balance is read. The tests that expect no pay do the same,
    // so a reward still waiting as loot would show up there.
    collectLoot();
    EXPECT_EQ(gems().Value(), before + 1250);
    EXPECT_TRUE(born.Claimed);
    EXPECT_FALSE(detail().IsVisible());
    EXPECT_FALSE(listedNow(born)) << "All leaves the claimed out";
    EXPECT_FALSE(iconOf(born).Badge->Owner().IsActiveSelf());
    EXPECT_EQ(pendingQuestBadges(), 0);
    EXPECT_FALSE(hub().BadgeQuests()->Owner().IsActiveSelf()) << "it was the last to claim";

    // Misc still lists it, after the quests to claim, and it opens with nothing left to claim.
    filter(QuestViewType::Misc);
    ASSERT_TRUE(listedNow(born));
    EXPECT_EQ(listed().back(), &born);
    // Puts back a badge for a quest already claimed. No claim can clear it any more, so opening
    // the detail has to.
    hub().AddBadge(BadgeType::Quest, UIQuestInfoView::BadgeId(born));
    tap(iconOf(born).Owner());
    EXPECT_FALSE(detailShows("Container/Scroll/Content/Claim/Button"));
    EXPECT_EQ(pendingQuestBadges(), 0) << "a leftover badge of a claimed quest goes";
    // The button is hidden and can't be tapped, so the handler is called directly to show that it
    // refuses a second payment itself.
    detail().ClickBtnClaim();
    Play(AnimationsDone);
    collectLoot();
    EXPECT_EQ(gems().Value(), before + 1250) << "a second claim pays nothing";
}

TEST_F(QuestInfoViewTest, AnUnfinishedQuestFollowsItsCountAndItsButtonStaysDead) {
    Quest& foes = quest("M017");
    open(foes);
    EXPECT_EQ(detailText(std::string(Info) + "Progress"), "0/10");
    EXPECT_TRUE(detailShows("Container/Scroll/Content/Claim/Button"));
    EXPECT_FALSE(detail().BtnClaim()->Interactable());
    // The caption is dimmed along with the dead button, which shows in the alpha of its tint.
    EXPECT_FLOAT_EQ(
        Require(detail().Owner().Find("Container/Scroll/Content/Claim/Button/Caption")).Get<Label>()->Tint.A,
        UIQuestInfoView::DimmedAlpha);
    const double before = gems().Value();
    // The tap must neither claim the quest nor close the detail.
    tap(detail().BtnClaim()->Owner());
    EXPECT_TRUE(detail().IsVisible());
    EXPECT_FALSE(foes.Claimed);

    Stat& counted = *foes.QuestLevels.front()->TrackingStat;
    // The amounts are added to the stat's current value: 6 gives 6/10, and 4 more reaches 10 and
    // completes the quest. The detail stays open throughout, so its text and button must follow
    // the events.
    counted.SetValue(counted.Value() + 6, true, true);
    EXPECT_EQ(detailText(std::string(Info) + "Progress"), "6/10");
    counted.SetValue(counted.Value() + 4, true, true);
    EXPECT_EQ(detailText(std::string(Info) + "Progress"), "Complete!");
    EXPECT_TRUE(detail().BtnClaim()->Interactable());
    // The quest is complete now but not claimed, so there must be nothing to collect.
    collectLoot();
    EXPECT_EQ(gems().Value(), before);
}

TEST_F(QuestInfoViewTest, AMarkedCompleteQuestWithNothingDuePaysNothing) {
    // As a damaged save can leave it: done, not claimed, and no level done.
    Quest& broken = quest("M002");
    // Marks the quest alone and leaves its levels undone. The button goes by the quest's mark and
    // is live, but the claim finds no level to pay and leaves the quest unclaimed.
    broken.IsComplete = true;
    open(broken);
    ASSERT_TRUE(detail().BtnClaim()->Interactable());
    const double before = gems().Value();
    claim();
    collectLoot();
    EXPECT_EQ(gems().Value(), before);
    EXPECT_FALSE(broken.Claimed);
}

TEST_F(QuestInfoViewTest, TheTreasureOfAQuestIsHandedOutOnceAndStaysThroughARestart) {
    Quest& farewells = quest("M029");
    Leveler& urn = *farewells.QuestLevels.front()->RewardLeveler;
    // The treasure must not be owned yet, or the level of 1 after the claim would prove nothing.
    ASSERT_EQ(urn.CurrentLevel, 0);
    complete(farewells);
    open(farewells);
    // A reward that is a leveler takes the holder with an icon and a name in place of the amount.
    EXPECT_TRUE(detailShows(std::string(Reward) + "Holder"));
    EXPECT_FALSE(detailShows(std::string(Reward) + "Amount"));
    EXPECT_EQ(detailText(std::string(Reward) + "Name"), urn.GetUnlockableForDisplay()->ReferenceName);
    EXPECT_EQ(detail().RewardIcon()->Leveler.Get(), &urn);
    EXPECT_TRUE(detail().RewardIcon()->Clickable) << "an item's detail opens from it";
    EXPECT_FLOAT_EQ(detail().RewardIcon()->Owner().LocalScale().X, UIQuestInfoView::RewardIconScale);

    claim();
    collectLoot();
    EXPECT_EQ(urn.CurrentLevel, 1);

    Game().SetPaused(true);
    Restart(60);
    Stage().Load("Scene_1");
    Play(1);
    // Looked up again by id, because farewells and urn were taken before the restart and the new
    // load of the scene.
    Quest& again = quest("M029");
    EXPECT_TRUE(again.Claimed);
    EXPECT_EQ(again.QuestLevels.front()->RewardLeveler->CurrentLevel, 1);
    const auto& icons = hub().QuestIcons();
    EXPECT_TRUE(std::none_of(icons.begin(), icons.end(), [&](const auto& icon) { return icon->Quest.Get() == &again; }))
        << "nothing is left to claim it with";
}

TEST_F(QuestInfoViewTest, ALevelerNotHandedOutIsMadeAvailableUnlessItIsAlreadyActive) {
    // Two rounds in one scene, each with its own quest, since the first round leaves M006 claimed.
    for (const bool alreadyActive : {false, true}) {
        Leveler* hero = nullptr;
        // Takes the first hero that fits. In the round for inactive heroes it must be locked as
        // well, so that unlocking it can be seen after the claim.
        for (const Ref<Leveler>& each : director().Heroes)
            if (each->IsActive == alreadyActive && (alreadyActive || !each->IsUnlocked)) {
                hero = each.Get();
                break;
            }
        ASSERT_NE(hero, nullptr) << alreadyActive;
        Quest& born = quest(alreadyActive ? "M018" : "M006");
        QuestLevel& level = *born.QuestLevels.front();
        // Replaces the reward by the hero and clears the flag for handing it out, so the claim
        // should unlock the hero and leave its level and active state alone.
        level.RewardLeveler = *hero;
        level.RewardLevelerSetActive = false;
        complete(born);
        open(born);
        EXPECT_EQ(detailText(std::string(Reward) + "Name"), hero->GetUnlockableForDisplay()->ReferenceName);
        EXPECT_TRUE(detail().RewardIcon()->Clickable) << "a hero's detail opens from it";

        // Gems and level are kept from before, to show that the claim does nothing beyond the
        // unlocking.
        const double before = gems().Value();
        const int heroLevel = hero->CurrentLevel;
        claim();
        collectLoot();
        EXPECT_TRUE(born.Claimed) << alreadyActive;
        EXPECT_TRUE(hero->IsUnlocked) << alreadyActive;
        EXPECT_EQ(hero->IsActive, alreadyActive) << "it is offered, not recruited";
        EXPECT_EQ(hero->CurrentLevel, heroLevel) << alreadyActive;
        EXPECT_EQ(gems().Value(), before) << "no gems beside it";
    }
}

TEST_F(QuestInfoViewTest, OnlyTheCloseButtonHandsTheIconBack) {
    Quest& foes = quest("M001");
    open(foes);
    // The reference stays good while the icon moves between parents, so the same object is checked
    // in the detail and back in the list.
    UIGenericIconPartial& icon = iconOf(foes);
    EXPECT_FALSE(icon.Clickable);
    EXPECT_FLOAT_EQ(icon.Owner().LocalScale().X, UIQuestInfoView::BorrowedIconScale);
    tap(Require(detail().Owner().Find("Container/Close")));
    EXPECT_FALSE(detail().IsVisible());
    EXPECT_EQ(icon.Owner().Parent(), &list().ScrollContent()->Owner());
    EXPECT_FLOAT_EQ(icon.Owner().LocalScale().X, UIQuestView::IconScale);
    EXPECT_TRUE(icon.Clickable);

    // Switching the main view hides the detail and leaves the icon with it, until a list places it again.
    tap(icon.Owner());
    hub().ShowMainView(MainView::Heroes);
    Play(AnimationsDone);
    EXPECT_FALSE(detail().IsVisible());
    EXPECT_FALSE(icon.Clickable);
    // Showing the list places its icons anew, which takes back the one left in the hidden detail
    // and makes it clickable again.
    showQuests();
    EXPECT_EQ(icon.Owner().Parent(), &list().ScrollContent()->Owner());
    EXPECT_TRUE(icon.Clickable);
}

TEST_F(QuestInfoViewTest, WhileItIsOpenTheListHoldsStillAndShowingAQuestAgainWatchesItOnce) {
    Quest& foes = quest("M017");
    Quest& born = quest("M018");
    // Three openings must leave one subscription for each event. The detail is closed when they
    // are counted, so closing doesn't end them.
    for (int i = 0; i < 3; ++i) {
        open(foes);
        detail().ClickBtnClose();
        Play(AnimationsDone);
    }
    const QuestLevel& level = *foes.QuestLevels.front();
    // Takes the event as auto, so one lambda can serve the quest's event and those of its level.
    const auto heard = [&](const auto& event) {
        const std::vector<const Object*> owners = event.Subscribers();
        return std::count(owners.begin(), owners.end(), &detail());
    };
    EXPECT_EQ(heard(foes.OnQuestComplete), 1);
    EXPECT_EQ(heard(level.OnQuestLevelRequiredStatIncreased), 1);
    EXPECT_EQ(heard(level.OnQuestLevelRequiredStatDecreased), 1);

    open(foes);
    // Completing this quest would move it to the front. Its place is noted first, to show that the
    // move waits until the detail is closed.
    const int at = iconOf(born).Owner().SiblingIndex();
    complete(born);
    EXPECT_EQ(iconOf(born).Owner().SiblingIndex(), at) << "the grid waits";
    detail().ClickBtnClose();
    Play(AnimationsDone);
    EXPECT_EQ(listed().front(), &born);
}

TEST_F(QuestInfoViewTest, AQuestOpenedFromTheHeroDetailGoesBackToItsPlaceThere) {
    Leveler& hero = *director().HeroesActive->Levelers().at(0);
    UIHeroInfoView& heroes = *hub().HeroInfoView();
    hub().OpenHeroDetail(hero);
    Play(AnimationsDone);
    heroes.btnClickChangeHeroInfoViewType(static_cast<int>(HeroInfoViewType::Evolve));
    Play(AnimationsDone);
    ASSERT_TRUE(heroes.RequiredQuestsContainer->Owner().IsActiveSelf()) << "its first star waits for quests";
    // The slot must hold exactly one icon, which makes front() valid and gives the place the icon
    // has to return to.
    SceneObject& slot = heroes.QuestIconsContainers.front()->Owner();
    ASSERT_EQ(slot.Children().size(), 1u);
    SceneObject& icon = *slot.Children().front();

    tap(icon);
    ASSERT_TRUE(detail().IsVisible());
    EXPECT_NE(icon.Parent(), &slot);
    // The icon came from the hero detail, so closing must return it to this slot with the slot's
    // scale of 0.8, and not to the quest list.
    detail().ClickBtnClose();
    Play(AnimationsDone);
    EXPECT_EQ(icon.Parent(), &slot);
    EXPECT_FLOAT_EQ(icon.LocalScale().X, 0.8f);
    EXPECT_TRUE(icon.Get<UIGenericIconPartial>()->Clickable);
}

} // namespace
} // namespace Ravelnor::CurrentGame
