// Sends pointer input to widgets and what no widget takes to the on-screen joystick.
//
// Each frame in the input step it updates every canvas (layout, anchors), replays the pointer
// events fed for this frame in order, then lets the joysticks read keys and pads.
//
// Routing a press: the graphics under the pointer are tried from the top (screen canvases by
// sortingOrder, then creation; inside a canvas later siblings and children over earlier ones).
// Only raycast-target graphics of active, enabled widgets count, and not those inside a canvas
// group that lets raycasts through, nor the joystick's own pictures. For a hit graphic the handler
// is the first object at or above it with a pointer handler (IPointerDownHandler and friends). A
// handler that is a non-interactable button or slider is skipped and the next graphic below is
// tried. A hit with no handler above it swallows the press (a panel background). The object that
// takes the press gets OnPointerDown, OnDrag while the pointer moves, OnPointerUp when it lifts
// (wherever that is), and OnPointerClick if it lifts over the same object. A press that no graphic
// takes goes to the top-most active joystick whose rect holds the point. Each pointer is handled
// on its own, so one finger can steer while another taps a button.
//
// World canvases (a board standing in the world) take pointers through a ray into the world: the
// ray provider turns a screen point into a world ray (the render module sets it to the main
// camera; engine/ui cannot see cameras), each world canvas's plane is cut by it, and the widgets are
// tested at the local point under the same rules. Screen canvases come first, as they are drawn
// over the world; then world canvases whose plane the ray meets nearest first. Without a provider,
// or when it gives no ray (no camera), world canvases take nothing.
//
// Lifecycle: a scene system, created by the first Canvas or Joystick that is enabled; canvases
// and joysticks add themselves while enabled. Destroyed with the scene.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Types.h"
#include "engine/ui/CanvasLayoutPlan.h"
#include "engine/ui/PointerEvents.h"

namespace hunt {

class Canvas;
class GameObject;
class Graphic;
class Joystick;
struct PointerEvent;

struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;  ///< the graphic's object
    Canvas* canvas = nullptr;          ///< the root canvas it is drawn in
};

/// What a press at a point would do.
struct PointerTarget {
    GameObject* handler = nullptr;  ///< takes the press; null when it is swallowed or free
    Graphic* graphic = nullptr;     ///< the graphic that was hit; null on free screen
    bool free() const { return graphic == nullptr; }
};

/// Screen point (pixels, origin lower-left) to a world ray: fills `origin` and a non-zero
/// `direction` and returns true, or returns false when there is no ray (no camera).
using WorldRayProvider = std::function<bool(const Vector2& screenPosition, Vector3& origin, Vector3& direction)>;

class EventSystem final : public SceneSystem {
public:
    /// Shared by every scene (there is one main camera). Null turns world pointer input off.
    static void SetWorldRayProvider(WorldRayProvider provider) { worldRays_ = std::move(provider); }
    static bool HasWorldRayProvider() { return static_cast<bool>(worldRays_); }

    explicit EventSystem(Scene& scene);
    ~EventSystem() override;

    void Step(FrameStep step) override;
    const char* SystemName() const override { return "EventSystem"; }

    /// Every raycast-target graphic under the point, top-most first (screen canvases, then world
    /// canvases nearest first), interactable or not.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPosition) const;
    /// Where a press at the point would go (see the routing rules above).
    PointerTarget Resolve(const Vector2& screenPosition) const;
    /// The object a press at the point goes to: the handler, or the graphic that swallows it;
    /// null on free screen (the joystick's turn).
    GameObject* HitTest(const Vector2& screenPosition) const;
    bool IsPointerOverWidget(const Vector2& screenPosition) const { return !Resolve(screenPosition).free(); }

    /// The object holding pointer `id`'s press, or null.
    GameObject* PressedObject(int pointerId) const;
    /// The joystick pointer `id` is steering, or null.
    Joystick* JoystickOf(int pointerId) const;

    /// The enabled root canvases in draw order (back to front).
    std::vector<Canvas*> Canvases() const;
    /// Every canvas known to the system, in registration order (no sorting, no copy).
    const std::vector<Canvas*>& RegisteredCanvases() const { return canvases_; }
    /// The kept walk of the scene's canvases (Canvas::UpdateCanvases records and runs it).
    CanvasLayoutPlan& layoutPlan() { return layoutPlan_; }
    /// Enabled joysticks, in the order they were enabled.
    const std::vector<Joystick*>& joysticks() const { return joysticks_; }

    // ---- registration (Canvas and Joystick do this themselves) ----
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddJoystick(Joystick& joystick);
    void RemoveJoystick(Joystick& joystick);

private:
    struct PointerSlot {
        int id = 0;
        Vector2 position{0.0f};
        Vector2 pressPosition{0.0f};
        bool pressed = false;
        Ref<GameObject> press;
        Ref<Joystick> joystick;
    };

    PointerSlot& Slot(int id);
    const PointerSlot* FindSlot(int id) const;
    void Dispatch(const PointerEvent& event);
    Joystick* JoystickAt(const Vector2& screenPosition) const;
    PointerEventData MakeData(const PointerSlot& slot, const Vector2& delta) const;

    std::vector<Canvas*> canvases_;
    CanvasLayoutPlan layoutPlan_;
    // Reused every frame so a steady frame allocates nothing.
    std::vector<PointerEvent> eventScratch_;
    std::vector<Joystick*> joystickScratch_;
    std::vector<Joystick*> joysticks_;
    std::vector<PointerSlot> pointers_;
    std::uint64_t lastSequence_ = 0;

    static inline WorldRayProvider worldRays_;
};

}  // namespace hunt
