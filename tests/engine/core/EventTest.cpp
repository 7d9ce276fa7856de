/*
 * Checks what an Event does when its handlers change it, raise it again or destroy it in the
 * middle of a raise. Each Listener adds its name to one shared string, so the order and number of
 * calls can be read from the result. A listener's Then runs inside its handler and is where the
 * tests interfere with the raise.
 */
#include "support/GameTest.h"

namespace Ravelnor {
namespace {

struct Listener : Component {
    std::string* Heard = nullptr;
    Event<int> OnPing;
    std::function<void()> Then;

    // The name is written before Then runs, so the call is recorded whatever Then does to the
    // event.
    void Hear(int) {
        *Heard += Name();
        if (Then)
            Then();
    }
    void HearWithoutArguments() { *Heard += "-"; }
};

class EventTest : public GameTest {
protected:
    // Subscribes the new listener at once, so the order of these calls is the order in which the
    // handlers run.
    Listener& listener(const char* name) {
        Listener& made = Make<Listener>(name);
        made.Heard = &heard;
        sender->OnPing.Add(made, &Listener::Hear);
        return made;
    }
    std::string raise() {
        heard.clear();
        sender->OnPing.Raise(1);
        return heard;
    }

    std::string heard;
    Ref<Listener> sender = Make<Listener>("sender");
};

TEST_F(EventTest, ARaiseReachesThoseWhoListenedWhenItBegan) {
    Listener& a = listener("a");
    Listener& b = listener("b");
    a.Then = [&] {
        sender->OnPing.Remove(a, &Listener::Hear);
        sender->OnPing.Remove(b, &Listener::Hear);
        listener("c").Then = [&] { sender->OnPing.Clear(); };
        listener("d");
    };
    // The handler of a removes b and adds c and d, yet b is still called and the new ones are not.
    // In the next raise c clears the event, and d is still called.
    EXPECT_EQ(raise(), "ab");
    EXPECT_EQ(raise(), "cd");
    EXPECT_EQ(raise(), "");
}

TEST_F(EventTest, AHandlerCanRaiseAgainAndDestroyTheSender) {
    Listener& a = listener("a");
    listener("b");
    bool again = true;
    // The inner raise runs in full inside the first call to a, giving "aab", and then the outer
    // one goes on to b. The flag stops a from raising without end. Destroy takes effect at the
    // next frame, so the sender can still be used here.
    a.Then = [&] {
        sender->Owner().Destroy();
        if (std::exchange(again, false))
            sender->OnPing.Raise(2);
    };
    EXPECT_EQ(raise(), "aabb");
    Frame();
    EXPECT_FALSE(sender);
    // The reference is empty by now, and following it throws.
    EXPECT_THROW(raise(), std::logic_error);
}

TEST_F(EventTest, AnEventCanBeDeletedInsideItsOwnRaise) {
    auto event = std::make_unique<Event<>>();
    // The first handler deletes the event while it is being raised. The second must still run, so
    // the raise cannot rely on the event object to keep its handlers.
    event->Add(*sender, [&] { event.reset(); });
    event->Add(*sender, [&] { heard = "still"; });
    event->Raise();
    EXPECT_EQ(heard, "still");
}

TEST_F(EventTest, ASubscriptionIsKnownByOwnerAndMethodAndEndsWithItsOwner) {
    Listener& a = listener("a");
    Listener& b = listener("b");
    sender->OnPing.Add(a, &Listener::HearWithoutArguments);
    sender->OnPing.Remove(a, &Listener::Hear);
    sender->OnPing.Add(a, &Listener::Hear);
    // Removing Hear leaves the other subscription of a in place, and adding it again puts it last,
    // hence b, then the dash, then a.
    EXPECT_EQ(raise(), "b-a");

    b.Owner().Destroy();
    Frame();
    EXPECT_EQ(raise(), "-a");
    sender->OnPing.RemoveAll(a);
    EXPECT_TRUE(sender->OnPing.Subscribers().empty());
}

} // namespace
} // namespace Ravelnor
