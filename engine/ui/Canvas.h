// The root of a tree of widgets and the space they are drawn in.
//
// Screen canvases cover the window. They are authored against a portrait reference resolution
// (1080 x 1920) and scaled to the window by the geometric blend of the width and height ratios
// (`matchWidthOrHeight` 0.5: scale = sqrt(w / 1080 * h / 1920)), so a layout keeps its proportions
// on a phone, a tablet or a desktop window and neither dimension alone decides. The root rect is
// then (w, h) / scale canvas units, and world space of a screen canvas is screen pixels (origin
// lower-left, +Y up). World canvases sit in the 3D world where their transform puts them (a health
// bar over a monster): their units are local units of their transform, so its scale turns them into
// metres; they are drawn by the renderer in the 3D pass and take pointer events through the main
// camera (EventSystem::SetWorldRayProvider).
//
// Draw order: screen canvases by `sortingOrder`, then by creation; inside a canvas, parents before
// children and earlier siblings before later ones, so later siblings are on top. A Canvas below
// another canvas is part of that canvas and draws in its hierarchy order.
//
// Lifecycle: add it to a root object made with CreateUIObject (or use Canvas::Create). While
// enabled it is known to the scene's EventSystem. The window (or a test) tells every canvas the
// window size with Canvas::SetScreenSize; until then the screen is the reference resolution.
// UpdateCanvases runs layout groups and brings every widget's localPosition in line with its
// anchors; the event system does it before reading pointers, the renderer before drawing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/ui/CanvasLayoutPlan.h"
#include "engine/ui/Rect.h"

namespace hunt {

class Graphic;
class RectTransform;
class Scene;
class Transform;

enum class RenderMode { ScreenSpace, WorldSpace };

/// One widget graphic to draw, as Canvas::CollectDrawList gives it, back to front.
struct WidgetDrawItem {
    const Graphic* graphic = nullptr;  ///< Image or Text (dynamic_cast to read its own fields)
    Matrix4x4 matrix{1.0f};            ///< widget space -> canvas world space (screen pixels or world units)
    Rect rect;                         ///< the widget's rect in widget space
    std::array<Vector3, 4> corners{};  ///< world corners: lower-left, upper-left, upper-right, lower-right
    /// The graphic's colour times its button's tint, alpha times every canvas group above it.
    Color color;
    float groupAlpha = 1.0f;  ///< the canvas-group factor alone (multiply rich-text run colours by it)
};

class Canvas : public Component {
public:
    static constexpr Vector2 kReferenceResolution{1080.0f, 1920.0f};

    RenderMode renderMode = RenderMode::ScreenSpace;
    /// Screen canvases with a higher order draw over (and take pointers before) lower ones.
    int sortingOrder = 0;
    Vector2 referenceResolution = kReferenceResolution;  ///< canvas units of the authored screen
    /// 0 scales by width alone, 1 by height alone, 0.5 by their geometric mean.
    float matchWidthOrHeight = 0.5f;

    /// Window size in pixels, shared by every screen canvas (values below 1 count as 1).
    static void SetScreenSize(int width, int height);
    static Vector2 ScreenSize() { return screenSize_; }

    /// Screen pixels per canvas unit (1 for world canvases).
    float scaleFactor() const;
    /// Size of the root rect in canvas units (screen canvases: the window divided by the scale).
    Vector2 CanvasSize() const;
    RectTransform& rectTransform() const;
    /// No enabled canvas above it.
    bool isRootCanvas() const;
    /// The top-most enabled canvas at or above `component`'s object, or null.
    static Canvas* RootCanvasOf(const Component& component);

    /// Lays out and syncs this canvas's tree (root canvases only; a nested one does nothing).
    void UpdateCanvas();
    /// UpdateCanvas on every root canvas of the scene.
    static void UpdateCanvases(const Scene& scene);
    /// The scene's enabled root canvases in draw order (back to front), world ones included.
    static std::vector<Canvas*> SortedCanvases(const Scene& scene);
    /// Appends this canvas's visible graphics in draw order (back to front). Inactive objects,
    /// disabled graphics and graphics whose alpha ends at 0 are left out.
    void CollectDrawList(std::vector<WidgetDrawItem>& out) const;

    /// A root object with a RectTransform and a Canvas of the given mode.
    static Canvas& Create(Scene& scene, std::string name, RenderMode mode = RenderMode::ScreenSpace);

    const char* TypeName() const override { return "Canvas"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RectTransform;
    struct LayoutWalk;

    /// Enabled screen root canvas: it places its own RectTransform over the window.
    bool DrivesRoot() const;
    void CollectNode(const Transform& node, const Matrix4x4& parentMatrix, float parentAlpha,
                     std::vector<WidgetDrawItem>& out) const;

    static inline Vector2 screenSize_ = kReferenceResolution;

    // Kept between frames: whether this is a root canvas (for one state of the hierarchy), and the
    // scale factor (for one set of the values it is made from).
    mutable std::uint64_t rootCheckedAt_ = 0;
    mutable bool root_ = false;
    struct ScaleKey {
        RenderMode mode;
        Vector2 reference;
        float match;
        Vector2 screen;
        bool operator==(const ScaleKey&) const = default;
    };
    mutable ScaleKey scaleKey_{RenderMode::WorldSpace, Vector2(-1.0f), -1.0f, Vector2(-1.0f)};
    mutable float scale_ = 1.0f;

    // Lays out this canvas while recording it into `plan` as canvas `canvasIndex`.
    void RecordLayout(CanvasLayoutPlan& plan, std::size_t canvasIndex);
    // Lays out this canvas down its span of the plan; false when a rebuild changed the structure
    // on the way (the rest of this canvas was walked plainly, the plan is void).
    bool RunLayoutPlan(CanvasLayoutPlan& plan, const CanvasLayoutPlan::Span& span, std::uint64_t version);
    // Goes on from plan node `at` with the plain walk, after a rebuild there changed the structure.
    void HandOverLayout(CanvasLayoutPlan& plan, std::size_t first, std::size_t at, std::size_t fromComponent,
                        const Rect* parentRect, std::uint64_t entered, std::uint64_t rebuilds);
    const Rect* RootParentRect(Rect& storage) const;
};

}  // namespace hunt
