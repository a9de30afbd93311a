#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/nav/NavMeshInstance.h"
#include "engine/nav/NavMeshTemplate.h"

#include "tests/engine/nav/NavTestUtil.h"

namespace hunt {
namespace {

using navtest::Ground;
using navtest::MinDistanceToRect;

std::shared_ptr<const NavMeshTemplate> BuildOrFail(const NavMeshDescription& d) {
    std::string error;
    auto t = NavMeshTemplate::Build(d, &error);
    EXPECT_TRUE(t) << error;
    return t;
}

// A wall-like box across the straight line; the path must bend round it and still start and end
// exactly where asked.
TEST(NavMeshInstanceTest, PathGoesAroundASolidBox) {
    NavMeshDescription d = Ground(40, 40);
    d.solids.push_back(NavShape::Box({0, 1, 0}, {2, 2, 10}));
    auto t = BuildOrFail(d);
    ASSERT_TRUE(t);
    NavMeshInstance mesh(t, Vector3(0));
    std::vector<Vector3> path;
    const Vector3 from(-10, 0, 1), to(10, 0, -1);
    ASSERT_TRUE(mesh.CalculatePath(from, to, -1, path));
    ASSERT_GE(path.size(), 3u) << "a straight line would cross the box";
    EXPECT_NEAR(glm::distance(path.front(), from), 0.0f, 0.01f);
    EXPECT_NEAR(glm::distance(path.back(), to), 0.0f, 0.01f);
    EXPECT_GE(MinDistanceToRect(path, {0, 0}, {1, 5}), 0.3f) << "the path cuts through the box";
    for (const Vector3& p : path) EXPECT_NEAR(p.y, 0.0f, 0.05f) << "the mesh lies on the ground";
}

TEST(NavMeshInstanceTest, NoPathToADisconnectedIsland) {
    NavMeshDescription d = Ground(40, 40);
    d.grounds.push_back({Vector3(40, 0, 0), Vector2(6, 6)});  // 17 m of nothing between them
    auto t = BuildOrFail(d);
    ASSERT_TRUE(t);
    NavMeshInstance mesh(t, Vector3(0));
    std::vector<Vector3> path;
    ASSERT_TRUE(mesh.SamplePosition({40, 0, 0}, 0.5f, -1)) << "the island itself is walkable";
    EXPECT_FALSE(mesh.CalculatePath({0, 0, 0}, {40, 0, 0}, -1, path));
    EXPECT_TRUE(path.empty()) << "a partial path towards the island is no path";
    EXPECT_TRUE(mesh.CalculatePath({39, 0, 1}, {41, 0, -1}, -1, path)) << "paths on the island work";
}

TEST(NavMeshInstanceTest, SamplePositionFindsTheMeshOnlyWithinTheDistance) {
    auto t = BuildOrFail(Ground(40, 40));  // the mesh edge is eroded to about x = 19.4
    ASSERT_TRUE(t);
    NavMeshInstance mesh(t, Vector3(0));
    struct Case {
        Vector3 point;
        float maxDistance;
        bool found;
        Vector3 expected;
    };
    const Case cases[] = {
        {{3, 1.0f, 4}, 1.5f, true, {3, 0, 4}},    // above the ground: straight down
        {{3, 1.0f, 4}, 0.8f, false, {}},          // ... but not within 0.8 m
        {{22, 0, 0}, 3.0f, true, {19.4f, 0, 0}},  // off the edge: back to the edge
        {{22, 0, 0}, 2.0f, false, {}},            // ... 2.6 m away, beyond 2 m
        {{0, 0, 0}, 0.0f, true, {0, 0, 0}},       // on the mesh, zero distance
        {{0, 0, 0}, -1.0f, false, {}},            // a negative distance finds nothing
    };
    for (const Case& c : cases) {
        const auto hit = mesh.SamplePosition(c.point, c.maxDistance, -1);
        ASSERT_EQ(hit.has_value(), c.found) << c.point.x << "," << c.point.y << " within " << c.maxDistance;
        if (!hit) continue;
        EXPECT_NEAR(hit->position.x, c.expected.x, 0.25f);
        EXPECT_NEAR(hit->position.y, c.expected.y, 0.05f);
        EXPECT_NEAR(hit->position.z, c.expected.z, 0.25f);
        EXPECT_LE(hit->distance, c.maxDistance + 1e-4f);
        EXPECT_EQ(hit->mask, 1) << "plain ground is area 0";
    }
}

// A band of area 1 across the middle, open below it: a walker limited to area 0 goes round the
// band's end, one allowed everywhere walks straight through.
TEST(NavMeshInstanceTest, AreaMaskKeepsAPathOutOfAnotherArea) {
    NavMeshDescription d = Ground(30, 30);
    d.areas.push_back({1, NavShape::Box({0, 0, 3}, {6, 4, 24})});  // x -3..3, z -9..15
    auto t = BuildOrFail(d);
    ASSERT_TRUE(t);
    NavMeshInstance mesh(t, Vector3(0));
    std::vector<Vector3> path;
    const Vector3 from(-10, 0, 0), to(10, 0, 0);

    ASSERT_TRUE(mesh.CalculatePath(from, to, /*area 0 only*/ 1, path));
    EXPECT_GE(MinDistanceToRect(path, {0, 3}, {3, 12}), -0.05f) << "walked into area 1";
    EXPECT_GT(path.size(), 2u);

    ASSERT_TRUE(mesh.CalculatePath(from, to, -1, path));
    EXPECT_EQ(path.size(), 2u) << "with every area allowed the way is straight";

    const auto onBand = mesh.SamplePosition({0, 0, 0}, 0.5f, 1 << 1);
    ASSERT_TRUE(onBand);
    EXPECT_EQ(onBand->mask, 2);
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 0.5f, 1)) << "the band is not area 0";
    EXPECT_FALSE(mesh.CalculatePath(from, to, 0, path)) << "a mask with no areas walks nowhere";
}

