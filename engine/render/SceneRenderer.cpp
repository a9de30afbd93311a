/*
 * Turns a scene into one picture per render step. Step() calls Draw(), which passes the window's
 * size to cameras and canvases, draws the world once for each camera of the scene, then the screen
 * canvases and the debug overlay if it is on. Each world pass first collects its draws and then
 * issues them: opaque meshes, ground blobs, and last the transparent items, which wait as
 * closures. The graphics objects sit in one owned Gpu struct, built by the first Attach() or moved
 * between renderers by Release() and the second Attach(); drawing needs both it and the window.
 */
#include "engine/render/SceneRenderer.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <unordered_map>

#include "engine/camera/Camera.h"
#include "engine/core/Assert.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/CharacterPose.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/InterfacePainter.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ShadowBlob.h"
#include "engine/render/Window.h"
#include "engine/render/WorldPointerRays.h"
#include "engine/ui/Canvas.h"

namespace hunt {

// Holds what belongs to the window's GL context, plus scratch vectors that stay here between
// frames so their memory is reused. Because it moves as one piece, the scratch lists and the sweep
// counter travel with it to the next renderer.
struct SceneRenderer::Gpu {
    RenderDevice device;
    DebugOverlay overlay;
    InterfacePainter painter;
    std::shared_ptr<Texture> blobTexture = Texture::SoftDot(64, 0.15f);
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> indices;
    // Refilled by every line in turn, so its contents must be copied out before the next line is
    // built.
    std::vector<RibbonVertex> ribbon;
    // The frame's opaque draws, sorted near to far before drawing.
    struct OpaqueDraw {
        float depth;  // of the far side of its bounds, metres along the camera's view
        // Place in the order of collection; it breaks ties between equal depths, because std::sort
        // alone may order them differently from frame to frame.
        std::uint32_t index;
        // Points at the MeshRenderer's own field instead of taking a reference count, so an entry
        // is good only within the DrawWorld() call that made it; the list is cleared right after
        // drawing.
        const std::shared_ptr<Mesh>* mesh;
        std::size_t subMesh;
        DrawState state;
    };
    std::vector<OpaqueDraw> opaque;
    int framesSinceSweep = 0;
    // Remembers a failed start, so the overlay is not tried again, and the warning not logged
    // again, on every frame.
    bool overlayFailed = false;
};

namespace {

// New GPU copies that start a sweep before its time: well above what a scene's loading makes in
// two seconds of play, well below what would weigh on memory.
constexpr std::size_t kCopiesBeforeSweep = 256;

// A null material gives the plain default state, which the line and particle code then adjusts.
// Only opaque materials write depth; a see-through surface that did would hide things behind it
// that are drawn later.
DrawState StateFor(const Material* m) {
    DrawState s;
    if (m == nullptr) return s;
    s.color = m->color;
    s.emission = m->emission;
    s.texture = m->mainTexture;
    s.textureST = {m->mainTextureScale.x, m->mainTextureScale.y, m->mainTextureOffset.x, m->mainTextureOffset.y};
    s.lit = m->lit;
    s.blend = m->blend;
    s.depthWrite = m->blend == BlendMode::Opaque;
    return s;
}

// Appends one quad as two triangles that share a diagonal. Indices start from the vertices already
// present, so many quads fit in one buffer: the second quad has base 4 and gets 4, 5, 6 and 4, 6,
// 7. The corners must run around the edge, since they are paired with the texture corners in that
// order.
void AddQuad(std::vector<GpuVertex>& v, std::vector<std::uint32_t>& idx, const Vector3 corners[4], const Color& c) {
    const auto base = static_cast<std::uint32_t>(v.size());
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) v.push_back({corners[i], kVector3Up, c.ToVector4(), uv[i]});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// World matrices with the poses' offsets slipped in under each posed part (cached per frame).
class PosedMatrices {
public:
    // Keeps pointers to the poses' offsets instead of copies, so the poses must not change while
    // this object lives. When two poses offset the same part, the one later in the list wins.
    explicit PosedMatrices(const std::vector<CharacterPose*>& poses) {
        for (const CharacterPose* pose : poses) {
            for (const auto& o : pose->offsets()) offsets_[o.part] = &o;
        }
    }
    Matrix4x4 World(const Transform& t) {
        // With no offsets at all the transform's own matrix is already right, so the recursion and
        // the cache are skipped.
        if (offsets_.empty()) return t.localToWorldMatrix();
        if (auto it = cache_.find(&t); it != cache_.end()) return it->second;
        Vector3 position = t.localPosition;
        Quaternion rotation = t.localRotation;
        if (auto it = offsets_.find(&t); it != offsets_.end()) {
            // The offset position is added in the parent's space, while the rotation is multiplied
            // on the right and so turns the part about its own axes.
            position += it->second->position;
            rotation = rotation * it->second->rotation;
        }
        Matrix4x4 local = glm::translate(Matrix4x4(1.0f), position) * glm::mat4_cast(rotation);
        local = glm::scale(local, t.localScale);
        // Going up through World() instead of the parent's plain matrix is what carries an offset
        // on one part down to everything attached below it.
        const Matrix4x4 world = t.parent() != nullptr ? World(*t.parent()) * local : local;
        cache_[&t] = world;
        return world;
    }

private:
    std::unordered_map<const Transform*, const CharacterPose::PartOffset*> offsets_;
    std::unordered_map<const Transform*, Matrix4x4> cache_;
};

// A draw that is put off until the pass has collected all of its transparent items and sorted
// them. The closure must own whatever it needs, as the loop that made it has moved on by then.
struct TransparentItem {
    float depth;  // metres in front of the camera; larger draws first
    int order;
    std::function<void()> draw;
};

}  // namespace

SceneRenderer::SceneRenderer(Scene& scene) : SceneSystem(scene) {}

// The device goes last, after the overlay and the painter. The window's GL context has to be
// current here, which Detach() sees to before it resets the pointer.
void SceneRenderer::GpuDeleter::operator()(Gpu* gpu) const {
    gpu->overlay.Shutdown();
    gpu->painter.Shutdown();
    gpu->device.Shutdown();
    delete gpu;
}

SceneRenderer::~SceneRenderer() { Detach(); }

// Builds into a local pointer and fills gpu_ only after Init() succeeds, so a failure leaves the
// renderer detached and frees the half-built objects. An earlier attachment is gone in either
// case, since Detach() runs first.
bool SceneRenderer::Attach(Window& window, std::string* error) {
    Detach();
    GpuObjects gpu(new Gpu);
    std::string problem;
    if (!gpu->device.Init(problem)) {
        if (error != nullptr) *error = problem;
        Debug::LogError("renderer: " + problem);
        return false;
    }
    gpu->painter.Init();
    gpu_ = std::move(gpu);
    Hook(window);
    return true;
}

void SceneRenderer::Attach(Window& window, GpuObjects gpu) {
    HUNT_ASSERT(gpu != nullptr, "SceneRenderer::Attach was handed no GPU objects; call Attach(window) instead");
    // Frees objects this renderer may still hold while their own window is known, before both
    // members are overwritten.
    Detach();
    gpu_ = std::move(gpu);
    // Release() withdrew the painter's glyph advance, so it has to be shared again here.
    gpu_->painter.ShareGlyphAdvance();
    Hook(window);
}

void SceneRenderer::Hook(Window& window) {
    window_ = &window;
    // Taps on boards standing in the world go through the camera this renderer draws with.
    InstallCameraPointerRays();
    // The hook captures this renderer, so it must be removed before the renderer goes away; the id
    // is kept for Detach(), which the destructor calls, and for Release().
    overlayHook_ = window.AddEventHook([this](const SDL_Event& event) {
        // SDL repeats the key event while a key is held; taking only the first keeps the overlay
        // from flickering on and off.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && event.key.repeat == 0) {
            showDebugOverlay = !showDebugOverlay;
        }
        if (showDebugOverlay && gpu_ && gpu_->overlay.ready()) gpu_->overlay.ProcessEvent(event);
    });
}

