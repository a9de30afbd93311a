/*
 * Checks that a Subscriptions set, bound to one owner, takes its listeners off every channel it
 * added them to, through Clear or its destructor. Counters captured by reference show who still
 * hears a raise. The cases cover repeated use, an event destroyed before the set, and a Clear made
 * from inside a listener.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/signal/Channel.h"
#include "engine/signal/Subscriptions.h"

namespace hunt {
namespace {

struct Owner {};

TEST(SubscriptionsTest, ClearRemovesExactlyItsOwnListenersFromEveryChannel) {
    Channel<int> numbers("Test.Scoped.Numbers");
    Channel<> pings("Test.Scoped.Pings");
    Owner owner;
    Owner other;
    int heard = 0;
    int otherHeard = 0;
    numbers.Subscribe(&other, [&](int) { ++otherHeard; });
    Subscriptions set(&owner);
    set.Add(numbers, [&](int v) { heard += v; });
    set.Add(pings, [&] { ++heard; });
    numbers.Raise(5);
    pings.Raise();
    // 5 from the number plus 1 from the ping.
    EXPECT_EQ(heard, 6);
    EXPECT_EQ(set.size(), 2u);

    set.Clear();
    numbers.Raise(5);
    pings.Raise();
    EXPECT_EQ(heard, 6);
    EXPECT_EQ(otherHeard, 2);
    EXPECT_FALSE(pings.HasListeners());
    EXPECT_EQ(numbers.ListenerCount(), 1u);  // the other owner's listener stays
    EXPECT_TRUE(set.empty());
    numbers.UnsubscribeAll(&other);
}

TEST(SubscriptionsTest, EnableDisableCyclesDoNotPileUpListeners) {
    Channel<> channel("Test.Scoped.Cycles");
    Owner owner;
    int heard = 0;
    Subscriptions set(&owner);
    for (int i = 0; i < 3; ++i) {
        set.Add(channel, [&] { ++heard; });
        set.Clear();
    }
    set.Add(channel, [&] { ++heard; });
    channel.Raise();
    // If Clear left listeners behind, the three from the loop would answer too and this would be
    // 4.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(channel.ListenerCount(), 1u);
}

TEST(SubscriptionsTest, DestructionLeavesAndAnEventThatWentFirstIsSkipped) {
    Channel<> global("Test.Scoped.Destroy");
    Owner owner;
    auto event = std::make_unique<Event<>>();
    {
        Subscriptions set(&owner);
        set.Add(global, [] {});
        set.Add(*event, [] {});
        // The set still has an entry for this event, so its destructor must skip that one and
        // still leave global.
        event.reset();  // the object holding the event is gone before the listener leaves
    }
    EXPECT_FALSE(global.HasListeners());
}

TEST(SubscriptionsTest, ClearDuringARaiseSkipsTheRemovedListeners) {
    Channel<> channel("Test.Scoped.DuringRaise");
    Owner owner;
    int later = 0;
    Subscriptions set(&owner);
    // Clears the set that holds the running listener, before the second one has had its turn in
    // the same raise.
    set.Add(channel, [&] { set.Clear(); });
    set.Add(channel, [&] { ++later; });
    channel.Raise();
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(channel.HasListeners());
}

}  // namespace
}  // namespace hunt
