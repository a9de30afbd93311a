// One mesh per primitive shape for everything that draws that shape. A location repeats a few
// dozen shapes (trunks, crowns, rocks) over hundreds of scenery objects; a mesh of their own for
// each would cost its arrays on the CPU and, once drawn, a vertex array and two buffers on the
// graphics side, which a software renderer keeps in the process's own memory.
//
// Lifecycle: a shape is made the first time it is asked for, by Mesh's own factory (so it has
// exactly the arrays that factory makes), and lives until the program ends. How many shapes there
// are is bounded by the code and content that name them, never by play. Shared meshes are never
// edited: a mesh to edit comes from Mesh's factories. Safe from several threads at once, as
// content is built on loader threads.
#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace hunt {

class SharedMeshes {
public:
    // The same shapes, parameters and defaults as Mesh's factories.
    static std::shared_ptr<Mesh> Box(const Vector3& size = Vector3(1.0f));
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 12, int rings = 8, bool smooth = true);
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 12);
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 12,
                                          bool smooth = true);
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 12);
    static std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f);
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
    static std::shared_ptr<Mesh> Disc(float radius = 0.5f, int segments = 24, float innerRadius = 0.0f);
};

}  // namespace hunt
