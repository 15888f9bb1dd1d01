/*
 * Checks how Event ties subscriptions to their owners and what a dispatch does when its handlers
 * change the event.
 */
#include "platform/core/Event.h"

#include <gmock/gmock.h>

namespace vq {
namespace {

struct Listener : Referable {
    void Hear() { ++heard; }
    int heard = 0;
};

TEST(Event, TheSameOwnerAndHandlerSubscribeOnce) {
    Event<> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::Hear);
    event();
    event.Unsubscribe(&listener, &Listener::Hear);
    event();
    EXPECT_EQ(listener.heard, 1);
}

TEST(Event, ASubscriptionLapsesWithItsOwnerEvenInMidDispatch) {
    Event<> event;
    Listener first;
    auto second = std::make_unique<Listener>();
    // The first handler destroys the second owner while the dispatch is under way, so its entry
    // must be checked again just before it is called.
    event.Subscribe(&first, [&] { second.reset(); });
    event.Subscribe(second.get(), [] { FAIL() << "called after its owner had gone"; });
    event();
    event();
}

TEST(Event, DispatchIsReentrantAndOverASnapshot) {
    Event<int> event;
    Listener owner;
    std::vector<int> heard;
    event.SubscribeOnce(&owner, [&](int) {
        event.Subscribe(&owner, [&](int value) { heard.push_back(value); });
        // The new handler hears the nested 2 but not the outer 1, whose snapshot predates it. The
        // once-only entry must go before its handler runs, or this call would recurse.
        event(2);
    });
    event(1);
    EXPECT_THAT(heard, testing::ElementsAre(2));
}

TEST(Ref, StaysEmptyWhenItsSlotIsReused) {
    auto listener = std::make_unique<Listener>();
    const Ref<Listener> ref = listener.get();
    listener.reset();
    const Listener successor;
    EXPECT_FALSE(ref);
    EXPECT_THROW(*ref, std::logic_error);
}

}  // namespace
}  // namespace vq
