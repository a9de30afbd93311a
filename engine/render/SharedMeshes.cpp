/*
 * Hands out one mesh for each distinct shape and set of parameters, so equal requests get the same
 * object. Each method packs its arguments into a key and passes Shared() a maker, which runs only
 * when the key has no mesh yet. The meshes stay referenced until the program ends, and a change
 * made through one pointer shows for everyone holding that mesh.
 */
#include "engine/render/SharedMeshes.h"

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <mutex>

namespace hunt {

namespace {

enum class Shape : std::uint32_t { Box, Sphere, Capsule, Cylinder, Cone, Plane, Quad, Disc };

// A shape and its parameters, floats by their bits: two sizes that compare equal but differ in
// sign (+0 and -0) would make meshes that differ too.
using Key = std::array<std::uint32_t, 6>;

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }
std::uint32_t Bits(int value) { return static_cast<std::uint32_t>(value); }

// The statics belong to each instantiation, so every maker type has its own lock and map. The lock
// is held while the mesh is made, so two threads asking for the same key cannot both build it. If
// a maker throws, the slot stays null and the next request tries again.
template <class Make>
std::shared_ptr<Mesh> Shared(const Key& key, const Make& make) {
    static std::mutex lock;
    static std::map<Key, std::shared_ptr<Mesh>> meshes;
    const std::scoped_lock hold(lock);
    std::shared_ptr<Mesh>& mesh = meshes[key];
    if (!mesh) mesh = make();
    return mesh;
}

// Parameters not given stay 0. Every argument that affects the mesh must go into the key, or
// different requests would receive the same mesh.
Key KeyOf(Shape shape, std::uint32_t a = 0, std::uint32_t b = 0, std::uint32_t c = 0, std::uint32_t d = 0,
          std::uint32_t e = 0) {
    return {static_cast<std::uint32_t>(shape), a, b, c, d, e};
}

}  // namespace

std::shared_ptr<Mesh> SharedMeshes::Box(const Vector3& size) {
    return Shared(KeyOf(Shape::Box, Bits(size.x), Bits(size.y), Bits(size.z)), [&] { return Mesh::Box(size); });
}

std::shared_ptr<Mesh> SharedMeshes::Sphere(float radius, int segments, int rings, bool smooth) {
    return Shared(KeyOf(Shape::Sphere, Bits(radius), Bits(segments), Bits(rings), smooth ? 1u : 0u),
                  [&] { return Mesh::Sphere(radius, segments, rings, smooth); });
}

std::shared_ptr<Mesh> SharedMeshes::Capsule(float radius, float height, int segments) {
    return Shared(KeyOf(Shape::Capsule, Bits(radius), Bits(height), Bits(segments)),
                  [&] { return Mesh::Capsule(radius, height, segments); });
}

std::shared_ptr<Mesh> SharedMeshes::Cylinder(float radius, float height, int segments, bool smooth) {
    return Shared(KeyOf(Shape::Cylinder, Bits(radius), Bits(height), Bits(segments), smooth ? 1u : 0u),
                  [&] { return Mesh::Cylinder(radius, height, segments, smooth); });
}

std::shared_ptr<Mesh> SharedMeshes::Cone(float radius, float height, int segments) {
    return Shared(KeyOf(Shape::Cone, Bits(radius), Bits(height), Bits(segments)),
                  [&] { return Mesh::Cone(radius, height, segments); });
}

std::shared_ptr<Mesh> SharedMeshes::Plane(float width, float depth) {
    return Shared(KeyOf(Shape::Plane, Bits(width), Bits(depth)), [&] { return Mesh::Plane(width, depth); });
}

std::shared_ptr<Mesh> SharedMeshes::Quad(float width, float height) {
    return Shared(KeyOf(Shape::Quad, Bits(width), Bits(height)), [&] { return Mesh::Quad(width, height); });
}

std::shared_ptr<Mesh> SharedMeshes::Disc(float radius, int segments, float innerRadius) {
    return Shared(KeyOf(Shape::Disc, Bits(radius), Bits(segments), Bits(innerRadius)),
                  [&] { return Mesh::Disc(radius, segments, innerRadius); });
}

}  // namespace hunt
