/*
 * Places a mesh in the world: it gives a renderer its first material, turns the mesh's local box
 * into a world box, and creates child objects that carry such renderers.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

namespace hunt {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, const Color& c) : mesh(std::move(m)) {
    // Reads the member, not `m`, which has already been moved from.
    sharedMaterials.push_back(Material::Create(mesh ? mesh->name : "Mesh", c));
}

Bounds MeshRenderer::bounds() const {
    // Without a mesh the box shrinks to a point at the object's position.
    if (!mesh) return Bounds{transform().position(), transform().position()};
    const Bounds local = mesh->bounds();
    const Matrix4x4 m = transform().localToWorldMatrix();
    const Vector3 center(m * Vector4(local.center(), 1.0f));
    const Vector3 half = (local.max - local.min) * 0.5f;
    // Extents of a turned box: each world axis gathers the absolute share of every local axis.
    Vector3 extents(0.0f);
    // The columns carry rotation and scale: a cube with half size 1 turned 45 degrees about Y
    // reaches 0.707 + 0.707 = 1.414 along X.
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 column(m[axis]);
        extents += glm::abs(column) * half[axis];
    }
    return Bounds{center - extents, center + extents};
}

GameObject& CreateMeshPart(Scene& scene, Transform& parent, std::string name, std::shared_ptr<Mesh> mesh,
                           const Color& color, Vector3 position, Vector3 euler) {
    GameObject& part = scene.CreateGameObject(std::move(name), &parent);
    part.transform().localPosition = position;
    part.transform().localRotation = Euler(euler);
    if (mesh) part.AddComponent<MeshRenderer>(std::move(mesh), color);
    return part;
}

}  // namespace hunt
