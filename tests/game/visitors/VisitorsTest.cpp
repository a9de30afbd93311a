/*
 * Runs the visitor crowd on a small hub scene, from the moment the player record loads to the
 * single steps of the walk animation. The tests with a hub build ground, gathering spot and
 * controller through VisitorsBuilder, then let one frame pass before they act. Most of those raise
 * the static PlayerLoadedAction, which makes the controller fill its pool and send out one visitor
 * per frame until its priorities run out. The pool, point drawing and animator tests skip that
 * signal and call their methods directly. The shared container receives the built controller, and
 * a log sink collects the messages written during a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshDescription.h"
#include "engine/nav/NavSurface.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameManager.h"
#include "game/visitors/Visitor.h"
#include "game/visitors/VisitorAnimatorController.h"
#include "game/visitors/VisitorsBuilder.h"
#include "game/visitors/VisitorsController.h"
#include "game/visitors/VisitorsPool.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

constexpr Vector3 kAreaPosition{4.0f, 0.0f, -3.0f};

// Describes a single walkable rectangle. The size is the full extent and not the half extent:
// centre {7, 0, 0} with size {4, 4} covers x from 5 to 9 and z from -2 to 2. Each different layout
// in these tests goes under its own template name.
NavMeshDescription Ground(const std::string& name, Vector3 center, Vector2 size) {
    NavMeshDescription d;
    d.templateName = name;
    d.grounds.push_back({center, size});
    return d;
}

class VisitorsTest : public test::SceneFixture {
protected:
    // The random state is seeded before a test draws anything, so points, styles and waits repeat
    // from run to run. The sink captures this fixture, which is why TearDown has to put the old
    // one back.
    void SetUp() override {
        SceneFixture::SetUp();
        Random::InitState(7);
        oldSink_ = Debug::SetSink([this](LogLevel, std::string_view text) { log.emplace_back(text); });
    }
    // The old sink returns first, so messages written while the scene is torn down no longer reach
    // a log that is about to disappear.
    void TearDown() override {
        Debug::SetSink(oldSink_);
        SceneFixture::TearDown();
    }

    // A small hub: a walkable ground on the root and the gathering spot the controller sits at.
    VisitorsController& BuildHub(NavMeshDescription nav, const VisitorsSettings& settings = {}) {
        // The scope stays open until the builder has returned, so the hub objects and what
        // VisitorsBuilder adds are made inside the same build. The spot and the NavSurface
        // description have to be in place before Build is called, because the controller ends up
        // at the VisitorsArea position.
        Scene::BuildScope scope(*scene);
        GameObject& root = Make("Hub");
        Make("VisitorsArea", &root.transform()).transform().SetPosition(kAreaPosition);
        root.AddComponent<NavSurface>().description = std::move(nav);
        return VisitorsBuilder::Build(*scene, container, root.transform(), settings);
    }
    VisitorsController& BuildDefaultHub() { return BuildHub(Ground("VisitorsTest.Ground", {0, 0, 0}, {30, 30})); }

    // Keeps the order of the pool's list, which the tests rely on when they compare index by index
    // or take the front one as the first visitor sent out. The pointers are borrowed from the
    // pool.
    static std::vector<Visitor*> Busy(const VisitorsPool& pool) {
        std::vector<Visitor*> out;
        for (const auto& v : pool.visitors)
            if (v.get() != nullptr && v->IsBusy()) out.push_back(v.get());
        return out;
    }

    DependencyContainer container;
    std::vector<std::string> log;

private:
    Debug::Sink oldSink_;
};

TEST_F(VisitorsTest, RegistersAndWaitsForThePlayerRecord) {
    VisitorsController& controller = BuildDefaultHub();
    Frames(3);
    EXPECT_EQ(container.VisitorsController.get(), &controller);
    EXPECT_EQ(controller.agentsPriorities, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(controller.visitorsPool->visitors.empty()) << "visitors are made only once the record is loaded";
    EXPECT_EQ(controller.transform().position(), kAreaPosition) << "the villagers gather around the VisitorsArea";
}

// The pool of ten is made inside the Raise call, together with the first departure. One more
// follows per frame, and the ten extra frames show that it stops at five: each visitor on its way
// holds one of the five priorities, so five of the ten stay idle.
TEST_F(VisitorsTest, PlayerLoadedSendsVisitorsOutOnePerFrameWithDistinctPriorities) {
    VisitorsController& controller = BuildDefaultHub();
    Frames(1);
    GameManager::PlayerLoadedAction.Raise();
    VisitorsPool& pool = *controller.visitorsPool;
    ASSERT_EQ(pool.visitors.size(), 10u);
    EXPECT_EQ(Busy(pool).size(), 1u) << "the first visitor goes out at once";
    Frames(1);
    EXPECT_EQ(Busy(pool).size(), 2u);
    Frames(10);

    const auto busy = Busy(pool);
    ASSERT_EQ(busy.size(), 5u);
    for (std::size_t i = 0; i < busy.size(); ++i)
        EXPECT_EQ(busy[i], pool.visitors[i].get()) << "first free in list order";
    std::multiset<int> priorities;
    for (Visitor* v : busy) {
        priorities.insert(v->meshAgent->avoidancePriority);
        EXPECT_TRUE(v->meshAgent->IsOnNavMesh());
    }
    // The multiset leaves open who got which priority, but a repeated or lost one fails the
    // comparison.
    EXPECT_EQ(priorities, (std::multiset<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(controller.agentsPriorities.empty());
}

TEST_F(VisitorsTest, VisitorsReachTheirPointsAndPickNewOnes) {
    VisitorsController& controller = BuildDefaultHub();
    Frames(1);
    GameManager::PlayerLoadedAction.Raise();
    // One visitor leaves at the raise and four more on the next frames, so six frames are enough
    // to have all five under way before their targets are recorded.
    Frames(6);
    const auto busy = Busy(*controller.visitorsPool);
    ASSERT_EQ(busy.size(), 5u);

    std::map<Visitor*, Vector3> target;
    std::map<Visitor*, int> changes;
    std::map<Visitor*, Vector3> start;
    for (Visitor* v : busy) {
        target[v] = v->targetPosition;
        start[v] = v->transform().position();
    }
    for (int frame = 0; frame < 60 * 40; ++frame) {
        Frames(1);
        for (Visitor* v : busy) {
            // A new draw is noticed only by its changed value, so the last known target is kept
            // per visitor and updated after each change. The distance is measured after the frame
            // that made the switch.
            if (v->targetPosition == target[v]) continue;
            // A new point is picked only on arrival at the old one.
            EXPECT_LT(glm::distance(v->transform().position(), target[v]), v->distanceChangeTarget);
            const Vector3 t = v->targetPosition;
            EXPECT_EQ(t.y, 0.0f);
            // The extra metre covers the mesh sampling, which may shift a drawn point by up to 1 m
            // from where it fell in the square.
            EXPECT_LE(std::abs(t.x - kAreaPosition.x), controller.spawnRadius + 1.0f);
            EXPECT_LE(std::abs(t.z - kAreaPosition.z), controller.spawnRadius + 1.0f);
            target[v] = t;
            ++changes[v];
        }
    }
    for (Visitor* v : busy) {
        EXPECT_GE(changes[v], 2) << v->name() << " should have walked to several points";
        EXPECT_GT(glm::distance(v->transform().position(), start[v]), 0.0f);
    }
}

TEST_F(VisitorsTest, PausingVisitorStandsForItsWaitThenWalksAndMoveFollowsSpeed) {
    VisitorsController& controller = BuildDefaultHub();
    Frames(1);
    GameManager::PlayerLoadedAction.Raise();
    Visitor& v = *Busy(*controller.visitorsPool).front();
    Animator& animator = *v.animatorController->animator;

    // Walking first, so the pause starts from a moving Move blend.
    v.isWait = false;
    Seconds(1.0f);
    ASSERT_GT(v.MoveSpeed(), 0.0f);
    // The blend closes a third of the gap per frame at 1/60 s, so the rest is (2/3)^n. After 18
    // frames that is about 0.0007, already under the tolerance, and a full second leaves ample
    // room.
    EXPECT_NEAR(animator.GetFloat("Move"), 1.0f, 1e-3f);

    // The pause is set by hand to make its length known: 3 s from zero. The checks fall at 2.5 s,
    // when it must still stand, and at 3.5 s, when it has had half a second to walk.
    v.isWait = true;
    v.waitTime = 0.0f;
    v.targetWaitTime = 3.0f;
    const Vector3 here = v.transform().position();
    // The new target lies 6 m towards the middle of the ground along x, so it cannot fall off the
    // edge. Clearing the path afterwards takes away the old route, which the agent could otherwise
    // keep following during the pause.
    v.targetPosition =
        Vector3(here.x > 0.0f ? here.x - 6.0f : here.x + 6.0f, 0.0f, here.z);  // on the ground, not yet sought
    v.meshAgent->ResetPath();
    Seconds(1.0f);
    const Vector3 standing = v.transform().position();
    Seconds(1.5f);
    EXPECT_TRUE(v.isWait);
    EXPECT_LT(glm::distance(v.transform().position(), standing), 0.05f) << "a pausing visitor stands still";
    EXPECT_LT(animator.GetFloat("Move"), 0.01f);
    Seconds(1.0f);
    EXPECT_FALSE(v.isWait);
    EXPECT_GT(glm::distance(v.transform().position(), standing), 0.3f) << "after the pause it walks on";
}

// Calls Init directly instead of raising the signal, so the controller takes no visitor and the
// test alone decides who is busy. Release sends a visitor out with a priority and a position, and
// Reserve takes it back.
TEST_F(VisitorsTest, PoolHandsOutFirstFreeGrowsByOneAndTakesBackByDeactivation) {
    VisitorsSettings settings;
    settings.poolSize = 2;
    VisitorsController& controller = BuildHub(Ground("VisitorsTest.Ground", {0, 0, 0}, {30, 30}), settings);
    Frames(1);
    VisitorsPool& pool = *controller.visitorsPool;
    pool.Init();
    ASSERT_EQ(pool.visitors.size(), 2u);
    for (const auto& v : pool.visitors) {
        EXPECT_FALSE(v->IsBusy()) << "made inactive";
        EXPECT_EQ(v->transform().parent(), &pool.transform());
    }

    // Asking for a free visitor does not mark it as taken. It becomes busy only through Release,
    // so a caller has to release it before asking again, or it gets the same one twice.
    Visitor& first = pool.GetFreeVisitor();
    EXPECT_EQ(&first, pool.visitors[0].get());
    first.Release(0, {1, 0, 1});
    Visitor& second = pool.GetFreeVisitor();
    EXPECT_EQ(&second, pool.visitors[1].get());
    second.Release(1, {2, 0, 2});
    EXPECT_TRUE(first.IsBusy());
    EXPECT_EQ(first.meshAgent->avoidancePriority, 0);

    Visitor& third = pool.GetFreeVisitor();
    EXPECT_EQ(pool.visitors.size(), 3u) << "grows by one when none is free";
    EXPECT_EQ(&third, pool.visitors[2].get());
    EXPECT_FALSE(third.IsBusy());

    first.Reserve();
    Frames(1);
    // Two visitors are free here, the first and the third. The search goes by list order, so the
    // lower index wins.
    EXPECT_EQ(&pool.GetFreeVisitor(), &first) << "a reserved visitor is handed out again before newer ones";
    EXPECT_EQ(pool.visitors.size(), 3u) << "never shrinks";
}

TEST_F(VisitorsTest, OffMeshDrawsAreRedrawnUntilOnTheMesh) {
    // Only a patch of the square around the controller is walkable.
    VisitorsController& controller = BuildHub(Ground("VisitorsTest.Patch", {7, 0, 0}, {4, 4}));
    Frames(1);
    // A mask of -1 has all bits set and so admits any area. The controller itself stands at (4,
    // -3), outside the patch, so a returned point has to come from a draw that met the mesh.
    for (int i = 0; i < 100; ++i) {
        const Vector3 p = controller.GetRandomPoint(-1);
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_TRUE(p.x >= 5.0f && p.x <= 9.0f && p.z >= -2.0f && p.z <= 2.0f)
            << "off the patch at " << p.x << ", " << p.z;
    }
}

TEST_F(VisitorsTest, FirstPointsAreDrawnFromTheAppearanceArea) {
    // A small square around the gathering spot, walkable all over, with area 2 (mask 4) in its
    // middle: nearly every draw lies within the 1 m sampling reach of the area.
    NavMeshDescription nav = Ground("VisitorsTest.Appearance", {0, 0, 0}, {30, 30});
    nav.areas.push_back({2, NavShape::Box(kAreaPosition + Vector3(0, 0.5f, 0), {1, 1, 1})});
    VisitorsSettings settings;
    settings.spawnRadius = 1.5f;
    VisitorsController& controller = BuildHub(std::move(nav), settings);
    Frames(1);
    const auto shareInArea = [&](int mask) {
        int count = 0;
        for (int i = 0; i < 200; ++i) {
            const Vector3 p = controller.GetRandomPoint(mask);
            // The area's box reaches 0.5 m from the centre and the window adds 0.1 m for edge
            // points. With even draws over the 3 by 3 m square, the window holds 1.44 of 9 square
            // metres, about 16 percent, hence the 0.3 limit for the unmasked share.
            if (std::abs(p.x - kAreaPosition.x) <= 0.6f && std::abs(p.z - kAreaPosition.z) <= 0.6f) ++count;
        }
        return static_cast<float>(count) / 200.0f;
    };
    EXPECT_LT(shareInArea(-1), 0.3f);
    EXPECT_GT(shareInArea(VisitorsController::kFirstPointAreaMask), 0.7f);

    GameManager::PlayerLoadedAction.Raise();
    Frames(6);
    for (Visitor* v : Busy(*controller.visitorsPool)) {
        const Vector3 p = v->transform().position();
        // The limit is the spawn radius of 1.5 plus the 1 m sampling reach.
        EXPECT_LE(std::abs(p.x - kAreaPosition.x), 2.5f);
        EXPECT_LE(std::abs(p.z - kAreaPosition.z), 2.5f);
    }
}

TEST_F(VisitorsTest, NoWalkableGroundNearGivesUpInsteadOfHanging) {
    VisitorsController& controller = BuildHub(Ground("VisitorsTest.FarAway", {200, 0, 200}, {4, 4}));
    Frames(1);
    const Vector3 p = controller.GetRandomPoint(-1);
    // When the draws find no mesh, the result is the controller's own position put at height 0,
    // and a message is logged.
    EXPECT_EQ(p, Vector3(kAreaPosition.x, 0.0f, kAreaPosition.z));
    EXPECT_FALSE(log.empty());
}

TEST_F(VisitorsTest, DisabledControllerIgnoresPlayerLoaded) {
    VisitorsController& controller = BuildDefaultHub();
    Frames(1);
    // Disabling must drop the subscription at once, as no frame runs before the raise. The action
    // is static, so a listener left behind would also hear the raises of later tests.
    controller.SetEnabled(false);
    GameManager::PlayerLoadedAction.Raise();
    EXPECT_TRUE(controller.visitorsPool->visitors.empty());
    EXPECT_FALSE(GameManager::PlayerLoadedAction.HasListeners());
}

// The share of the gap closed is 20 times the frame time, at most 1. From 1 to 0 at 1/60 s the
// share is 1/3, which leaves 2/3; at 0.1 s it would be 2 and is cut to 1; at 0 s nothing moves.
TEST_F(VisitorsTest, SetMoveEasesByTwentyTimesFrameTime) {
    struct Case {
        float current, target, deltaTime, expected;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 1.0f / 60.0f, 1.0f - 1.0f / 3.0f},
        {0.0f, 1.0f, 1.0f / 60.0f, 1.0f / 3.0f},
        {1.0f, 0.0f, 0.1f, 0.0f},  // share clamped to 1: lands on the target, never past it
        {0.5f, 0.0f, 0.0f, 0.5f},
    };
    GameObject& go = Make("villager");
    auto& animator = go.AddComponent<Animator>();
    auto& animation = go.AddComponent<VisitorAnimatorController>();
    animation.animator = &animator;
    for (const Case& c : cases) {
        animator.SetFloat("Move", c.current);
        Time::deltaTime = c.deltaTime;
        animation.SetMove(c.target);
        EXPECT_NEAR(animator.GetFloat("Move"), c.expected, 1e-5f)
            << c.current << " -> " << c.target << " dt " << c.deltaTime;
    }
}

TEST_F(VisitorsTest, RandomStylesShuffleTheKeysAndPickOne) {
    GameObject& go = Make("villager");
    auto& animator = go.AddComponent<Animator>();
    auto& animation = go.AddComponent<VisitorAnimatorController>();
    animation.animator = &animator;
    animation.idleTypeKeys = {3.0f, 7.0f};
    animation.walkTypeKeys = {1.0f, 2.0f, 4.0f};

    // Two keys have only one single-cycle order, the swap, so the list is predictable. The key
    // picked from it is not, so either value is accepted.
    animation.SetRandomIdle();
    EXPECT_EQ(animation.idleTypeKeys, (std::vector<float>{7.0f, 3.0f}))
        << "the registry's single-cycle shuffle swaps two keys";
    const float idle = animator.GetFloat("IdleType");
    EXPECT_TRUE(idle == 3.0f || idle == 7.0f);

    std::set<float> walks;
    // Sixty picks out of three make it very unlikely that one is never seen. Whole numbers are
    // exact as floats, so the set can compare them directly.
    for (int i = 0; i < 60; ++i) {
        animation.SetRandomWalk();
        walks.insert(animator.GetFloat("WalkType"));
    }
    EXPECT_EQ(walks, (std::set<float>{1.0f, 2.0f, 4.0f}));

    animation.idleTypeKeys.clear();
    animation.SetRandomIdle();  // no styles authored: keeps the current one
    EXPECT_EQ(animator.GetFloat("IdleType"), idle);
}

}  // namespace
}  // namespace hunt
