// Changes of state that happen all through a hunt (listeners coming and going as objects switch
// on and off, tracks ending, a character's first moves) allocate nothing once the objects have
// been through them once. The counting allocator of the benchmarks replaces the global operator
// new of this test program.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/signal/Channel.h"
#include "engine/signal/Subscriptions.h"
#include "game/world/StepTraces.h"
#include "support/AllocationCounter.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

class StateChangeAllocTest : public test::SceneFixture {};

TEST_F(StateChangeAllocTest, SubscribingAgainAfterLeavingAllocatesNothing) {
    Channel<int> global("StateChangeAllocTest.Global");
    Event<> perObject;
    int owner = 0;
    int heard = 0;
    Subscriptions subscriptions(&owner);
    auto switchOn = [&] {
        subscriptions.Add(global, [&heard](int value) { heard += value; });
        subscriptions.Add(perObject, [&heard] { ++heard; });
    };
    switchOn();
    subscriptions.Clear();

    bench::AllocationCounter::Begin();
    for (int i = 0; i < 10; ++i) {
        switchOn();
        global.Raise(2);
        perObject.Raise();
        subscriptions.Clear();
    }
    EXPECT_EQ(bench::AllocationCounter::Pause(), 0u);
    EXPECT_EQ(heard, 30) << "the reused callbacks are the new ones";
    global.Raise(5);
    EXPECT_EQ(heard, 30) << "no callback of a listener that left is called";
}

// An object built at load and switched on in play: its first listeners, and its events' first
// listeners, find their room made with them.
TEST_F(StateChangeAllocTest, TheFirstListenersOfAFreshEventAllocateNothing) {
    Event<> onEnter;
    Event<int> onFill;
    int owner = 0;
    Subscriptions subscriptions(&owner);
    int heard = 0;

    bench::AllocationCounter::Begin();
    subscriptions.Add(onEnter, [&heard] { ++heard; });
    subscriptions.Add(onEnter, [&heard] { heard += 10; });
    subscriptions.Add(onFill, [&heard](int value) { heard += value; });
    onEnter.Raise();
    onFill.Raise(100);
    subscriptions.Clear();
    EXPECT_EQ(bench::AllocationCounter::Pause(), 0u);
    EXPECT_EQ(heard, 111);
    EXPECT_FALSE(onEnter.HasListeners());
}

// Beyond the first room a listener's box is made once; leaving, even all at once and inside a
// raise, never allocates, and the boxes serve the next listeners.
TEST_F(StateChangeAllocTest, ListenersLeavingACrowdedEventAllocateNothing) {
    Event<> crowded;
    std::vector<int> owners(6);
    std::vector<ListenerId> ids;
    int heard = 0;
    auto subscribeAll = [&] {
        ids.clear();
        for (int& owner : owners) ids.push_back(crowded.Subscribe(&owner, [&heard] { ++heard; }));
    };
    ids.reserve(owners.size());
    subscribeAll();
    bench::AllocationCounter::Begin();
    for (int round = 0; round < 3; ++round) {
        crowded.Unsubscribe(&owners[0], ids[0]);
        // Leaving from inside a raise defers the clean-up to the raise's end.
        crowded.Subscribe(&owners[0], [&] {
            for (int& owner : owners) crowded.UnsubscribeAll(&owner);
        });
        crowded.Raise();
        EXPECT_FALSE(crowded.HasListeners());
        subscribeAll();
    }
    EXPECT_EQ(bench::AllocationCounter::Pause(), 0u);
    EXPECT_EQ(heard, 15) << "the five listeners after the leaver are called once a round";
    crowded.Raise();
    EXPECT_EQ(heard, 21) << "the reused boxes call the new listeners";
}

TEST_F(StateChangeAllocTest, EndingTracksAllocatesNothingAndKeepsTheLineColours) {
    GameObject& object = Make("Tracks");
    LineRenderer& line = object.AddComponent<LineRenderer>();
    const std::vector<GradientColorKey> colours{{Color(1.0f, 0.0f, 0.0f, 1.0f), 0.0f},
                                                {Color(0.0f, 0.0f, 1.0f, 1.0f), 1.0f}};
    line.colorGradient.colorKeys = colours;
    StepTraces& traces = object.AddComponent<StepTraces>();
    traces.pathLine = &line;
    traces.fullShowGradient.alphaKeys = {{1.0f, 0.0f}, {1.0f, 1.0f}};
    auto faded = [&] { line.colorGradient.alphaKeys = {{1.0f, 0.0f}, {1.0f, 0.4f}, {0.0f, 0.425f}}; };

    bench::AllocationCounter::Begin();
    bench::AllocationCounter::Pause();
    for (int i = 0; i < 5; ++i) {
        faded();
        traces.IsCompletedFinding = false;
        traces.IsGenerated = true;
        bench::AllocationCounter::Resume();
        traces.EndFinding();
        bench::AllocationCounter::Pause();
    }
    EXPECT_EQ(bench::AllocationCounter::Count(), 0u);
    EXPECT_TRUE(traces.IsCompletedFinding);
    EXPECT_EQ(line.colorGradient.colorKeys, colours);
    EXPECT_EQ(line.colorGradient.alphaKeys, traces.fullShowGradient.alphaKeys);
}

TEST_F(StateChangeAllocTest, ACharacterSettingItsParametersForTheFirstTimeAllocatesNothing) {
    Animator& animator = Make("Monster").AddComponent<Animator>();
    bench::AllocationCounter::Begin();
    for (int round = 0; round < 3; ++round) {
        animator.SetFloat("Speed", 0.5f);
        animator.SetTrigger("Attack");
        animator.SetInteger("AttackType", 2);
        animator.SetBool("Death", true);
        animator.SetBool("Kneel", false);
        animator.SetFloat("Move", 1.0f);
        animator.Rebind();
    }
    EXPECT_EQ(bench::AllocationCounter::Pause(), 0u);
    EXPECT_EQ(animator.parameters().size(), 6u);
}

}  // namespace
}  // namespace hunt
