// Flights of pooled resources and the hand-out rules shared by the four resource pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/frame/DependencyContainer.h"
#include "game/resources/EmptyObjectsPool.h"
#include "game/resources/PickUpResource.h"
#include "game/resources/PickUpsPoolController.h"
#include "game/resources/ResourceBody.h"
#include "game/resources/ResourceMover.h"
#include "game/resources/ResourcePoolController.h"
#include "game/resources/ResourcesBodyPool.h"
#include "game/resources/ResourcesBuilder.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

// Builds the pools into a fixture scene and checks them from two sides. The flight tests raise the
// static actions of ResourcePoolController, find the mover that turned busy, and follow its
// position frame by frame until the callback fires and the mover is free again. The hand-out test
// instead calls the pools directly: PoolCases wraps each pool in the same set of functions, so one
// sequence of takes and returns runs over all of them. SetUp must have built the pools before an
// action is raised, because the movers come from them.
class ResourcePoolsTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        pools = ResourcesBuilder::BuildPools(*scene, container);
        target = &Make("Target").transform();
    }

    /// The only busy mover of `type`, or null.
    ResourceMover* FlyingMover(ResourceType type) const {
        ResourceMover* found = nullptr;
        for (const auto& ref : pools.resourcePool->resourceMovers) {
            if (ref->IsBusy && ref->ResourceType == type) {
                // A fatal assertion returns from its function and so needs a void one, hence
                // EXPECT here. With two busy movers of the type the failure is recorded and the
                // later one in the list is returned.
                EXPECT_EQ(found, nullptr) << "more than one mover flying";
                found = ref.get();
            }
        }
        return found;
    }

    DependencyContainer container;
    TradePools pools;
    Transform* target = nullptr;
};