// Does nothing of note when no window is attached. Otherwise the window must still exist: GL
// deletes objects in whichever context is current, so this window's context is selected before the
// GPU objects are freed.
void SceneRenderer::Detach() {
    if (window_ != nullptr) {
        window_->RemoveEventHook(overlayHook_);
        SDL_GL_MakeCurrent(window_->native(), window_->glContext());
    }
    gpu_.reset();
    window_ = nullptr;
}

// Moving out leaves gpu_ null, so a later Detach() or the destructor cannot free what the next
// owner now holds. Returns null when nothing was attached.
SceneRenderer::GpuObjects SceneRenderer::Release() {
    if (window_ != nullptr) window_->RemoveEventHook(overlayHook_);
    window_ = nullptr;
    if (gpu_) gpu_->painter.WithdrawGlyphAdvance();
    return std::move(gpu_);
}

// The search stops a renderer added twice from being drawn twice. The list holds bare pointers, so
// a renderer must be removed before it is destroyed; the same goes for blobs and poses below.
void SceneRenderer::Add(Renderer& r) {
    if (std::find(renderers_.begin(), renderers_.end(), &r) == renderers_.end()) renderers_.push_back(&r);
}
void SceneRenderer::Remove(Renderer& r) { std::erase(renderers_, &r); }
void SceneRenderer::Add(ShadowBlob& b) {
    if (std::find(blobs_.begin(), blobs_.end(), &b) == blobs_.end()) blobs_.push_back(&b);
}
void SceneRenderer::Remove(ShadowBlob& b) { std::erase(blobs_, &b); }
void SceneRenderer::Add(CharacterPose& p) {
    if (std::find(poses_.begin(), poses_.end(), &p) == poses_.end()) poses_.push_back(&p);
}
void SceneRenderer::Remove(CharacterPose& p) { std::erase(poses_, &p); }

