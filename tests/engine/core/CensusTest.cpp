/*
 * Takes a Census before, during and after some activity and compares the figures, so that anything
 * the game fails to give back shows up as a difference. The figures are compared with a baseline
 * rather than with fixed numbers, because the fixture has objects and handles of its own. Some
 * figures fall at once and others only later, and the tests pin down which.
 */
#include "support/GameTest.h"

#include "engine/core/Census.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace Ravelnor {
namespace {

// Offers one of each thing the census counts: an event, a handler, and a routine whose wait of 100
// seconds keeps it pending until the test plays that long.
struct Busy : Component {
    Event<> OnPoke;

    void Poked() {}
    Routine Idle() { co_await Wait(100); }
};

/// The figures that count things, as one value for comparing whole censuses.
std::vector<int> countsOf(const Census& census) {
    // The byte figures are left out, since memory use need not return to exactly its earlier
    // value.
    return {census.ActiveObjects, census.InactiveObjects, census.Routines,          census.Waits,
            census.Tweens,        census.Subscriptions,   census.HeldSubscriptions, census.Handles};
}

class CensusTest : public GameTest {};

TEST_F(CensusTest, CountsWhatTheGameTakesOnAndGivesItAllBackWhenItGoes) {
    Frame();
    // Taken before the sender is made, so the sender counts as one of the two new active objects
    // below, and must be gone too before the last comparison.
    const Census before = Census::Take();
    Busy& sender = Make<Busy>("sender");

    Busy& busy = Make<Busy>("busy");
    busy.Owner().AddChild("hidden", false);
    busy.StartRoutine(busy.Idle());
    Tweens::MoveX(busy.Owner(), 5, 10);
    sender.OnPoke.Add(busy, &Busy::Poked);
    // A lambda counts as a subscription of its own, beside the method, though both have the same
    // owner.
    sender.OnPoke.Add(busy, [] {});
    const Census busier = Census::Take();
    EXPECT_EQ(busier.ActiveObjects, before.ActiveObjects + 2);
    EXPECT_EQ(busier.InactiveObjects, before.InactiveObjects + 1);
    EXPECT_EQ(busier.Routines, before.Routines + 1);
    EXPECT_EQ(busier.Waits, before.Waits + 1);
    EXPECT_EQ(busier.Tweens, before.Tweens + 1);
    EXPECT_EQ(busier.Subscriptions, before.Subscriptions + 2);
    EXPECT_GT(busier.Handles, before.Handles + 4);

    // A dead owner's subscriptions stop counting at once, yet are held until the event next needs room.
    busy.Owner().Destroy();
    Frame();
    const Census after = Census::Take();
    EXPECT_EQ(after.Subscriptions, before.Subscriptions);
    EXPECT_EQ(after.HeldSubscriptions, before.HeldSubscriptions + 2);
    EXPECT_EQ(after.Routines, before.Routines);
    EXPECT_EQ(after.Waits, before.Waits + 1) << "a stopped routine's wait is passed over when it falls due";
    // Destroying the sender ends its event, and with it the two subscriptions still held. The wait
    // of the stopped routine stays counted until its 100 seconds are over, so that time must be
    // played before the counts can match.
    sender.Owner().Destroy();
    Play(100);
    EXPECT_EQ(countsOf(Census::Take()), countsOf(before));
    EXPECT_GT(after.HeapBytes, 0);
    // The bound is loose on purpose, since allocated memory need not all be resident.
    EXPECT_GT(after.ResidentBytes, after.HeapBytes / 4);
}

TEST_F(CensusTest, AnEventThatGoesTakesItsSubscriptionsOutOfTheCount) {
    const int before = Census::Take().HeldSubscriptions;
    Busy& listener = Make<Busy>();
    {
        Event<int> passing;
        Event<int> other;
        passing.Add(listener, &Busy::Poked);
        other.Add(listener, &Busy::Poked);
        other.Clear();
        // Two subscriptions were added and one is left: Clear gives its own back immediately, not
        // when the event ends.
        EXPECT_EQ(Census::Take().HeldSubscriptions, before + 1);
    }
    // The listener is still alive, so this fall comes from the end of the event alone.
    EXPECT_EQ(Census::Take().HeldSubscriptions, before);
}

} // namespace
} // namespace Ravelnor