TEST_F(ResourcePoolsTest, FlightEndsAtTheTargetWhereverItMovedAndCallsBackOnce) {
    target->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    int calls = 0;
    ResourcePoolController::PlayResourceMoveAction.Raise(
        Vector3(0.0f), target, ResourceType::Deer_Head, [&calls] { ++calls; }, false);
    // No frame runs between the raise and this search, so the listener has to pick the mover and
    // mark it busy within the raise itself.
    ResourceMover* mover = FlyingMover(ResourceType::Deer_Head);
    ASSERT_NE(mover, nullptr);
    EXPECT_TRUE(mover->gameObject().activeSelf());
    // Puts the flight under way before the target moves. A mover that had stored the target's
    // position at launch would end at z = 0, 3 units from the new place.
    Frames(5);
    target->SetPosition(Vector3(5.0f, 0.0f, 3.0f));  // the target walks away mid-flight

    float peak = 0.0f;
    // The predicate doubles as a probe: it records the greatest height seen along the way. If the
    // callback never comes, the 5.0f bound ends the run and the assertion on calls fails.
    loop->RunUntil(
        [&] {
            peak = std::max(peak, mover->transform().position().y);
            return calls > 0;
        },
        5.0f);
    // The start and both target positions lie at height 0, so a straight flight would leave the
    // peak at 0.
    EXPECT_GT(peak, 1.0f) << "the flight arcs up";
    ASSERT_EQ(calls, 1);
    EXPECT_LT(Distance(mover->transform().position(), target->position()), PickUpMover::moveDistance);
    EXPECT_FALSE(mover->IsBusy);
    EXPECT_FALSE(mover->gameObject().activeSelf());
    // Runs on after the mover was freed, to catch a callback that fires a second time.
    Seconds(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ResourcePoolsTest, JumpLandsNearTheTargetWaitsThenHomesAndShrinksAfterTheCallback) {
    target->SetPosition(Vector3(8.0f, 0.0f, 0.0f));
    constexpr float kDelay = 0.6f;
    // Negative stands for not called yet; the callback stores the game time, so calledAt >= 0 also
    // serves as the done flag.
    float calledAt = -1.0f;
    ResourcePoolController::PlayResourceMoveWithJumpAction.Raise(
        Vector3(0.0f, 0.1f, 0.0f), target, ResourceType::Coin, [&calledAt] { calledAt = Time::time; }, true, kDelay);
    ResourceMover* mover = FlyingMover(ResourceType::Coin);
    ASSERT_NE(mover, nullptr);
    const float radius = mover->radiusJump;

    // Follow the arc until it rests, then the wait until homing begins.
    Vector3 last = mover->transform().position();
    float restedAt = -1.0f;
    // The mover's target stays unset during the jump and the wait, so its being set marks the
    // start of homing. The cap on Time::time ends the loop if homing never starts, and the
    // assertion on the target then fails.
    while (!mover->target && Time::time < 5.0f) {
        Frames(1);
        const Vector3 now = mover->transform().position();
        // Two successive frames at the same position count as resting. The check on restedAt keeps
        // the first such moment, which the delay is measured from.
        if (restedAt < 0.0f && Distance(now, last) < 1e-5f) {
            restedAt = Time::time;
            // The height trails the arc's end a little (the arc moves at most 10 m/s in 3D).
            EXPECT_LT(now.y, 0.5f) << "lands near the ground";
            // Measured on the ground plane only, since the height has its own bound above. The
            // landing point may lie anywhere within the jump radius, and moveDistance allows for
            // the mover trailing the arc's end.
            EXPECT_LE(Distance(Vector2(now.x, now.z), Vector2(8.0f, 0.0f)), radius + PickUpMover::moveDistance);
        }
        last = now;
    }
    ASSERT_GT(restedAt, 0.0f);
    ASSERT_TRUE(mover->target);
    // Rest is noticed only by comparing two frames, so the measured wait can be slightly off.
    // Three sixtieths are 0.05 s, which accepts 0.55 to 0.65 s.
    EXPECT_NEAR(Time::time - restedAt, kDelay, 3.0f / 60.0f);
    EXPECT_LT(calledAt, 0.0f) << "no callback before the mover reaches the target";

    loop->RunUntil([&] { return calledAt >= 0.0f; }, 5.0f);
    ASSERT_GE(calledAt, 0.0f);
    EXPECT_TRUE(mover->IsBusy) << "still shrinking";
    // The two waits bracket the shrink: the mover is still busy 0.3 s after the callback and free
    // by 0.45 s.
    Seconds(0.3f);
    EXPECT_TRUE(mover->IsBusy);
    Seconds(0.15f);
    EXPECT_FALSE(mover->IsBusy);
    EXPECT_FALSE(mover->gameObject().activeSelf());
    EXPECT_NEAR(mover->transform().localScale.x, 0.0f, 1e-4f);
}

TEST_F(ResourcePoolsTest, PoolsAndChannelsAreRegistered) {
    EXPECT_EQ(container.EmptyObjectsPool.get(), pools.emptyObjectsPool);
    EXPECT_EQ(container.ResourcesBodyPool.get(), pools.bodyPool);
    EXPECT_TRUE(ResourcePoolController::PlayResourceMoveAction.HasListeners());
    EXPECT_TRUE(ResourcePoolController::PlayResourceMoveWithJumpAction.HasListeners());
    EXPECT_TRUE(PickUpsPoolController::CreatePickUpAction.HasListeners());
    // The actions are static and not owned by the pools, so a pool has to drop its subscription
    // when its object is deactivated.
    pools.resourcePool->gameObject().SetActive(false);
    pools.pickUpsPool->gameObject().SetActive(false);
    EXPECT_FALSE(ResourcePoolController::PlayResourceMoveAction.HasListeners());
    EXPECT_FALSE(PickUpsPoolController::CreatePickUpAction.HasListeners());
}

// One row per pool: how to take an object of the tested type (it becomes busy), give it back, and
// where an object sits in the pool's list.
struct PoolCase {
    const char* name;
    int startSize;
    int freeOfType;   // objects of the tested type created at start
    int firstOfType;  // list index of the first of them
    std::function<int(TradePools&)> size;
    // An untyped address lets pools of different item types share one signature. The test only
    // compares it and passes it back.
    std::function<const void*(TradePools&)> take;
    std::function<void(TradePools&, const void*)> giveBack;
    std::function<int(TradePools&, const void*)> indexOf;
    std::function<bool(TradePools&, int)> activeAt;
};

// Compares addresses, not contents. The result -1 matches no expected index, so an object missing
// from the list shows up as a failed comparison.
template <class T>
int IndexIn(const std::vector<Ref<T>>& list, const void* item) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == item) return static_cast<int>(i);
    }
    return -1;
}

