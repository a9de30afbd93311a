/*
 * Exercises the timed pass in which the inventory list calls the subscribers of
 * UpdatePlayerInventoryAction one by one, in order of subscription, about 0.1 s apart. Listen adds
 * numbered listeners that note who was called and when, and the tests read the order and the gaps
 * from those notes. They cover switching the list off and on, leaving in the middle of a cycle,
 * the tutorial gate and the warning for long cycles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include "tests/game/ui/HudFixture.h"

namespace hunt {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class InventoryTickTest : public test::HudFixture {
protected:
    struct Call {
        int who;
        float time;
    };
    void TearDown() override {
        // Taken by reference on purpose: the address of the array element is the subscription key,
        // and a copy would have a different address.
        for (const int& owner : owners) InventoryList::UpdatePlayerInventoryAction.UnsubscribeAll(&owner);
        HudFixture::TearDown();
    }
    /// Subscribes `count` listeners that note their calls; returns their listener ids.
    std::vector<ListenerId> Listen(int count) {
        std::vector<ListenerId> ids;
        for (int i = 0; i < count; ++i) {
            // Every listener gets its own owner address, so a test can remove or gate one without
            // touching the others.
            ids.push_back(
                InventoryList::UpdatePlayerInventoryAction.Subscribe(&owners[static_cast<std::size_t>(i)], [this, i] {
                    calls.push_back({i, Time::time});
                }));
        }
        return ids;
    }
    std::vector<int> Order() const {
        std::vector<int> order;
        for (const Call& c : calls) order.push_back(c.who);
        return order;
    }

    // Only the addresses matter; the values are not read. Listen takes slots from 0 upwards, so
    // its count may not exceed eight, and tests use the later slots for extra subscribers.
    int owners[8] = {};
    std::vector<Call> calls;
};

TEST_F(InventoryTickTest, CallsSubscribersInOrderOneEvery0_1SecondsUntilDisabled) {
    Listen(3);
    Seconds(1.5f);
    ASSERT_GE(calls.size(), 9u);
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].who, static_cast<int>(i % 3)) << "call " << i;
    for (std::size_t i = 1; i < calls.size(); ++i) {
        const float gap = calls[i].time - calls[i - 1].time;
        // Within a cycle 0.1 s; from the last of a cycle to the first of the next one frame more.
        const float expected = calls[i].who == 0 ? 0.1f + kFrame : 0.1f;
        // Waits end on frame boundaries, so a gap may be off by a frame; the factor 1.01 absorbs
        // rounding.
        EXPECT_NEAR(gap, expected, kFrame * 1.01f) << "call " << i;
        // The tolerance above would accept a gap of about 0.083 s, so this line is what enforces
        // the lower limit.
        EXPECT_GE(gap, 0.1f - 1e-4f) << "never two calls within 0.1 s";
    }

    hud.inventoryList->SetEnabled(false);
    const std::size_t before = calls.size();
    Seconds(0.5f);
    EXPECT_EQ(calls.size(), before) << "the tick stops with the list";
    hud.inventoryList->SetEnabled(true);
    Seconds(0.5f);
    EXPECT_GT(calls.size(), before) << "and starts again with it";
}

TEST_F(InventoryTickTest, ASubscriberThatLeavesMidCycleIsNotCalledFromTheSnapshot) {
    // Called first, it takes the last listener off and then itself, inside its own call.
    int removerCalls = 0;
    // Captured by reference and filled in only after Listen returns. That is early enough, since
    // no listener is called until time advances.
    ListenerId last = kNoListener;
    InventoryList::UpdatePlayerInventoryAction.Subscribe(&owners[7], [&] {
        ++removerCalls;
        InventoryList::UpdatePlayerInventoryAction.Unsubscribe(&owners[2], last);
        InventoryList::UpdatePlayerInventoryAction.UnsubscribeAll(&owners[7]);
    });
    last = Listen(3)[2];
    Seconds(1.0f);
    EXPECT_EQ(removerCalls, 1);
    const std::vector<int> order = Order();
    ASSERT_GE(order.size(), 4u);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Listeners 0 and 1 remain, giving 0, 1, 0, 1. A stale call from the first cycle would put
        // 2 at index 2.
        EXPECT_EQ(order[i], static_cast<int>(i % 2)) << "the removed one is skipped in the same cycle, call " << i;
    }
}

TEST_F(InventoryTickTest, GatedSubscribersAreSkippedWithoutWaiting) {
    Listen(3);
    const void* gated = &owners[1];
    const DependencyContainer* registry = nullptr;
    // Returning false skips that owner. The gate is a static hook, which HudFixture::TearDown
    // clears.
    InventoryList::tutorialGate = [gated, &registry](const void* owner, const DependencyContainer* deps) {
        registry = deps;
        return owner != gated;
    };
    Seconds(1.0f);
    EXPECT_EQ(registry, &dependencies) << "the gate reads the tutorial arrow through the registry";
    ASSERT_GE(calls.size(), 4u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_NE(calls[i].who, 1);
        if (i > 0 && calls[i].who == 2) {
            // From 0 to 2 there is one interval of 0.1 s; waiting for the skipped listener as well
            // would make it 0.2 s.
            EXPECT_NEAR(calls[i].time - calls[i - 1].time, 0.1f, kFrame * 1.01f) << "no wait for the skipped one";
        }
    }
}

TEST_F(InventoryTickTest, WarnsWhenACycleCallsSixOrMore) {
    std::vector<std::string> warnings;
    Debug::Sink previous = Debug::SetSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    });
    Listen(5);
    Seconds(1.2f);
    EXPECT_TRUE(warnings.empty()) << "five calls a cycle are fine";
    InventoryList::UpdatePlayerInventoryAction.Subscribe(&owners[5], [] {});
    // Six calls take a little over 0.6 s, so 1.5 s holds a full cycle of six even if a cycle of
    // five was still running.
    Seconds(1.5f);
    // Restored before the assertions, because a failing ASSERT returns early and would leave a
    // sink that refers to the local vector.
    Debug::SetSink(previous);
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(), "invoked: 6/6");
}

}  // namespace
}  // namespace hunt