// The same turned box as a solid of the description and as a carving obstacle must cut the same
// ground: the game's yaw turns +Z towards +X.
TEST(NavMeshInstanceTest, TurnedBoxesCutTheGroundTheGameWayRound) {
    const NavShape plank = NavShape::Box({0, 0.5f, 0}, {12, 1, 1}, 30.0f);
    const float c = std::cos(glm::radians(30.0f)), s = std::sin(glm::radians(30.0f));
    const Vector3 onPlank(4 * c, 0, -4 * s);  // 4 m along the plank's turned x axis
    const Vector3 mirrored(4 * c, 0, 4 * s);  // where it would be if turned the other way

    NavMeshDescription withSolid = Ground(30, 30);
    withSolid.solids.push_back(plank);
    auto solidTemplate = BuildOrFail(withSolid);
    auto plainTemplate = BuildOrFail(Ground(30, 30));
    ASSERT_TRUE(solidTemplate && plainTemplate);
    NavMeshInstance solidMesh(solidTemplate, Vector3(0));
    NavMeshInstance carvedMesh(plainTemplate, Vector3(0));
    ASSERT_NE(carvedMesh.AddObstacle(plank), 0u);

    for (NavMeshInstance* mesh : {&solidMesh, &carvedMesh}) {
        EXPECT_FALSE(mesh->SamplePosition(onPlank, 0.3f, -1)) << (mesh == &solidMesh ? "solid" : "obstacle");
        EXPECT_TRUE(mesh->SamplePosition(mirrored, 0.3f, -1)) << (mesh == &solidMesh ? "solid" : "obstacle");
    }
}