std::vector<PoolCase> PoolCases() {
    // Objects of one type sit next to each other, so the third type starts after two runs: 2 x 20
    // = 40 for movers, 2 x 10 = 20 for pick-ups, 2 x 5 = 10 for bodies. Empty nodes have no type,
    // so all ten count, from index 0.
    constexpr ResourceType kType = ResourceType::Deer_Head;  // third in list order
    return {
        {"movers", 100, 20, 40, [](TradePools& p) { return static_cast<int>(p.resourcePool->resourceMovers.size()); },
         [](TradePools& p) -> const void* {
             ResourceMover& m = p.resourcePool->GetFreeResource(kType);
             m.IsBusy = true;
             return &m;
         },
         [](TradePools&, const void* item) {
             // Reserve makes the mover free again; the test relies on being handed the same one
             // afterwards. Casting const away is allowed because take returned the address of a
             // non-const object.
             const_cast<ResourceMover*>(static_cast<const ResourceMover*>(item))->Reserve();
         },
         [](TradePools& p, const void* item) { return IndexIn(p.resourcePool->resourceMovers, item); },
         [](TradePools& p, int i) { return p.resourcePool->resourceMovers[i]->gameObject().activeSelf(); }},
        {"pick-ups", 50, 10, 20,
         [](TradePools& p) { return static_cast<int>(p.pickUpsPool->pickUpResourcesPool.size()); },
         [](TradePools& p) -> const void* {
             PickUpResource& r = p.pickUpsPool->GetFreePickUp(kType);
             // Being active is what marks a pick-up as taken; without this the next request could
             // return the same one.
             r.gameObject().SetActive(true);
             return &r;
         },
         [](TradePools&, const void* item) {
             // Destruct returns the pick-up to the pool and keeps the object, since the same
             // address must be handed out again later.
             const_cast<PickUpResource*>(static_cast<const PickUpResource*>(item))->Destruct();
         },
         [](TradePools& p, const void* item) { return IndexIn(p.pickUpsPool->pickUpResourcesPool, item); },
         [](TradePools& p, int i) { return p.pickUpsPool->pickUpResourcesPool[i]->gameObject().activeSelf(); }},
        {"bodies", 25, 5, 10, [](TradePools& p) { return static_cast<int>(p.bodyPool->resourceBodies.size()); },
         [](TradePools& p) -> const void* {
             ResourceBody& b = p.bodyPool->GetFreeBody(kType);
             b.Config();
             return &b;
         },
         [](TradePools&, const void* item) {
             const_cast<ResourceBody*>(static_cast<const ResourceBody*>(item))->Reserve();
         },
         [](TradePools& p, const void* item) { return IndexIn(p.bodyPool->resourceBodies, item); },
         [](TradePools& p, int i) { return p.bodyPool->resourceBodies[i]->gameObject().activeSelf(); }},
        {"empty nodes", 10, 10, 0,
         [](TradePools& p) { return static_cast<int>(p.emptyObjectsPool->objectsPool.size()); },
         [](TradePools& p) -> const void* {
             // This reference points at the list's own entry, whose address may change when the
             // list grows. The address of the held Object is therefore what identifies the node.
             EmptyObject& e = p.emptyObjectsPool->GetFreeEmptyObject();
             e.SetBusy(true);
             return e.Object.get();
         },
         [](TradePools& p, const void* item) {
             for (EmptyObject& e : p.emptyObjectsPool->objectsPool) {
                 if (e.Object.get() == item) e.SetBusy(false);
             }
         },
         [](TradePools& p, const void* item) {
             auto& list = p.emptyObjectsPool->objectsPool;
             for (std::size_t i = 0; i < list.size(); ++i) {
                 if (list[i].Object.get() == item) return static_cast<int>(i);
             }
             return -1;
         },
         [](TradePools& p, int i) { return p.emptyObjectsPool->objectsPool[i].Object->gameObject().activeSelf(); }},
    };
}

TEST_F(ResourcePoolsTest, PoolsHandOutTheFirstFreeInListOrderGrowByOneAndReuse) {
    for (const PoolCase& c : PoolCases()) {
        SCOPED_TRACE(c.name);
        // Fatal on purpose: the loop below indexes the list up to startSize and would run past the
        // end of a shorter one.
        ASSERT_EQ(c.size(pools), c.startSize);
        for (int i = 0; i < c.startSize; ++i) EXPECT_FALSE(c.activeAt(pools, i)) << "created inactive: " << i;

        std::vector<const void*> taken;
        // Uses up the free objects of the type. For movers the indexes must run 40, 41 and so on
        // to 59.
        for (int i = 0; i < c.freeOfType; ++i) {
            taken.push_back(c.take(pools));
            EXPECT_EQ(c.indexOf(pools, taken.back()), c.firstOfType + i);
        }
        // With none of the type left, the pool has to append. The extra mover gets index 100 and
        // the list holds 101.
        const void* extra = c.take(pools);
        EXPECT_EQ(c.size(pools), c.startSize + 1) << "grows by exactly one";
        EXPECT_EQ(c.indexOf(pools, extra), c.startSize);

        // The extra object is returned last but must come out second. A pool that reused the
        // latest return first would fail here.
        c.giveBack(pools, taken[1]);
        c.giveBack(pools, extra);
        EXPECT_EQ(c.take(pools), taken[1]) << "the first free one in list order";
        EXPECT_EQ(c.take(pools), extra) << "the grown object stays in the pool";
        EXPECT_EQ(c.size(pools), c.startSize + 1) << "never shrinks, no growth while one is free";
    }
}

}  // namespace
}  // namespace hunt
