/*
 * Generates primitive shapes from trigonometry and merges finished meshes into larger ones. A
 * primitive's factory works out corners and outward normals and passes them to an Emitter, whose
 * Tri settles the winding and appends to the arrays, so factories may list corners in either
 * direction. MeshBuilder instead copies existing arrays through a matrix, shifts their indices and
 * tracks where the current sub-mesh began. Its calls run in order: Add fills a range, NextSubMesh
 * closes it, and Build closes the last one and gives the mesh away.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Assert.h"
#include "engine/math/Vector.h"

namespace hunt {

namespace {

// Meshes may be made off the main thread (content loading in the background).
std::atomic<std::uint64_t> g_nextMeshId{1};

// Appends triangles without sharing vertices (primitives are small), orienting each so that it
// winds clockwise seen from `outward`, whatever order the caller listed the corners in.
struct Emitter {
    // Borrowed: the factory's shared_ptr keeps the mesh alive while triangles are appended.
    Mesh& mesh;

    // Corners come by value because they may be swapped below. The normals also decide the
    // orientation: they need not be unit length, but their sum must point to the outer side.
    void Tri(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 n0, Vector3 n1, Vector3 n2, Vector2 t0 = {}, Vector2 t1 = {},
             Vector2 t2 = {}) {
        const Vector3 face = Cross(p1 - p0, p2 - p0);
        // The squared length of the cross product is (2 * area) squared. Two perpendicular edges
        // of 0.0001 give 1e-8, squared 1e-16, and are dropped; returning before any insert keeps
        // the arrays in step.
        if (SqrMagnitude(face) < 1e-14f) return;  // a sliver at a pole adds nothing
        // A face vector against the normals means the corners run the wrong way round. Swapping
        // two corners reverses that, and their normals and UVs must move with them or they would
        // end up on the wrong corners.
        if (Dot(face, n0 + n1 + n2) < 0.0f) {
            std::swap(p1, p2);
            std::swap(n1, n2);
            std::swap(t1, t2);
        }
        // Taken before the insert, so it is the index of the first new corner: with 36 vertices
        // present the triangle becomes 36, 37, 38.
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), {p0, p1, p2});
        mesh.normals.insert(mesh.normals.end(), {Normalized(n0), Normalized(n1), Normalized(n2)});
        mesh.uv.insert(mesh.uv.end(), {t0, t1, t2});
        mesh.triangles.insert(mesh.triangles.end(), {base, base + 1, base + 2});
    }
    // Gives all three corners the face's own normal, so shading shows a hard facet. `outward` only
    // picks the sign, so a rough direction away from the solid is enough; Tri then matches the
    // winding to the chosen normal.
    void FlatTri(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& outward) {
        const Vector3 n = Normalized(Cross(p1 - p0, p2 - p0));
        const Vector3 facing = Dot(n, outward) >= 0.0f ? n : -n;
        Tri(p0, p1, p2, facing, facing, facing);
    }
    // Quad a-b-c-d in order around its edge.
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector3& na,
              const Vector3& nb, const Vector3& nc, const Vector3& nd, Vector2 ta = {0, 0}, Vector2 tb = {1, 0},
              Vector2 tc = {1, 1}, Vector2 td = {0, 1}) {
        // Splits along the a-c diagonal into two triangles with six separate vertices. Where two
        // neighbouring corners coincide, as at a sphere's pole, one half has no area and Tri drops
        // it, leaving a single triangle.
        Tri(a, b, c, na, nb, nc, ta, tb, tc);
        Tri(a, c, d, na, nc, nd, ta, tc, td);
    }
};

// Angle in radians, starting at +X and turning towards +Z.
Vector3 OnCircle(float angle, float radius, float y) { return {std::cos(angle) * radius, y, std::sin(angle) * radius}; }

}  // namespace

// The atomic increment gives meshes built at the same time on different threads different ids; the
// first is 1.
Mesh::Mesh() : id_(g_nextMeshId++) {}

SubMesh Mesh::GetSubMesh(std::size_t index) const {
    // Without explicit ranges the index is ignored and the whole triangle list is returned.
    if (subMeshes.empty()) return SubMesh{0, static_cast<std::uint32_t>(triangles.size())};
    HUNT_ASSERT(index < subMeshes.size(), "sub-mesh index out of range; check the material count");
    return subMeshes[index];
}

// Scans every vertex on each call and caches nothing, so it follows edits to the array at once.
// The box is in the mesh's own space; a mesh without vertices gives a default Bounds.
Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    return Bounds{lo, hi};
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0.0f));
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Left unnormalised on purpose: its length is twice the triangle's area, so a face of area
        // 2 pulls a shared normal twice as hard as one of area 1. Primitives from Emitter share no
        // vertices, so on them the result is flat facets.
        const Vector3 face = Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& n : normals) n = Normalized(n);
    MarkChanged();
}

std::shared_ptr<Mesh> Mesh::Box(const Vector3& size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    Emitter e{*mesh};
    const Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {kVector3Right, kVector3Up, kVector3Forward};
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            // For each face the other two axes follow cyclically as u and v. With size (2, 4, 6),
            // h is (1, 2, 3); the +X face has centre (1, 0, 0), du (0, 2, 0) and dv (0, 0, 3), so
            // its first corner is (1, -2, -3).
            const Vector3 n = axes[axis] * side;
            const Vector3 u = axes[(axis + 1) % 3];
            const Vector3 v = axes[(axis + 2) % 3];
            const Vector3 c = n * h;
            const Vector3 du = u * h, dv = v * h;
            e.Quad(c - du - dv, c + du - dv, c + du + dv, c - du + dv, n, n, n, n);
        }
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings, bool smooth) {
    // Fewer than 3 segments or 2 rings would enclose no volume, so smaller requests are raised.
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Sphere";
    Emitter e{*mesh};
    // Ring 0 is the bottom pole and ring `rings` the top one: with 8 rings, ring 2 lies at -45
    // degrees and ring 4 on the equator.
    auto point = [&](int ring, int seg) {
        const float lat = kPi * (static_cast<float>(ring) / static_cast<float>(rings)) - kPi * 0.5f;
        const float lon = 2.0f * kPi * static_cast<float>(seg) / static_cast<float>(segments);
        return Vector3(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)) * radius;
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const Vector3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
            if (smooth) {
                // The sphere is centred on the origin, so a corner's position also serves as its
                // normal; Tri scales it to unit length.
                e.Quad(a, b, c, d, a, b, c, d);
            } else {
                // The sum of the corners points from the centre through the patch, which is all
                // FlatTri needs to tell outside from inside.
                const Vector3 out = a + b + c + d;
                e.FlatTri(a, b, c, out);
                e.FlatTri(a, c, d, out);
            }
        }
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    // Below two radii the hemispheres would overlap. At exactly two radii `half` is 0 and the
    // straight band collapses, so Tri discards it and a sphere remains.
    height = std::max(height, radius * 2.0f);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Capsule";
    Emitter e{*mesh};
    const int capRings = std::max(2, segments / 4);
    const float half = height * 0.5f - radius;  // centre height of each hemisphere
    // Rows from the bottom pole to the top pole; the two equator rows make the straight part.
    struct Row {
        float lat;
        float centreY;
    };
    std::vector<Row> rows;
    // With 12 segments capRings is 3, giving latitudes -90, -60, -30, 0 and then 0, 30, 60, 90
    // degrees: 8 rows, 7 bands. Radius 0.5 and height 2 put the hemisphere centres at y = -0.5 and
    // 0.5.
    for (int i = 0; i <= capRings; ++i) rows.push_back({-kPi * 0.5f + kPi * 0.5f * i / capRings, -half});
    for (int i = 0; i <= capRings; ++i) rows.push_back({kPi * 0.5f * i / capRings, half});
    auto point = [&](const Row& row, int seg, Vector3& normal) {
        const float lon = 2.0f * kPi * static_cast<float>(seg) / static_cast<float>(segments);
        // The normal ignores centreY, so both equator rows get the same horizontal normals and
        // shading runs smoothly from the caps into the straight part.
        normal = {std::cos(row.lat) * std::cos(lon), std::sin(row.lat), std::cos(row.lat) * std::sin(lon)};
        return normal * radius + Vector3(0.0f, row.centreY, 0.0f);
    };
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
        for (int s = 0; s < segments; ++s) {
            Vector3 na, nb, nc, nd;
            const Vector3 a = point(rows[r], s, na), b = point(rows[r], s + 1, nb);
            const Vector3 c = point(rows[r + 1], s + 1, nc), d = point(rows[r + 1], s, nd);
            e.Quad(a, b, c, d, na, nb, nc, nd);
        }
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments, bool smooth) {
    segments = std::max(segments, 3);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cylinder";
    Emitter e{*mesh};
    const float h = height * 0.5f;
    for (int s = 0; s < segments; ++s) {
        const float a0 = 2.0f * kPi * s / segments, a1 = 2.0f * kPi * (s + 1) / segments;
        const Vector3 n0 = OnCircle(a0, 1.0f, 0.0f), n1 = OnCircle(a1, 1.0f, 0.0f);
        // Direction of the middle of this side, used for flat shading. At least 3 segments keep n0
        // and n1 from being opposite, where their sum would be zero.
        const Vector3 nm = Normalized(n0 + n1);
        const Vector3 b0 = OnCircle(a0, radius, -h), b1 = OnCircle(a1, radius, -h);
        const Vector3 t0 = OnCircle(a0, radius, h), t1 = OnCircle(a1, radius, h);
        if (smooth) {
            e.Quad(b0, b1, t1, t0, n0, n1, n1, n0);
        } else {
            e.Quad(b0, b1, t1, t0, nm, nm, nm, nm);
        }
        // Caps get rim vertices of their own with vertical normals, which keeps the edge between
        // side and cap sharp even when the side is smooth.
        e.Tri({0, h, 0}, t0, t1, kVector3Up, kVector3Up, kVector3Up);
        e.Tri({0, -h, 0}, b0, b1, kVector3Down, kVector3Down, kVector3Down);
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cone";
    Emitter e{*mesh};
    const Vector3 tip{0.0f, height, 0.0f};
    for (int s = 0; s < segments; ++s) {
        const float a0 = 2.0f * kPi * s / segments, a1 = 2.0f * kPi * (s + 1) / segments;
        const Vector3 b0 = OnCircle(a0, radius, 0.0f), b1 = OnCircle(a1, radius, 0.0f);
        // The horizontal direction at the middle angle is only a hint: FlatTri computes the true
        // sloped normal and uses this to choose its outer side.
        e.FlatTri(tip, b0, b1, OnCircle((a0 + a1) * 0.5f, 1.0f, 0.0f));
        e.Tri({0, 0, 0}, b0, b1, kVector3Down, kVector3Down, kVector3Down);
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Plane(float width, float depth) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Plane";
    Emitter e{*mesh};
    const float w = width * 0.5f, d = depth * 0.5f;
    const Vector3 n = kVector3Up;
    // UV (0, 0) falls on the -X, -Z corner and (1, 1) on the +X, +Z corner.
    e.Quad({-w, 0, -d}, {w, 0, -d}, {w, 0, d}, {-w, 0, d}, n, n, n, n);
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Quad";
    Emitter e{*mesh};
    const float w = width * 0.5f, h = height * 0.5f;
    const Vector3 n = kVector3Back;
    // Starts at the lower corner on the -X side, so for a viewer on the -Z side looking along +Z,
    // u grows to the right and v upwards.
    e.Quad({-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}, n, n, n, n);
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Disc(float radius, int segments, float innerRadius) {
    segments = std::max(segments, 3);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = innerRadius > 0.0f ? "Ring" : "Disc";
    Emitter e{*mesh};
    const Vector3 n = kVector3Up;
    for (int s = 0; s < segments; ++s) {
        const float a0 = 2.0f * kPi * s / segments, a1 = 2.0f * kPi * (s + 1) / segments;
        const Vector3 o0 = OnCircle(a0, radius, 0.0f), o1 = OnCircle(a1, radius, 0.0f);
        // UV u runs round the disc, v from the inside (0) to the rim (1): radial fills read it.
        const float u0 = static_cast<float>(s) / segments, u1 = static_cast<float>(s + 1) / segments;
        if (innerRadius > 0.0f) {
            const Vector3 i0 = OnCircle(a0, innerRadius, 0.0f), i1 = OnCircle(a1, innerRadius, 0.0f);
            // The last segment ends at u = 1 instead of wrapping to 0, which works because
            // segments share no vertices.
            e.Quad(i0, i1, o1, o0, n, n, n, n, {u0, 0}, {u1, 0}, {u1, 1}, {u0, 1});
        } else {
            e.Tri({0, 0, 0}, o0, o1, n, n, n, {u0, 0}, {u0, 1}, {u1, 1});
        }
    }
    return mesh;
}

// ---- MeshBuilder --------------------------------------------------------------------------

MeshBuilder& MeshBuilder::Add(const Mesh& part, const Matrix4x4& placement, const Color& tint) {
    HUNT_ASSERT(mesh_ != nullptr, "MeshBuilder used after Build(); make a new builder");
    const auto base = static_cast<std::uint32_t>(mesh_->vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching X by 2
    // turns the direction (1, 1, 0) into (0.5, 1, 0) before normalising. The placement must be
    // invertible, so no axis may have zero scale.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
    // A mirroring placement (negative scale) turns the winding inside out; flip it back.
    const bool mirrored = glm::determinant(glm::mat3(placement)) < 0.0f;
    // Every array gets one entry per vertex, with a default where the part has none, so normals,
    // UVs and colours stay aligned across parts.
    for (std::size_t i = 0; i < part.vertices.size(); ++i) {
        mesh_->vertices.push_back(Vector3(placement * Vector4(part.vertices[i], 1.0f)));
        mesh_->normals.push_back(i < part.normals.size() ? Normalized(normalMatrix * part.normals[i]) : kVector3Up);
        mesh_->uv.push_back(i < part.uv.size() ? part.uv[i] : Vector2(0.0f));
        mesh_->colors.push_back(i < part.colors.size() ? part.colors[i] * tint : tint);
    }
    // The part's own sub-meshes are not carried over; all its triangles join the current range.
    // With base 36, a triangle 0, 1, 2 becomes 36, 37, 38, or 36, 38, 37 when mirrored.
    for (std::size_t i = 0; i + 2 < part.triangles.size(); i += 3) {
        mesh_->triangles.push_back(base + part.triangles[i]);
        mesh_->triangles.push_back(base + part.triangles[i + (mirrored ? 2 : 1)]);
        mesh_->triangles.push_back(base + part.triangles[i + (mirrored ? 1 : 2)]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Add(const Mesh& part, const Vector3& position, const Quaternion& rotation,
                              const Vector3& scale, const Color& tint) {
    // The rightmost factor acts first: a vertex is scaled along the part's own axes, then rotated,
    // then moved.
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), position) * glm::mat4_cast(rotation);
    m = glm::scale(m, scale);
    return Add(part, m, tint);
}

MeshBuilder& MeshBuilder::NextSubMesh() {
    const auto end = static_cast<std::uint32_t>(mesh_->triangles.size());
    // An empty range gets no entry, so repeated calls do not use up a material slot. After one box
    // of 36 indices this stores {0, 36} and the next range starts at 36.
    if (end > subMeshStart_) mesh_->subMeshes.push_back(SubMesh{subMeshStart_, end - subMeshStart_});
    subMeshStart_ = end;
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
    const auto end = static_cast<std::uint32_t>(mesh_->triangles.size());
    // If NextSubMesh recorded nothing, the list stays empty, which already means one sub-mesh;
    // otherwise the triangles added since the last call need a closing range or they would belong
    // to none.
    if (!mesh_->subMeshes.empty() && end > subMeshStart_) {
        mesh_->subMeshes.push_back(SubMesh{subMeshStart_, end - subMeshStart_});
    }
    // Moving leaves mesh_ null, the state that Add asserts against.
    return std::move(mesh_);
}

}  // namespace hunt