// Instances share the template's tiles but carve on their own, and a placed instance answers in
// world space wherever it stands.
TEST(NavMeshInstanceTest, InstancesOfOneTemplateCarveIndependently) {
    auto t = BuildOrFail(Ground(20, 20));
    ASSERT_TRUE(t);
    NavMeshInstance near(t, Vector3(0));
    NavMeshInstance far(t, Vector3(1000, 0, 0));
    ASSERT_NE(near.AddObstacle(NavShape::Cylinder({0, 1, 0}, 1.0f, 2.0f)), 0u);

    EXPECT_FALSE(near.SamplePosition({0, 0, 0}, 0.5f, -1));
    const auto farHit = far.SamplePosition({1000, 0, 0}, 0.5f, -1);
    ASSERT_TRUE(farHit) << "the obstacle leaked into the other instance";
    EXPECT_NEAR(farHit->position.x, 1000.0f, 0.01f);
    EXPECT_FALSE(far.SamplePosition({0, 0, 0}, 0.5f, -1)) << "the far instance has no mesh at the origin";
}

// The crowd is only stepped while someone is in it, so the count must stay right through removals
// of an agent twice, of all agents, and through agents joining again afterwards.
TEST(NavMeshInstanceTest, AgentCountFollowsAddsAndRemovalsAndTheCrowdStillWalks) {
    auto t = BuildOrFail(Ground(20, 20));
    ASSERT_TRUE(t);
    NavMeshInstance mesh(t, Vector3(0));
    const int a = mesh.AddAgent({-5, 0, 0}, NavAgentParams{});
    const int b = mesh.AddAgent({5, 0, 0}, NavAgentParams{});
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_EQ(mesh.AgentCount(), 2);
    mesh.RemoveAgent(a);
    mesh.RemoveAgent(a);
    EXPECT_EQ(mesh.AgentCount(), 1) << "removing an agent twice counted it out twice";
    mesh.RemoveAllAgents();
    EXPECT_EQ(mesh.AgentCount(), 0);
    mesh.Step(1.0f / 60.0f);  // an empty crowd steps without harm

    const int c = mesh.AddAgent({-5, 0, 0}, NavAgentParams{});
    ASSERT_GE(c, 0);
    EXPECT_EQ(mesh.AgentCount(), 1);
    ASSERT_TRUE(mesh.SetAgentTarget(c, {5, 0, 0}));
    for (int i = 0; i < 60; ++i) mesh.Step(1.0f / 60.0f);
    EXPECT_GT(mesh.AgentPosition(c).x, -4.0f) << "an agent that joined an emptied crowd must walk";
}

// Agents standing without a target skip part of the crowd's work; one that has stood a while must
// still set off the step it gets a target, and steer round an idle agent in its way rather than
// barge through it.
TEST(NavMeshInstanceTest, AnAgentThatStoodIdleWalksAtOnceAndAvoidsAnIdleNeighbour) {
    auto t = BuildOrFail(Ground(20, 20));
    ASSERT_TRUE(t);
    NavMeshInstance mesh(t, Vector3(0));
    const NavAgentParams params;
    const int walker = mesh.AddAgent({-4, 0, 0}, params);
    const int stander = mesh.AddAgent({0, 0, 0}, params);
    ASSERT_GE(walker, 0);
    ASSERT_GE(stander, 0);
    for (int i = 0; i < 30; ++i) mesh.Step(1.0f / 60.0f);
    EXPECT_EQ(mesh.AgentVelocity(walker), Vector3(0.0f));

    ASSERT_TRUE(mesh.SetAgentTarget(walker, {4, 0, 0}));
    mesh.Step(1.0f / 60.0f);
    EXPECT_GT(mesh.AgentVelocity(walker).x, 0.0f) << "a target given to an idle agent must move it that step";

    float closest = 1e30f;
    for (int i = 0; i < 240; ++i) {
        mesh.Step(1.0f / 60.0f);
        const Vector3 d = mesh.AgentPosition(walker) - mesh.AgentPosition(stander);
        closest = std::min(closest, std::hypot(d.x, d.z));
    }
    EXPECT_GT(mesh.AgentPosition(walker).x, 3.0f) << "the walker must get past";
    EXPECT_GE(closest, 2.0f * params.radius) << "the walker went through the idle agent instead of round it";
}

