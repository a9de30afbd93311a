/*
 * Checks mesh shapes by their geometry: winding, normals, size and the way flat shapes face. One
 * helper tests closed shapes triangle by triangle against the middle of their bounds, and serves
 * both the primitives and the parts of a built model. It suits only shapes whose faces all look
 * away from that middle, so flat shapes are checked by the direction of their first triangle
 * instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace hunt {
namespace {

// Every triangle must wind clockwise seen from outside (its component cross product points away
// from the middle of the shape) and its normals must lean the same way: the renderer culls the
// other side, so a wrong winding shows as a hole.
void ExpectOutwardClockwise(const Mesh& mesh, const std::string& what) {
    // These two are asserted because the loop reads three indices at a time and uses the same
    // index for vertices and normals.
    ASSERT_EQ(mesh.triangles.size() % 3, 0u) << what;
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size()) << what;
    const Vector3 middle = mesh.bounds().center();
    int wrong = 0;
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const Vector3 a = mesh.vertices[mesh.triangles[i]], b = mesh.vertices[mesh.triangles[i + 1]],
                      c = mesh.vertices[mesh.triangles[i + 2]];
        const Vector3 face = Cross(b - a, c - a);
        const Vector3 out = (a + b + c) / 3.0f - middle;
        // Zero counts as wrong too, so a triangle with no area fails, since its cross product has
        // no direction.
        if (Dot(face, out) <= 0.0f) ++wrong;
        for (std::size_t k = 0; k < 3; ++k) {
            const Vector3 n = mesh.normals[mesh.triangles[i + k]];
            EXPECT_NEAR(Magnitude(n), 1.0f, 1e-4f) << what;
            // Normals are compared with their own triangle's face and need only lean its way,
            // which lets smooth shapes share normals between faces.
            if (Dot(n, face) <= 0.0f) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << what << ": triangles or normals facing inwards";
}

TEST(MeshTest, PrimitivesFaceOutwardsAndHaveTheirSize) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Mesh>()> make;
        Vector3 size;
    };
    // Sizes are full extents, so a radius of 0.5 gives a width of 1, and the capsule's height of 2
    // includes its round ends.
    const Case cases[] = {
        {"box",
         [] {
             return Mesh::Box({2, 1, 3});
         },
         {2, 1, 3}},
        {"sphere", [] { return Mesh::Sphere(0.5f, 10, 6); }, {1, 1, 1}},
        {"faceted sphere", [] { return Mesh::Sphere(1.0f, 8, 4, false); }, {2, 2, 2}},
        {"capsule", [] { return Mesh::Capsule(0.5f, 2.0f, 8); }, {1, 2, 1}},
        {"cylinder", [] { return Mesh::Cylinder(0.5f, 2.0f, 16); }, {1, 2, 1}},
        {"cone", [] { return Mesh::Cone(0.5f, 1.5f, 8); }, {1, 1.5f, 1}},
    };
    for (const Case& c : cases) {
        auto mesh = c.make();
        ExpectOutwardClockwise(*mesh, c.name);
        const Vector3 size = mesh->bounds().max - mesh->bounds().min;
        EXPECT_NEAR(size.y, c.size.y, 1e-3f) << c.name;
        // A ten-sided ring with a corner on one axis reaches only sin 72 = 0.951 of its radius
        // along the other. For the 0.5 sphere that is a width of 0.951, just inside the 0.05
        // allowed.
        EXPECT_NEAR(size.x, c.size.x, 0.05f) << c.name;  // polygons are a little inside the circle
        EXPECT_NEAR(size.z, c.size.z, 0.05f) << c.name;
    }
    EXPECT_NEAR(Mesh::Cone(0.5f, 1.5f)->bounds().min.y, 0.0f, 1e-6f) << "cones stand on their base";
}

TEST(MeshTest, FlatShapesFaceTheWayTheySay) {
    // Takes the direction from the first triangle alone, which is enough for a shape lying in one
    // plane.
    auto faceOf = [](const Mesh& m) {
        return Normalized(Cross(m.vertices[m.triangles[1]] - m.vertices[m.triangles[0]],
                                m.vertices[m.triangles[2]] - m.vertices[m.triangles[0]]));
    };
    EXPECT_EQ(faceOf(*Mesh::Plane(4, 4)), kVector3Up);
    EXPECT_EQ(faceOf(*Mesh::Quad()), kVector3Back) << "a quad faces a camera looking along +Z";
    EXPECT_EQ(faceOf(*Mesh::Disc(1.0f, 12)), kVector3Up);
    // The third argument cuts a hole of that radius, so the vertices lie at 0.5 and 1 from the
    // origin.
    auto ring = Mesh::Disc(1.0f, 12, 0.5f);
    for (const Vector3& v : ring->vertices) {
        const float r = Magnitude(v);
        EXPECT_TRUE(std::abs(r - 0.5f) < 1e-4f || std::abs(r - 1.0f) < 1e-4f) << "ring vertices lie on its two circles";
    }
}

TEST(MeshTest, BuilderPlacesTintsAndKeepsWindingUnderMirroring) {
    auto box = Mesh::Box();
    MeshBuilder builder("model");
    builder.Add(*box, {0, 0.5f, 0}, kQuaternionIdentity, Vector3(1.0f), Color::red());
    builder.NextSubMesh();
    // A scale of -1 along one axis turns every triangle's winding round, so the builder has to
    // swap it back for this part to face outwards.
    builder.Add(*box, {3, 0.5f, 0}, AngleAxis(30.0f, kVector3Up), Vector3(-1.0f, 1.0f, 1.0f), Color::blue());
    auto model = builder.Build();
    ASSERT_EQ(model->subMeshCount(), 2u);
    EXPECT_EQ(model->GetSubMesh(0).indexCount, box->triangles.size());
    EXPECT_EQ(model->GetSubMesh(1).indexStart, box->triangles.size());
    EXPECT_EQ(model->colors.front(), Color::red());
    EXPECT_EQ(model->colors.back(), Color::blue());
    // Each part on its own must still face outwards, mirrored or not.
    for (std::size_t part = 0; part < 2; ++part) {
        // The part is copied into a mesh of its own so that its bounds give its own middle.
        // Measured from the whole model's middle, near x = 1.6, the first box's face at x = 0.5
        // would seem to look inwards.
        Mesh piece;
        const SubMesh range = model->GetSubMesh(part);
        for (std::uint32_t i = 0; i < range.indexCount; ++i) {
            const std::uint32_t index = model->triangles[range.indexStart + i];
            piece.vertices.push_back(model->vertices[index]);
            piece.normals.push_back(model->normals[index]);
            // Vertices are copied once per index, without sharing, so the new indices simply count
            // up.
            piece.triangles.push_back(i);
        }
        ExpectOutwardClockwise(piece, "part " + std::to_string(part));
    }
    EXPECT_NE(Mesh().id(), Mesh().id());
}

}  // namespace
}  // namespace hunt
