// The OpenGL side of the renderer: one shader for everything (lit or flat, textured or not),
// GPU copies of meshes and textures, a stream buffer for geometry made each frame (lines,
// particles, blobs, widgets), and reading the picture back.
//
// Internal to the render module. Lifecycle: Init() with the window's context current, then one
// Begin/draws per frame; Shutdown() (or the destructor) while the context is still alive. GPU
// copies are keyed by mesh/texture id and dropped once the CPU object is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"

namespace hunt {

struct GpuVertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector4 color{1.0f};
    Vector2 uv{0.0f};
};

struct DrawState {
    Matrix4x4 model{1.0f};
    Color color = Color::white();
    Color emission = Color::clear();
    std::shared_ptr<const Texture> texture;     ///< null = white
    Vector4 textureST{1.0f, 1.0f, 0.0f, 0.0f};  ///< uv * xy + zw
    bool lit = true;
    BlendMode blend = BlendMode::Opaque;
    bool depthTest = true;
    bool depthWrite = true;
    bool cull = true;
    /// Pulls the geometry towards the camera in depth (decals on the ground).
    bool decal = false;
};

class RenderDevice {
public:
    RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;
    ~RenderDevice();

    bool Init(std::string& error);
    void Shutdown();

    void BeginFrame(int width, int height, const Color& clear);
    void SetViewProjection(const Matrix4x4& viewProjection);
    void SetLight(const SceneLight& light);

    void DrawMesh(const std::shared_ptr<Mesh>& mesh, std::size_t subMesh, const DrawState& state);
    /// The mesh's bounds in its own space, as last uploaded (uploads it when it changed).
    const Bounds& LocalBounds(const std::shared_ptr<Mesh>& mesh);
    void DrawTriangles(const std::vector<GpuVertex>& vertices, const std::vector<std::uint32_t>& indices,
                       const DrawState& state);
    /// Reads the back buffer as RGBA rows, top row first.
    bool ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba);
    /// Frees GPU copies whose mesh or texture no longer exists.
    void CollectGarbage();
    /// GPU copies made since the last CollectGarbage: many means short-lived meshes or textures,
    /// whose copies would pile up (a software renderer holds them in our memory) until the sweep.
    std::size_t copiesMadeSinceSweep() const { return copiesMade_; }
    std::size_t copiesHeld() const { return meshes_.size() + textures_.size(); }

    RenderStats& stats() { return stats_; }

private:
    struct GpuMesh {
        std::weak_ptr<Mesh> source;
        std::uint32_t version = 0;
        unsigned vao = 0, vbo = 0, ibo = 0;
        Bounds bounds;
    };
    struct GpuTexture {
        std::weak_ptr<const Texture> source;
        std::uint32_t version = 0;
        unsigned id = 0;
    };

    // The shader in two builds: with the texture, and without it for the untextured materials
    // (most of the world), whose fetch of the white pixel would otherwise cost a software renderer
    // a quarter of each frame. Both give the same colours.
    struct Program {
        unsigned id = 0;
        int uModel = -1, uViewProj = -1, uNormalMatrix = -1, uColor = -1, uEmission = -1, uTexST = -1, uLit = -1,
            uLightDir = -1, uLightColor = -1, uSky = -1, uGround = -1, uTex = -1;
        std::uint64_t viewProjSeen = 0, lightSeen = 0;
    };
    bool Build(Program& program, bool textured, std::string& error);
    void Use(Program& program);

    void Apply(const DrawState& state);
    unsigned TextureFor(const std::shared_ptr<const Texture>& texture);
    GpuMesh& MeshFor(const std::shared_ptr<Mesh>& mesh);
    static void Upload(GpuMesh& gpu, const Mesh& mesh);

    Program textured_;
    Program plain_;
    Program* current_ = nullptr;
    // The frame's camera and light, handed to each program when it is next used.
    Matrix4x4 viewProj_{1.0f};
    std::uint64_t viewProjVersion_ = 1;
    Vector3 lightDir_{0.0f}, lightColor_{0.0f}, sky_{0.0f}, ground_{0.0f};
    std::uint64_t lightVersion_ = 1;
    unsigned streamVao_ = 0, streamVbo_ = 0, streamIbo_ = 0;
    unsigned whiteTexture_ = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
    RenderStats stats_;
    std::size_t copiesMade_ = 0;
    bool ready_ = false;
};

}  // namespace hunt