TEST(NavMeshInstanceTest, CacheBuildsATemplateOnce) {
    NavMeshTemplate::ClearCache();
    NavMeshDescription d = Ground(20, 20);
    d.templateName = "cache-test";
    const int before = NavMeshTemplate::BuildCount();
    auto first = NavMeshTemplate::Get(d);
    auto second = NavMeshTemplate::Get(d);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(NavMeshTemplate::BuildCount(), before + 1);
    d.templateName.clear();
    EXPECT_NE(NavMeshTemplate::Get(d), first) << "an unnamed description is never cached";
    NavMeshTemplate::ClearCache();
}

TEST(NavMeshInstanceTest, PreparingSeveralSideBySideCachesWhatGetWouldAndLeavesFailuresToGet) {
    NavMeshTemplate::ClearCache();
    std::vector<NavMeshDescription> ds;
    for (int i = 0; i < 4; ++i) {
        ds.push_back(Ground(16.0f + 4.0f * static_cast<float>(i), 20));
        ds.back().templateName = "prepare-" + std::to_string(i);
    }
    ds.push_back(ds[0]);        // the same name twice builds once
    NavMeshDescription broken;  // no ground at all
    broken.templateName = "prepare-broken";
    ds.push_back(broken);
    std::vector<const NavMeshDescription*> list;
    for (const NavMeshDescription& d : ds) list.push_back(&d);

    const int before = NavMeshTemplate::BuildCount();
    NavMeshTemplate::Prepare(list);
    EXPECT_EQ(NavMeshTemplate::BuildCount(), before + 4) << "each ground once; the broken one never reaches Recast";
    for (int i = 0; i < 4; ++i) {
        auto cached = NavMeshTemplate::Get(ds[i]);
        ASSERT_TRUE(cached) << ds[i].templateName;
        auto alone = NavMeshTemplate::Build(ds[i]);
        ASSERT_EQ(cached->tiles.size(), alone->tiles.size()) << ds[i].templateName;
        for (std::size_t t = 0; t < alone->tiles.size(); ++t)
            EXPECT_EQ(cached->tiles[t].mesh, alone->tiles[t].mesh) << ds[i].templateName << " tile " << t;
    }
    EXPECT_EQ(NavMeshTemplate::BuildCount(), before + 4 + 4) << "Get found them cached (only Build ran)";
    std::string error;
    EXPECT_FALSE(NavMeshTemplate::Get(broken, &error));
    EXPECT_FALSE(error.empty()) << "the broken one is built again by Get, which says why";
    NavMeshTemplate::ClearCache();
}

TEST(NavMeshInstanceTest, BadDescriptionsAreRefusedWithAReason) {
    struct Case {
        const char* name;
        NavMeshDescription description;
        const char* mentions;
    };
    NavMeshDescription noGround;
    NavMeshDescription flatGround = Ground(10, 10);
    flatGround.grounds[0].size.y = 0.0f;
    NavMeshDescription badArea = Ground(10, 10);
    badArea.areas.push_back({16, NavShape::Box({0, 0, 0}, {1, 1, 1})});
    NavMeshDescription badSolid = Ground(10, 10);
    badSolid.solids.push_back(NavShape::Cylinder({0, 0, 0}, 0.0f, 1.0f));
    NavMeshDescription badTile = Ground(10, 10);
    badTile.settings.tileSize = 4;
    const Case cases[] = {{"no ground", noGround, "no ground"},
                          {"zero-size ground", flatGround, "size"},
                          {"area out of range", badArea, "area 16"},
                          {"zero-size solid", badSolid, "solid"},
                          {"tiny tiles", badTile, "settings"}};
    for (const Case& c : cases) {
        std::string error;
        NavMeshDescription d = c.description;
        d.templateName = c.name;
        EXPECT_FALSE(NavMeshTemplate::Build(d, &error)) << c.name;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.name), std::string::npos) << "the error names the template: " << error;
    }
}

}  // namespace
}  // namespace hunt