// A requested screenshot is read between drawing and swapping, because the back buffer's contents
// cannot be relied on after a swap.
void SceneRenderer::Step(FrameStep step) {
    if (step != FrameStep::Render || !attached()) return;
    Draw();
    if (!pendingScreenshot_.empty()) {
        // Taking the path out empties the request, so one request makes one picture even if
        // writing it fails.
        const auto path = std::exchange(pendingScreenshot_, {});
        std::string error;
        lastScreenshotError_.clear();
        const Vector2Int size = window_->drawableSize();
        std::vector<std::uint8_t> rgba;
        if (!gpu_->device.ReadPixels(size.x, size.y, rgba)) {
            lastScreenshotError_ = "could not read the picture back";
        } else if (stbi_write_png(path.c_str(), size.x, size.y, 4, rgba.data(), size.x * 4) == 0) {
            lastScreenshotError_ = "could not write " + path.string();
        }
        if (!lastScreenshotError_.empty()) Debug::LogError("screenshot: " + lastScreenshotError_);
    }
    window_->SwapBuffers();
}

// The request is set only so that screenshotPending() reads true while Draw() runs. It is cleared
// on each way out, or the next render step would take the picture a second time.
bool SceneRenderer::Screenshot(const std::filesystem::path& path, std::string* error) {
    RequestScreenshot(path);
    if (!attached()) {
        pendingScreenshot_.clear();
        if (error != nullptr) *error = "no window to take a screenshot of";
        return false;
    }
    Draw();
    const Vector2Int size = window_->drawableSize();
    std::vector<std::uint8_t> rgba;
    pendingScreenshot_.clear();
    if (!gpu_->device.ReadPixels(size.x, size.y, rgba)) {
        if (error != nullptr) *error = "could not read the picture back";
        return false;
    }
    // The last argument is the length of a row in bytes, four for each pixel: a picture 1920 wide
    // gives 7680. A result of 0 means the file was not written.
    if (stbi_write_png(path.c_str(), size.x, size.y, 4, rgba.data(), size.x * 4) == 0) {
        if (error != nullptr) *error = "could not write " + path.string();
        return false;
    }
    return true;
}

void SceneRenderer::SyncScreenSize() {
    if (window_ == nullptr) return;
    const Vector2Int size = window_->drawableSize();
    Canvas::SetScreenSize(size.x, size.y);
    for (Camera* c : Camera::allCameras()) {
        // The camera list spans scenes, and another scene's cameras are not this window's to
        // resize.
        if (&c->scene() != &scene()) continue;
        // A window with no drawable area reports 0; cameras get at least 1 so that nothing
        // computed from their size divides by zero.
        c->pixelWidth = std::max(size.x, 1);
        c->pixelHeight = std::max(size.y, 1);
    }
}

