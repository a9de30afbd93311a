/*
 * Exercises Channel and Event through subscribing, raising and removing, including changes made
 * while a raise is running. An owner is passed as a bare address, and listeners write into test
 * locals captured by reference, which the checks read once Raise has returned. Each test empties
 * its channels before it ends. That matters because ChannelRegistry answers for channels by name
 * across the program, and two tests compare its list exactly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/signal/Channel.h"

namespace hunt {
namespace {

// Has no state: only the address counts, and two live Owner objects have different ones.
struct Owner {};

TEST(ChannelTest, RaisesInSubscriptionOrderAndSkipsEmpty) {
    Channel<int> channel("Test.Order");
    std::vector<std::string> calls;
    Owner a;
    Owner b;
    EXPECT_FALSE(channel.HasListeners());
    channel.Raise(1);  // no listeners: nothing happens
    channel.Subscribe(&a, [&](int v) { calls.push_back("a" + std::to_string(v)); });
    channel.Subscribe(&b, [&](int v) { calls.push_back("b" + std::to_string(v)); });
    channel.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
    channel.UnsubscribeAll(&a);
    channel.UnsubscribeAll(&b);
    EXPECT_FALSE(channel.HasListeners());
}

TEST(ChannelTest, UnsubscribeAllAndClearRemoveNeighbouringListenersOfOneOwner) {
    Channel<> channel("Test.Neighbours");
    Owner a;
    Owner b;
    for (int i = 0; i < 3; ++i) channel.Subscribe(&a, [] {});
    channel.Subscribe(&b, [] {});
    channel.Subscribe(&a, [] {});
    // The listeners stand as a, a, a, b, a, so a removal loop that steps past an element after
    // erasing one would leave some behind.
    channel.UnsubscribeAll(&a);
    EXPECT_EQ(channel.ListenerCount(), 1u);
    int calls = 0;
    channel.ForEachOwner([&](const void* owner) {
        EXPECT_EQ(owner, &b);
        ++calls;
    });
    EXPECT_EQ(calls, 1);
    channel.Subscribe(&a, [] {});
    channel.Subscribe(&a, [] {});
    channel.Clear();
    EXPECT_FALSE(channel.HasListeners());
}

TEST(ChannelTest, ListenerRemovedDuringRaiseIsSkippedAndAddedOneWaits) {
    Channel<> channel("Test.Snapshot");
    std::vector<std::string> calls;
    Owner first;
    Owner second;
    Owner late;
    // Captured by reference because the first listener is made before this id exists; it is filled
    // in before Raise runs.
    ListenerId secondId = 0;
    channel.Subscribe(&first, [&] {
        calls.push_back("first");
        channel.Unsubscribe(&second, secondId);
        channel.Subscribe(&late, [&] { calls.push_back("late"); });
    });
    secondId = channel.Subscribe(&second, [&] { calls.push_back("second"); });
    channel.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // Without this, the second Raise would log "first" again and subscribe another late listener.
    channel.UnsubscribeAll(&first);
    channel.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
    channel.Clear();
}

TEST(ChannelTest, ListenerMayRemoveItselfAndNestedRaisesWork) {
    Channel<int> channel("Test.Nested");
    Owner owner;
    int total = 0;
    ListenerId self = 0;
    self = channel.Subscribe(&owner, [&](int depth) {
        total += 1;
        // Raise(0) calls Raise(1), which calls Raise(2): three runs, total 3. The listener leaves
        // only at depth 0, after the nested raises have returned.
        if (depth < 2) channel.Raise(depth + 1);
        if (depth == 0) channel.Unsubscribe(&owner, self);
    });
    channel.Raise(0);
    EXPECT_EQ(total, 3);
    EXPECT_FALSE(channel.HasListeners());
}

TEST(ChannelTest, UnsubscribeNeedsTheRightOwnerAndIteratesOwners) {
    Channel<> channel("Test.Owners");
    Owner a;
    Owner b;
    ListenerId id = channel.Subscribe(&a, [] {});
    channel.Subscribe(&b, [] {});
    EXPECT_FALSE(channel.Unsubscribe(&b, id)) << "an id only leaves with its own owner";
    std::vector<const void*> owners;
    channel.ForEachListener([&](const void* o, const auto&) { owners.push_back(o); });
    EXPECT_EQ(owners, (std::vector<const void*>{&a, &b}));
    EXPECT_TRUE(channel.Unsubscribe(&a, id));
    EXPECT_EQ(channel.ListenerCount(), 1u);
    auto names = ChannelRegistry::ChannelsWithListeners();
    ASSERT_EQ(names.size(), 1u);
    // Only b's listener is left, hence the count of 1 after the name.
    EXPECT_EQ(names[0], "Test.Owners (1)");
    channel.Clear();
}

TEST(ChannelTest, EventsAreNotListedGlobally) {
    Event<> event;
    Owner o;
    event.Subscribe(&o, [] {});
    // Holds only while no named channel has listeners, so a test that left some behind would fail
    // here.
    EXPECT_TRUE(ChannelRegistry::ChannelsWithListeners().empty());
    event.Clear();
}

}  // namespace
}  // namespace hunt

namespace hunt {
namespace {

TEST(ChannelTest, AThrowingListenerLeavesTheChannelUsable) {
    Channel<> channel("Test.Throwing");
    Owner a;
    Owner b;
    ListenerId first = channel.Subscribe(&a, [] { throw std::runtime_error("boom"); });
    int calls = 0;
    channel.Subscribe(&b, [&] { ++calls; });
    EXPECT_THROW(channel.Raise(), std::runtime_error);
    channel.Unsubscribe(&a, first);
    channel.Raise();
    // One call after two raises: the exception left the first Raise before b's turn, and the
    // second reached b.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(channel.ListenerCount(), 1u);
    channel.Clear();
}

}  // namespace
}  // namespace hunt
