/*
 * Runs the navigation components in a live scene: surfaces supply walkable mesh, obstacles cut
 * holes in it and agents walk on it, while the NavMesh queries show what the mesh looks like from
 * outside. Surfaces are made before agents, because an agent is expected to be on the mesh as soon
 * as it exists. Switching a component on or off must show in queries at once, whereas a moved
 * obstacle or an agent rejoining its surface is checked after a frame. The shared fixture also
 * records log messages and checks that no surface stays registered once its scene is gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshTemplate.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/DebugDraw.h"
#include "support/SceneFixture.h"

#include "tests/engine/nav/NavTestUtil.h"

namespace hunt {
namespace {

using navtest::Ground;
using navtest::MinDistanceToRect;

// Adds builders for surfaces, agents and walls to the scene fixture and redirects the debug log
// into a member, so tests can count messages.
class NavComponentsTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The sink captures this fixture, so it has to be taken out again before the fixture dies.
        // The message is copied into a string because a string_view does not own its text.
        previousSink_ = Debug::SetSink([this](LogLevel, std::string_view m) { log.emplace_back(m); });
    }
    void TearDown() override {
        // The scene has to end first: the surface list can only be judged afterwards, and messages
        // logged on the way down still reach the fixture's sink. A surface left in the list could
        // answer queries in a later test.
        SceneFixture::TearDown();
        EXPECT_TRUE(NavMesh::surfaces().empty()) << "a surface outlived its scene";
        Debug::SetSink(previousSink_);
    }

    // The description is taken by value, so a test can pass the same one for several surfaces. The
    // build scope closes on return, before the caller uses the surface.
    NavSurface& MakeSurface(NavMeshDescription description, Vector3 at = Vector3(0.0f)) {
        Scene::BuildScope scope(*scene);  // the description is in place before the surface wakes
        GameObject& go = Make("surface");
        go.transform().SetPosition(at);
        auto& surface = go.AddComponent<NavSurface>();
        surface.description = std::move(description);
        return surface;
    }
    // Needs no build scope, since the position is set before the component is added and the
    // remaining settings keep their defaults. The surface under the spot must already exist.
    NavAgent& MakeAgent(Vector3 at) {
        GameObject& go = Make("agent");
        go.transform().SetPosition(at);
        return go.AddComponent<NavAgent>();
    }
    NavObstacle& MakeWall(Vector3 at, Vector3 size) {
        // Shape and size must be set before the obstacle wakes, or it would first carve with its
        // defaults.
        Scene::BuildScope scope(*scene);
        GameObject& go = Make("wall");
        go.transform().SetPosition(at);
        auto& obstacle = go.AddComponent<NavObstacle>();
        obstacle.shape = NavObstacle::Shape::Box;
        obstacle.size = size;
        return obstacle;
    }

    std::vector<std::string> log;

private:
    Debug::Sink previousSink_;
};

// The agent walks round a carved wall and brakes to a stop no farther than its stopping distance
// from the destination, its object following it on the ground all the way.
TEST_F(NavComponentsTest, AgentReachesItsDestinationAndStopsWithinStoppingDistance) {
    // The short distance checks that the agent really arrives; the long one checks that it brakes
    // early.
    for (const float stopping : {0.3f, 2.0f}) {
        SCOPED_TRACE(stopping);
        NavSurface& surface = MakeSurface(Ground(40, 40));
        NavObstacle& wall = MakeWall({0, 1, 0}, {2, 2, 12});
        NavAgent& agent = MakeAgent({-10, 0, 0});
        agent.stoppingDistance = stopping;
        ASSERT_TRUE(agent.IsOnNavMesh());
        ASSERT_TRUE(agent.SetDestination({10, 0, 0}));

        // The starting point goes in first, then the predicate adds a position whenever it is
        // evaluated, so the wall check below sees the walk and not just its end.
        std::vector<Vector3> walked{agent.transform().position()};
        const bool stopped = loop->RunUntil(
            [&] {
                walked.push_back(agent.transform().position());
                // Being within range is not enough, as the agent may still be coasting; the wait
                // ends when no path is pending and it has almost stopped too.
                return !agent.pathPending() && agent.remainingDistance() <= stopping &&
                       glm::length(agent.velocity()) < 0.05f;
            },
            20.0f);
        ASSERT_TRUE(stopped) << "still " << agent.remainingDistance() << " m to go";
        const Vector3 at = agent.transform().position();
        EXPECT_LE(glm::distance(at, agent.destination()), stopping + 0.05f);
        if (stopping > 1.0f) {
            // With a stopping distance of 2 the agent may roll somewhat closer, but not nearly to
            // the goal. At 0.3 an early stop could not be told from an arrival, so the check is
            // skipped.
            EXPECT_GT(glm::distance(at, agent.destination()), 0.8f) << "it ran on to the goal";
        }
        EXPECT_NEAR(at.y, 0.0f, 0.05f);
        // The rectangle is given as centre and half extents: the 2 by 12 wall becomes 1 and 6.
        EXPECT_GE(MinDistanceToRect(walked, {0, 0}, {1, 6}), 0.2f) << "it walked through the wall";
        EXPECT_GT(agent.transform().forward().x, 0.3f) << "it faces the way it walked";

        Seconds(1.0f);
        EXPECT_LT(glm::distance(agent.transform().position(), at), 0.01f) << "it did not stay stopped";

        // Both passes share one scene, so everything is removed at once; otherwise the second pass
        // would start with an extra surface, wall and agent in place.
        scene->DestroyImmediate(agent.gameObject());
        scene->DestroyImmediate(wall.gameObject());
        scene->DestroyImmediate(surface.gameObject());
    }
}

TEST_F(NavComponentsTest, ObstacleSwitchedOnReroutesAPathAndSwitchedOffRestoresIt) {
    MakeSurface(Ground(30, 30));
    NavObstacle& wall = MakeWall({0, 1, 0}, {2, 2, 12});
    wall.SetEnabled(false);
    const Vector3 from(-8, 0, 0), to(8, 0, 0);

    // Two points are just the start and the end, a straight line. More than two means the path
    // bends round something.
    EXPECT_EQ(NavMesh::CalculatePath(from, to, NavMesh::AllAreas).size(), 2u);

    wall.SetEnabled(true);  // no frame in between: the query sees the carve at once
    const std::vector<Vector3> around = NavMesh::CalculatePath(from, to, NavMesh::AllAreas);
    ASSERT_GT(around.size(), 2u);
    EXPECT_GE(MinDistanceToRect(around, {0, 0}, {1, 6}), 0.3f);
    EXPECT_NEAR(glm::distance(around.front(), from), 0.0f, 0.01f);
    EXPECT_NEAR(glm::distance(around.back(), to), 0.0f, 0.01f);

    // Switches off the whole object this time, not just the component; both ways must give the
    // ground back.
    wall.gameObject().SetActive(false);
    EXPECT_EQ(NavMesh::CalculatePath(from, to, NavMesh::AllAreas).size(), 2u) << "deactivating restores the mesh";

    wall.gameObject().SetActive(true);
    wall.transform().SetPosition({0, 1, 20});  // moved off the route: carved again next frame
    Frames(1);
    EXPECT_EQ(NavMesh::CalculatePath(from, to, NavMesh::AllAreas).size(), 2u) << "the old carve stayed behind";
    // The wall now covers z from 14 to 26, so this point lies half a metre inside its end and a
    // search of 0.2 cannot reach open ground.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 14.5f}, 0.2f, NavMesh::AllAreas)) << "not carved where it went";

    wall.transform().SetPosition({0, 1, 100});  // off every surface...
    Frames(1);
    EXPECT_FALSE(wall.IsCarving());
    wall.transform().SetPosition({0, 1, 0});  // ... and back onto one
    Frames(1);
    // Leaving all surfaces must not end the obstacle's tracking: once it is back across the route,
    // the path bends again.
    EXPECT_GT(NavMesh::CalculatePath(from, to, NavMesh::AllAreas).size(), 2u);
}

TEST_F(NavComponentsTest, SwitchedOffSurfaceAnswersNoQueryAndItsAgentsLeaveTheMesh) {
    NavSurface& surface = MakeSurface(Ground(20, 20));
    NavAgent& agent = MakeAgent({2, 0, 2});
    ASSERT_TRUE(agent.IsOnNavMesh());

    surface.SetEnabled(false);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 1.0f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas).empty());
    EXPECT_FALSE(agent.IsOnNavMesh());
    // Drops whatever was logged so far, so the count below belongs to the refused destination
    // alone.
    log.clear();
    EXPECT_FALSE(agent.SetDestination({5, 0, 5}));
    EXPECT_EQ(log.size(), 1u) << "refusing a destination says why";
    Frames(5);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_NEAR(agent.transform().position().x, 2.0f, 1e-4f) << "an agent off the mesh stands still";

    surface.SetEnabled(true);
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 1.0f, NavMesh::AllAreas));
    // Queries see the surface again immediately, but the agent gets a frame to find its way back
    // before it is checked.
    Frames(1);
    EXPECT_TRUE(agent.IsOnNavMesh()) << "agents rejoin their surface";
    EXPECT_TRUE(agent.SetDestination({5, 0, 5}));
}

// The hub at the origin and two copies of one location far away, all live at once.
TEST_F(NavComponentsTest, SurfacesFarApartAnswerForTheirOwnGround) {
    // Starts from an empty cache; a template kept from earlier would not be built again and the
    // count below would come out too low.
    NavMeshTemplate::ClearCache();
    NavMeshDescription hub = Ground(20, 20);
    hub.templateName = "test-hub";
    NavMeshDescription location = Ground(30, 30);
    location.templateName = "test-location";
    location.solids.push_back(NavShape::Cylinder({0, 1, 0}, 2.0f, 2.0f));
    const int builds = NavMeshTemplate::BuildCount();
    MakeSurface(hub);
    NavSurface& first = MakeSurface(location, {1000, 0, 0});
    NavSurface& second = MakeSurface(location, {2000, 0, 500});
    // Three surfaces but two template names, so two builds: one for the hub, one for the location.
    EXPECT_EQ(NavMeshTemplate::BuildCount(), builds + 2) << "the second copy of a location is not built again";
    EXPECT_EQ(first.instance()->sharedSource(), second.instance()->sharedSource());

    // The point floats 3 above the ground, within the search distance of 4, and must land straight
    // below on the second copy.
    const auto hit = NavMesh::SamplePosition({2010, 3, 505}, 4.0f, NavMesh::AllAreas);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->position.x, 2010.0f, 0.1f);
    EXPECT_NEAR(hit->position.z, 505.0f, 0.1f);
    EXPECT_FALSE(NavMesh::SamplePosition({2000, 0, 500}, 1.0f, NavMesh::AllAreas)) << "the solid is cut out there too";

    const auto inLocation = NavMesh::CalculatePath({990, 0, 0}, {1010, 0, 0}, NavMesh::AllAreas);
    ASSERT_GT(inLocation.size(), 2u) << "goes round the solid";
    // The goal is 5 from the centre of the first copy, clear of the cylinder of radius 2, so the
    // empty path comes from the gap between surfaces and not from a blocked goal.
    EXPECT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {1000, 0, 5}, NavMesh::AllAreas).empty())
        << "no path between surfaces";

    NavAgent& hubAgent = MakeAgent({1, 0, 1});
    NavAgent& huntAgent = MakeAgent({1990, 0, 490});
    EXPECT_EQ(hubAgent.surface(), NavMesh::FindSurface({0, 0, 0}, 1.0f, NavMesh::AllAreas));
    EXPECT_EQ(huntAgent.surface(), &second);
    // Start and goal are at opposite corners around the solid, so the agent has to walk round it
    // in world positions far from the origin.
    ASSERT_TRUE(huntAgent.SetDestination({2010, 0, 510}));
    EXPECT_TRUE(
        loop->RunUntil([&] { return huntAgent.remainingDistance() < 0.5f && !huntAgent.pathPending(); }, 20.0f));
    // Leaves no test templates behind for later tests.
    NavMeshTemplate::ClearCache();
}

TEST_F(NavComponentsTest, WarpDropsThePathButAHandMoveKeepsIt) {
    MakeSurface(Ground(30, 30));
    NavAgent& agent = MakeAgent({-10, 0, 0});
    ASSERT_TRUE(agent.SetDestination({10, 0, 0}));
    Frames(10);

    agent.transform().SetPosition({0, 0, 8});  // game code moves the object itself
    Frames(1);
    // The allowance covers the bit of walking the agent may do in that same frame.
    EXPECT_LT(glm::distance(agent.transform().position(), Vector3(0, 0, 8)), 0.2f);
    EXPECT_TRUE(
        loop->RunUntil([&] { return glm::distance(agent.transform().position(), Vector3(10, 0, 0)) < 0.3f; }, 20.0f))
        << "it kept walking to its destination from where it was put";

    // Gives the agent a fresh path first, so that the warp has something to drop.
    ASSERT_TRUE(agent.SetDestination({-10, 0, 0}));
    EXPECT_TRUE(agent.Warp({5, 0, -5}));
    EXPECT_LT(glm::distance(agent.transform().position(), Vector3(5, 0, -5)), 0.01f);
    EXPECT_FALSE(agent.hasPath());
    Seconds(1.0f);
    EXPECT_LT(glm::distance(agent.transform().position(), Vector3(5, 0, -5)), 0.01f) << "it walked after a warp";
    // A warp to a place without mesh reports failure and also takes the agent off the mesh it was
    // on.
    EXPECT_FALSE(agent.Warp({500, 0, 0})) << "no mesh there";
    EXPECT_FALSE(agent.IsOnNavMesh());
}

// A standing agent under a turned, scaled parent: a nudge too small to count as a hand move, to
// its parent or to its own object, is undone in the next step (its object goes back onto the
// agent), however long it has stood still before.
TEST_F(NavComponentsTest, StandingAgentUndoesSmallNudgesToItselfOrItsParent) {
    struct Case {
        const char* name;
        bool nudgeParent;
    };
    MakeSurface(Ground(30, 30));
    for (const Case c : {Case{"parent", true}, Case{"object", false}}) {
        SCOPED_TRACE(c.name);
        GameObject& parent = Make("parent");
        parent.transform().localPosition = {1.0f, 0.0f, -2.0f};
        // With a turned parent scaled by 1.5, local and world positions differ, so putting the
        // object back only works if the parent's transform is taken into account.
        parent.transform().localRotation = Euler(0.0f, 37.0f, 0.0f);
        parent.transform().localScale = Vector3(1.5f);
        GameObject& go = Make("agent", &parent.transform());
        go.transform().SetPosition({3.0f, 0.0f, 4.0f});
        NavAgent& agent = go.AddComponent<NavAgent>();
        // Lets the agent stand for a while, so the nudge meets one that has long been idle and not
        // one just placed.
        Frames(30);
        ASSERT_TRUE(agent.IsOnNavMesh());
        const Vector3 standing = go.transform().position();

        Transform& nudged = c.nudgeParent ? parent.transform() : go.transform();
        // The shift is local: moving the parent shifts the object by 4e-4 in the world, moving the
        // object itself by 6e-4 because of the scale. Both are far above the 1e-5 allowed below,
        // so a nudge left in place is noticed.
        nudged.localPosition += Vector3(4e-4f, 0.0f, 0.0f);
        Frames(1);
        EXPECT_LT(glm::distance(go.transform().position(), standing), 1e-5f) << "the nudge stayed";
        // Further frames must not let the nudge creep back in.
        Frames(5);
        EXPECT_LT(glm::distance(go.transform().position(), standing), 1e-5f);
        scene->DestroyImmediate(parent);
    }
}

TEST_F(NavComponentsTest, DebugDrawShowsPolygonsAgentsAndPaths) {
    MakeSurface(Ground(20, 20));
    NavAgent& agent = MakeAgent({-5, 0, 0});
    agent.SetDestination({5, 0, 0});
    // The agent gets two frames to obtain its path before drawing, as the line check needs one.
    Frames(2);
    DebugDraw draw;
    scene->GetSystem<NavigationSystem>().DrawDebug(draw);
    EXPECT_FALSE(draw.polygons.empty());
    // One agent in the scene, so one circle.
    EXPECT_EQ(draw.circles.size(), 1u);
    EXPECT_FALSE(draw.lines.empty()) << "the agent's path";
}

}  // namespace
}  // namespace hunt