void SceneRenderer::Draw() {
    SDL_GL_MakeCurrent(window_->native(), window_->glContext());
    const Vector2Int size = window_->drawableSize();
    SyncScreenSize();
    // Runs after the size sync, so canvases are updated with the size this frame is drawn at.
    Canvas::UpdateCanvases(scene());

    std::vector<Camera*> cameras;
    for (Camera* c : Camera::allCameras()) {
        if (&c->scene() == &scene()) cameras.push_back(c);
    }
    // Cameras of equal depth keep their listed order. The frame is begun once, with the background
    // of the lowest camera, and the others draw onto the same picture.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    RenderDevice& device = gpu_->device;
    device.BeginFrame(size.x, size.y, cameras.empty() ? fallbackBackground : cameras.front()->backgroundColor);
    for (Camera* c : cameras) DrawWorld(*c);
    // Cleared only after all cameras have drawn, so shapes added by game code reach each of them.
    // This happens with showDebugShapes off too, or the lists would grow frame after frame.
    debugDraw.Clear();
    DrawInterface();
    // Gathered before the overlay is drawn, because the overlay shows these numbers.
    stats_.drawCalls = device.stats().drawCalls;
    stats_.triangles = device.stats().triangles;
    stats_.frameMilliseconds = Time::unscaledDeltaTime * 1000.0f;
    stats_.gpuCopies = device.copiesHeld();
    if (showDebugOverlay) {
        // Started on first use: most runs (and every screenshot) never open it.
        if (!gpu_->overlay.ready() && !gpu_->overlayFailed && !gpu_->overlay.Init(*window_)) {
            gpu_->overlayFailed = true;
            Debug::LogWarning("renderer: the debug overlay could not start");
        }
        gpu_->overlay.Draw(scene(), stats_, &showDebugShapes);
    }
    // Every two seconds, or at once when copies come fast (a mesh or texture made each frame).
    if (++gpu_->framesSinceSweep >= 120 || device.copiesMadeSinceSweep() >= kCopiesBeforeSweep) {
        // The limit of 120 counts frames, not time: two seconds at 60 frames a second, four at 30.
        // An early sweep restarts the count as well.
        gpu_->framesSinceSweep = 0;
        device.CollectGarbage();
    }
}

