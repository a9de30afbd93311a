// Draws a mesh at its object's transform, lit by the scene light; material i paints sub-mesh i
// (extra sub-meshes reuse the last material).
//
// Lifecycle: a plain Renderer; set `mesh` and `sharedMaterials` (or material().color) after
// adding it. A renderer without a mesh draws nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace hunt {

class Scene;

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> m, const Color& c = Color::white());

    /// World-space box around the mesh as placed now.
    Bounds bounds() const;

    const char* TypeName() const override { return "MeshRenderer"; }
};

/// A child object of `parent` that draws `mesh` in `color` at a local position and Euler rotation
/// (degrees): one part of a model built in code. A null mesh makes an empty attachment point.
GameObject& CreateMeshPart(Scene& scene, Transform& parent, std::string name, std::shared_ptr<Mesh> mesh,
                           const Color& color, Vector3 position, Vector3 euler = Vector3(0.0f));

}  // namespace hunt
