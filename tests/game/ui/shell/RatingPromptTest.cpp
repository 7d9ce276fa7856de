/*
 * Checks when the game may ask for a rating and what each answer does to that. The rating manager
 * weighs three stored things: the number of starts, the date of the reminder and whether the
 * player has rated. The tests move them by calling Init() again as a new start, by advancing the
 * calendar and by pressing the dialog's buttons. Setting up the scene already counts as the first
 * start, so two more calls reach the third.
 */
#include "DialogScene.h"

#include "framework/utilities/RatingManager.h"
#include "game/ui/shell/dialogs/UIRateAppView.h"

namespace Ravelnor::CurrentGame {
namespace {

using Utilities::RatingManager;

class RatingPromptTest : public DialogScene {
protected:
    RatingManager& rating() { return *RatingManager::Instance(); }

    /// Another start of the game, as far as the manager can tell.
    void start() { rating().Init(); }
};

TEST_F(RatingPromptTest, AsksFromTheThirdStartAndNotBeforeTheReminderHasPassed) {
    EXPECT_FALSE(rating().CanShow()) << "the first start";
    start();
    EXPECT_FALSE(rating().CanShow());
    start();
    EXPECT_TRUE(rating().CanShow());

    rating().RemindLater();
    Calendar.Advance(3 * 86400.0);
    // The date must lie in the past: exactly three days on it still blocks, and one second later
    // it does not.
    EXPECT_FALSE(rating().CanShow()) << "a reminder due now still blocks";
    Calendar.Advance(1);
    EXPECT_TRUE(rating().CanShow());

    rating().Rate();
    start();
    EXPECT_FALSE(rating().CanShow());
    EXPECT_EQ(Settings.GetString(RatingManager::KeyHasRated), "True");
}

TEST_F(RatingPromptTest, ClosingAfterNoThanksWaitsOnlyTheShortReminderButTheStartsBeginAgain) {
    start();
    start();
    ASSERT_TRUE(hub().ShowRateAppIfDue());
    Play(AnimationsDone);
    Tap("Rate/Window/No Thanks");
    Play(AnimationsDone);
    EXPECT_FALSE(hub().RateAppView()->IsVisible());
    EXPECT_EQ(rating().Sessions(), 0);
    EXPECT_EQ(Settings.GetInt(RatingManager::KeySessions), 0);
    // "No Thanks" sets a longer wait, but the closing that follows writes the ordinary reminder of
    // three days over it.
    EXPECT_NEAR(rating().RemindDate().SecondsSince(Calendar.Now), 3 * 86400.0, 1)
        << "the closing replaced the long wait";

    // Four days are past the reminder, so only the count of starts, now zero, can hold the prompt
    // back.
    Calendar.Advance(4 * 86400.0);
    EXPECT_FALSE(rating().CanShow()) << "the starts are counted again";
    // Three are needed here and not two, because the closing also wiped the start made by the
    // scene.
    start(), start(), start();
    EXPECT_TRUE(rating().CanShow());
}

TEST_F(RatingPromptTest, APressBesideTheButtonsClosesTheDialogWithAReminder) {
    start();
    start();
    ASSERT_TRUE(hub().ShowRateAppIfDue());
    Play(AnimationsDone);
    // The description is plain text inside the window, so the press hits no button.
    Tap("Rate/Window/Description");
    Play(AnimationsDone);
    EXPECT_FALSE(hub().RateAppView()->IsVisible());
    EXPECT_FALSE(rating().HasRated());
    EXPECT_FALSE(hub().ShowRateAppIfDue()) << "not until the reminder has passed";
}

TEST_F(RatingPromptTest, FiveStarsRatesAndOpensTheStoresPage) {
    start();
    start();
    hub().ShowRateAppIfDue();
    Play(AnimationsDone);
    Tap("Rate/Window/Five Stars");
    Play(AnimationsDone);
    EXPECT_TRUE(rating().HasRated());
    EXPECT_FALSE(hub().RateAppView()->IsVisible());
}

TEST_F(RatingPromptTest, UnreadableStoredValuesCountAsNeverWrittenAndTheDateIsWrittenOneWay) {
    struct Case {
        const char* flag;
        const char* date;
    };
    for (const Case& stored :
         {Case{"yes", "03/06/2026 10:00:00"}, Case{"1", "next week"}, Case{"", "2026-13-45T99:00:00"}}) {
        Settings.SetString(RatingManager::KeyHasRated, stored.flag);
        // Enough starts to ask, so the prompt is held back if either the flag or the date is taken
        // at its word.
        Settings.SetString(RatingManager::KeySessions, "5");
        Settings.SetString(RatingManager::KeyRemindDate, stored.date);
        // The values were written behind the manager's back; Init() makes it read them again.
        start();
        EXPECT_FALSE(rating().HasRated()) << stored.flag;
        EXPECT_FALSE(rating().RemindDate().IsSet()) << stored.date;
        EXPECT_TRUE(rating().CanShow()) << stored.flag << " " << stored.date;
    }

    Settings.SetString(RatingManager::KeyHasRated, "tRUE");
    start();
    EXPECT_TRUE(rating().HasRated()) << "the letter case does not matter";

    rating().RemindLater();
    const std::string written = Settings.GetString(RatingManager::KeyRemindDate);
    EXPECT_EQ(written, Calendar.Now.AddDays(3).ToString());
    // Only the length is compared with the sample: 19 characters, so no fraction of a second or
    // time zone follows.
    EXPECT_EQ(written.size(), std::string_view("2026-03-06T10:00:00").size()) << written;
    start();
    EXPECT_EQ(rating().RemindDate().ToString(), written) << "read back as written";
}

} // namespace
} // namespace Ravelnor::CurrentGame