void SceneRenderer::DrawWorld(const Camera& camera) {
    RenderDevice& device = gpu_->device;
    device.SetViewProjection(camera.viewProjectionMatrix());
    device.SetLight(light);
    PosedMatrices posed(poses_);
    const Quaternion camRotation = Normalized(camera.transform().rotation());
    const Vector3 camForward = Forward(camRotation);
    const Vector3 camPosition = camera.transform().position();
    // Depth along the view direction, not straight-line distance: from the origin looking along
    // (0, 0, 1), the point (3, 0, 4) has depth 4, not 5. Points behind the camera come out
    // negative.
    auto depthOf = [&](const Vector3& p) { return Dot(p - camPosition, camForward); };

    std::vector<TransparentItem> transparent;
    static const auto kDefaultMaterial = Material::Create("Default");
    auto& opaque = gpu_->opaque;
    opaque.clear();

    for (Renderer* r : renderers_) {
        if (auto* mr = ComponentCast<MeshRenderer>(r)) {
            if (!mr->mesh) continue;
            const Matrix4x4 model = posed.World(mr->transform());
            for (std::size_t i = 0; i < mr->mesh->subMeshCount(); ++i) {
                // Submeshes past the end of the material list reuse its last entry: with two
                // materials, submesh 3 takes index 1. An empty list or a null entry falls back to
                // the default material.
                const Material* m = mr->sharedMaterials.empty()
                                        ? kDefaultMaterial.get()
                                        : mr->sharedMaterials[std::min(i, mr->sharedMaterials.size() - 1)].get();
                DrawState s = StateFor(m != nullptr ? m : kDefaultMaterial.get());
                s.model = model;
                if (s.blend == BlendMode::Opaque) {
                    // Nearest first, so the depth test spares a software renderer the shading of
                    // what ends up hidden; a big floor (whose far side is far) goes last.
                    const Bounds& local = device.LocalBounds(mr->mesh);
                    // Projects the bounding box onto the view direction: the depth of its centre
                    // plus, for each axis, the half size times that axis's share of the view. The
                    // absolute value picks the far side whichever way an axis points, and the
                    // model's columns bring in its scale. An unrotated, unscaled box with half
                    // sizes (5, 0.1, 5), centred at depth 10 and seen along z, gives 10 + 5 = 15.
                    const Vector3 half = (local.max - local.min) * 0.5f;
                    float far = depthOf(Vector3(model * Vector4(local.center(), 1.0f)));
                    for (int axis = 0; axis < 3; ++axis)
                        far += std::abs(Dot(camForward, Vector3(model[axis]))) * half[axis];
                    if (!std::isfinite(far)) far = std::numeric_limits<float>::max();  // keeps the sort's order strict
                    opaque.push_back({far, static_cast<std::uint32_t>(opaque.size()), &mr->mesh, i, std::move(s)});
                } else {
                    // The closure keeps its own reference to the mesh. Its depth is that of the
                    // object's origin, taken from the translation column, not of its bounds.
                    auto mesh = mr->mesh;
                    transparent.push_back({depthOf(Vector3(model[3])), mr->sortingOrder + (m ? m->renderQueue : 0),
                                           [&device, mesh, i, s] { device.DrawMesh(mesh, i, s); }});
                }
            }
        } else if (auto* line = ComponentCast<LineRenderer>(r)) {
            line->BuildRibbon(camPosition, camForward, camera.orthographic, gpu_->ribbon);
            if (gpu_->ribbon.empty()) continue;
            // The ribbon buffer is reused by the next line while this draw still waits, so the
            // vertices move to buffers of their own. Shared pointers let std::function copy the
            // closure without copying the geometry.
            auto vertices = std::make_shared<std::vector<GpuVertex>>();
            auto indices = std::make_shared<std::vector<std::uint32_t>>();
            Vector3 centre(0.0f);
            for (const RibbonVertex& v : gpu_->ribbon) {
                vertices->push_back({v.position, kVector3Up, v.color.ToVector4(), v.uv});
                centre += v.position;
            }
            centre /= static_cast<float>(gpu_->ribbon.size());
            // Ribbon vertices come in pairs across the line, and each pair forms a quad with the
            // next one. Four vertices give one quad and six give two. Writing i + 3 on the left
            // avoids an unsigned wrap when there are fewer than three.
            for (std::uint32_t i = 0; i + 3 < vertices->size(); i += 2) {
                indices->insert(indices->end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
            }
            DrawState s = StateFor(line->sharedMaterials.empty() ? nullptr : line->sharedMaterials.front().get());
            if (line->sharedMaterials.empty()) {
                s.lit = false;
                s.blend = BlendMode::Transparent;
                s.depthWrite = false;
            }
            s.cull = false;
            transparent.push_back({depthOf(centre), line->sortingOrder,
                                   [&device, vertices, indices, s] { device.DrawTriangles(*vertices, *indices, s); }});
        } else if (auto* ps = ComponentCast<ParticleSystem>(r)) {
            // Also keeps the average position below from dividing by zero.
            if (ps->particleCount() == 0) continue;
            auto vertices = std::make_shared<std::vector<GpuVertex>>();
            auto indices = std::make_shared<std::vector<std::uint32_t>>();
            const Vector3 right = Right(camRotation), up = Up(camRotation);
            Vector3 centre(0.0f);
            for (const Particle& p : ps->particles()) {
                // Share of the particle's life already spent, fed to both curves: 0.5 seconds into
                // a life of 2 gives 0.25. An empty size curve counts as a constant 1.
                const float life = p.age / p.lifetime;
                const float size =
                    p.size * (ps->sizeOverLifetime.length() > 0 ? ps->sizeOverLifetime.Evaluate(life) : 1.0f);
                const Color color = p.color * ps->colorOverLifetime.Evaluate(life);
                const Vector3 at = ps->WorldPosition(p);
                centre += at;
                const float angle = p.rotation * kDeg2Rad;
                // Half-side vectors of a square facing the camera, turned by the particle's
                // rotation. At 0 degrees they point right and up; at 90 they point up and left.
                // They stay at right angles, so the corners always form a square.
                const Vector3 a = (right * std::cos(angle) + up * std::sin(angle)) * (size * 0.5f);
                const Vector3 b = (up * std::cos(angle) - right * std::sin(angle)) * (size * 0.5f);
                const Vector3 corners[4] = {at - a - b, at + a - b, at + a + b, at - a + b};
                AddQuad(*vertices, *indices, corners, color);
            }
            centre /= static_cast<float>(ps->particleCount());
            auto material = ps->sharedMaterials.empty() ? nullptr : ps->sharedMaterials.front();
            DrawState s = StateFor(material.get());
            if (!material) {
                s.lit = false;
                s.blend = BlendMode::Transparent;
                s.texture = Texture::SharedSoftDot();
            }
            // Turned off whatever the material says: particles within a system are not sorted, and
            // with depth writes the near ones would cut holes in those drawn after them.
            s.depthWrite = false;
            s.cull = false;
            transparent.push_back({depthOf(centre), ps->sortingOrder,
                                   [&device, vertices, indices, s] { device.DrawTriangles(*vertices, *indices, s); }});
        }
    }

    std::sort(opaque.begin(), opaque.end(), [](const Gpu::OpaqueDraw& a, const Gpu::OpaqueDraw& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.index < b.index;
    });
    for (const auto& draw : opaque) device.DrawMesh(*draw.mesh, draw.subMesh, draw.state);
    opaque.clear();

    // Shadow blobs: after the opaque world (they darken the ground under characters), before
    // anything transparent.
    if (!blobs_.empty()) {
        auto& v = gpu_->vertices;
        auto& idx = gpu_->indices;
        v.clear();
        idx.clear();
        for (const ShadowBlob* blob : blobs_) {
            // Column 3 of the matrix is the world position with pose offsets included, so a pose
            // that lifts the object also shrinks and fades its blob.
            const Vector3 at = posed.World(blob->transform())[3];
            const float height = at.y;
            const float radius = blob->RadiusAt(height);
            // Lies one centimetre above ground height, so it does not flicker against a floor at
            // 0.
            const Vector3 c{at.x, 0.01f, at.z};
            const Vector3 corners[4] = {c + Vector3(-radius, 0, -radius), c + Vector3(-radius, 0, radius),
                                        c + Vector3(radius, 0, radius), c + Vector3(radius, 0, -radius)};
            AddQuad(v, idx, corners, Color(0.05f, 0.07f, 0.08f, blob->OpacityAt(height)));
        }
        DrawState s;
        s.lit = false;
        s.blend = BlendMode::Transparent;
        s.depthWrite = false;
        s.cull = false;
        s.decal = true;
        s.texture = gpu_->blobTexture;
        // Blobs differ only in their vertices, so one call draws them all.
        device.DrawTriangles(v, idx, s);
    }

    // World-space canvases (health bars, zone bars, markers) go with the transparent things.
    for (Canvas* canvas : Canvas::SortedCanvases(scene())) {
        if (canvas->renderMode != RenderMode::WorldSpace) continue;
        // About how many pixels a canvas unit covers, so its text picks a sharp atlas.
        const float pixelsPerMetre = camera.orthographic
                                         ? camera.pixelHeight / (2.0f * std::max(camera.orthographicSize, 1e-3f))
                                         : camera.pixelHeight / std::max(depthOf(canvas->transform().position()), 1.0f);
        // An orthographic view 1080 pixels high with size 5 gives 1080 / 10 = 108 pixels per
        // metre. The perspective case is an estimate that leaves out the field of view, and its
        // depth is held to at least 1 so a canvas very near or behind the camera does not ask for
        // huge text.
        const float unitsToPixels = pixelsPerMetre * canvas->transform().lossyScale().x;
        // The 1000 places canvases after other items at about the same depth, as long as the
        // orders of those items stay below it.
        transparent.push_back({depthOf(canvas->transform().position()), 1000 + canvas->sortingOrder,
                               [this, canvas, &device, unitsToPixels] {
                                   gpu_->painter.DrawCanvas(*canvas, device, true, unitsToPixels);
                               }});
    }

    std::stable_sort(transparent.begin(), transparent.end(), [](const TransparentItem& a, const TransparentItem& b) {
        if (std::abs(a.depth - b.depth) > 0.01f) return a.depth > b.depth;
        return a.order < b.order;
    });
    for (const auto& item : transparent) item.draw();

    if (showDebugShapes) {
        // Looks the systems up without creating them, so switching on debug shapes does not add
        // physics or navigation to a scene that has none.
        if (const PhysicsWorld* physics = scene().FindSystem<PhysicsWorld>()) physics->DrawDebug(debugDraw);
        if (const NavigationSystem* nav = scene().FindSystem<NavigationSystem>()) nav->DrawDebug(debugDraw);
    }
    if (showDebugShapes && (!debugDraw.lines.empty() || !debugDraw.circles.empty() || !debugDraw.polygons.empty())) {
        gpu_->painter.DrawDebugShapes(debugDraw, camForward, device);
    }
}

// Works in pixels with the origin at the bottom left. It replaces the camera's projection, so it
// has to follow the world passes. The wide depth range keeps elements with a z offset from being
// clipped. World-space canvases are skipped, as DrawWorld() has drawn them.
void SceneRenderer::DrawInterface() {
    RenderDevice& device = gpu_->device;
    const Vector2Int size = window_->drawableSize();
    device.SetViewProjection(
        glm::orthoRH_NO(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y), -10000.0f, 10000.0f));
    for (Canvas* canvas : Canvas::SortedCanvases(scene())) {
        if (canvas->renderMode == RenderMode::ScreenSpace) gpu_->painter.DrawCanvas(*canvas, device, false);
    }
}

}  // namespace hunt
