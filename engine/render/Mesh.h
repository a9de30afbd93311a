// Triangle geometry in the game's axes, built in code: the primitives (box, sphere, capsule,
// cylinder, cone, plane, quad, disc) and MeshBuilder to put low-poly models together from them.
//
// Triangles wind clockwise seen from their front (outside), as left-handed engines do; normals
// point out. Vertex colours (optional) multiply the material colour, so one mesh can carry
// several tints. Sub-meshes split the triangles so each can take its own material.
//
// Lifecycle: meshes are shared (std::shared_ptr) between every renderer that draws them and never
// know about the GPU; the renderer uploads a mesh the first time it draws it and again whenever
// `version()` changed (call MarkChanged() after editing the arrays).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Types.h"
#include "engine/physics/ColliderShape.h"  // Bounds

namespace hunt {

struct SubMesh {
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;
};

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  ///< one per vertex, unit length
    std::vector<Vector2> uv;       ///< optional
    std::vector<Color> colors;     ///< optional; empty = white
    std::vector<std::uint32_t> triangles;
    /// Empty: the whole index list is one sub-mesh.
    std::vector<SubMesh> subMeshes;

    Mesh();

    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    /// Tells the renderer the arrays changed (it re-uploads).
    void MarkChanged() { ++version_; }
    std::size_t subMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    SubMesh GetSubMesh(std::size_t index) const;
    Bounds bounds() const;
    /// Smooth normals from the triangles (shared vertices get the average of their faces).
    void RecalculateNormals();

    // ---- primitives, centred on the origin unless said otherwise ----
    /// Box of `size` metres, flat faces.
    static std::shared_ptr<Mesh> Box(const Vector3& size = Vector3(1.0f));
    /// Sphere of `radius`; low `segments` give the faceted low-poly look (flat faces when !smooth).
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 12, int rings = 8, bool smooth = true);
    /// Upright capsule: total `height` (>= 2 radius) along Y.
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 12);
    /// Upright cylinder of total `height` along Y, flat caps.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 12,
                                          bool smooth = true);
    /// Upright cone, base at y = 0, tip at y = height.
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 12);
    /// Ground plane in XZ facing up, `width` along X and `depth` along Z; UVs span 0..1.
    static std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f);
    /// Upright quad in XY facing -Z (towards a camera looking along +Z); UVs span 0..1.
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
    /// Flat disc in XZ facing up (blobs, zone rings); `innerRadius` > 0 makes a ring.
    static std::shared_ptr<Mesh> Disc(float radius = 0.5f, int segments = 24, float innerRadius = 0.0f);

private:
    std::uint64_t id_;
    std::uint32_t version_ = 1;
};

/// Puts a model together from parts: each Add copies a mesh in, moved by a matrix and tinted, into
/// the current sub-mesh. `NextSubMesh()` starts the next part that should take its own material.
class MeshBuilder {
public:
    explicit MeshBuilder(std::string name = "model") {
        mesh_ = std::make_shared<Mesh>();
        mesh_->name = std::move(name);
    }

    MeshBuilder& Add(const Mesh& part, const Matrix4x4& placement, const Color& tint = Color::white());
    MeshBuilder& Add(const Mesh& part, const Vector3& position, const Quaternion& rotation = Quaternion(1, 0, 0, 0),
                     const Vector3& scale = Vector3(1.0f), const Color& tint = Color::white());
    MeshBuilder& NextSubMesh();
    /// The finished mesh (the builder must not be used afterwards).
    std::shared_ptr<Mesh> Build();

private:
    std::shared_ptr<Mesh> mesh_;
    std::uint32_t subMeshStart_ = 0;
};

}  // namespace hunt
