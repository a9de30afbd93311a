/*
 * Checks that SharedMeshes hands out one mesh object per shape and parameter set, and that its
 * arrays equal those from Mesh's own factories. A table of cases pairs each shared request with a
 * directly built mesh and with a near miss, and one loop runs the same checks over every row.
 * Identity is tested by comparing pointers, content by comparing arrays. A last test makes the
 * same request from several threads at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/SharedMeshes.h"

namespace hunt {
namespace {

// The meshes are held as functions, not as ready pointers, so the loop can repeat a request and
// see whether the second answer is the same object.
struct SharedCase {
    std::string what;
    std::function<std::shared_ptr<Mesh>()> shared;
    std::function<std::shared_ptr<Mesh>()> made;
    std::function<std::shared_ptr<Mesh>()> other;  ///< the same shape, one parameter changed
};

// The near misses change as little as possible: the sphere flips only its flag, and plane and quad
// swap their two sizes, so a lookup that ignored argument order would fail.
std::vector<SharedCase> Cases() {
    return {
        {"box",
         [] {
             return SharedMeshes::Box({1.0f, 2.0f, 3.0f});
         },
         [] {
             return Mesh::Box({1.0f, 2.0f, 3.0f});
         },
         [] {
             return SharedMeshes::Box({1.0f, 2.0f, 3.5f});
         }},
        {"sphere", [] { return SharedMeshes::Sphere(0.7f, 7, 5, false); },
         [] { return Mesh::Sphere(0.7f, 7, 5, false); }, [] { return SharedMeshes::Sphere(0.7f, 7, 5, true); }},
        {"capsule", [] { return SharedMeshes::Capsule(0.3f, 1.2f, 8); }, [] { return Mesh::Capsule(0.3f, 1.2f, 8); },
         [] { return SharedMeshes::Capsule(0.3f, 1.2f, 9); }},
        {"cylinder", [] { return SharedMeshes::Cylinder(0.25f, 1.4f, 6); },
         [] { return Mesh::Cylinder(0.25f, 1.4f, 6); }, [] { return SharedMeshes::Cylinder(0.25f, 1.5f, 6); }},
        {"cone", [] { return SharedMeshes::Cone(1.5f, 2.2f, 7); }, [] { return Mesh::Cone(1.5f, 2.2f, 7); },
         [] { return SharedMeshes::Cone(1.6f, 2.2f, 7); }},
        {"plane", [] { return SharedMeshes::Plane(40.0f, 30.0f); }, [] { return Mesh::Plane(40.0f, 30.0f); },
         [] { return SharedMeshes::Plane(30.0f, 40.0f); }},
        {"quad", [] { return SharedMeshes::Quad(1.0f, 2.0f); }, [] { return Mesh::Quad(1.0f, 2.0f); },
         [] { return SharedMeshes::Quad(2.0f, 1.0f); }},
        {"ring", [] { return SharedMeshes::Disc(3.4f, 18, 3.0f); }, [] { return Mesh::Disc(3.4f, 18, 3.0f); },
         [] { return SharedMeshes::Disc(3.4f, 18, 0.0f); }},
    };
}

// Each shape is made once with exactly the arrays of Mesh's own factory; any other parameter,
// and another shape with the same numbers, is a mesh of its own.
TEST(SharedMeshesTest, TheSameShapeIsOneMeshWithTheFactorysArrays) {
    for (const SharedCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<Mesh> first = c.shared();
        ASSERT_TRUE(first);
        EXPECT_EQ(c.shared(), first);
        EXPECT_NE(c.other(), first);
        const std::shared_ptr<Mesh> made = c.made();
        EXPECT_EQ(first->vertices, made->vertices);
        EXPECT_EQ(first->normals, made->normals);
        EXPECT_EQ(first->uv, made->uv);
        EXPECT_EQ(first->triangles, made->triangles);
    }
    // Both calls pass the same three numbers, so the kind of shape has to be part of what tells
    // meshes apart.
    EXPECT_NE(SharedMeshes::Cone(0.5f, 1.0f, 12), SharedMeshes::Cylinder(0.5f, 1.0f, 12));
    // The two zeros compare equal as floats, so a lookup using plain float equality would wrongly
    // merge these boxes.
    EXPECT_NE(SharedMeshes::Box({0.0f, 1.0f, 1.0f}), SharedMeshes::Box({-0.0f, 1.0f, 1.0f}))
        << "-0 and +0 make different vertices";
}

// Locations build on loader threads: threads asking for a new shape at once all get one mesh.
TEST(SharedMeshesTest, ThreadsAskingAtOnceGetOneMesh) {
    // Sized before any thread starts, so the elements never move and each thread writes only its
    // own slot without a lock.
    std::vector<std::shared_ptr<Mesh>> got(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < got.size(); ++i) {
        // No other case here uses these parameters. The index is captured by value because the
        // loop variable changes while threads run.
        threads.emplace_back([&got, i] { got[i] = SharedMeshes::Sphere(0.123f, 9, 7, true); });
    }
    for (std::thread& t : threads) t.join();
    for (const std::shared_ptr<Mesh>& mesh : got) EXPECT_EQ(mesh, got.front());
}

}  // namespace
}  // namespace hunt
