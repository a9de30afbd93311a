/*
 * Turns the frame's pointer events into calls on widgets and joysticks. In the input step the
 * canvases are updated first, because the hit tests read the widgets' rects, and then each new
 * event goes through Dispatch, which keeps one slot per pointer id. A press is resolved by a
 * raycast and the slot remembers what took it, so later moves and the release go there wherever
 * the pointer is by then. Callbacks run in the middle of all this and may change the scene, so
 * lists are copied before they are walked and activity is checked again between calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace hunt {

namespace {

// One of the four interfaces is enough: an object that only handles drags still takes the press,
// and handlers above it do not see it.
bool IsHandler(const Component& c) {
    return ComponentCast<const IPointerDownHandler>(&c) != nullptr ||
           ComponentCast<const IPointerUpHandler>(&c) != nullptr ||
           ComponentCast<const IPointerClickHandler>(&c) != nullptr || ComponentCast<const IDragHandler>(&c) != nullptr;
}

bool HasHandler(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (c->isActiveAndEnabled() && IsHandler(*c)) return true;
    }
    return false;
}

/// The first object from `from` up to the canvas root that handles pointer events.
GameObject* FindHandler(GameObject& from, const Canvas& root) {
    for (GameObject* o = &from; o != nullptr; o = o->ParentObject()) {
        if (HasHandler(*o)) return o;
        // Tested after the handler check, so the root canvas's own object can still be the
        // handler.
        if (o == &root.gameObject()) break;
    }
    return nullptr;
}

/// Calls `call` on every live component of `object` that implements I.
template <class I, class F>
void Send(GameObject& object, F&& call) {
    // Gathered before the first call, since a callback may add or remove components and upset a
    // walk over the object's own list.
    std::vector<I*> targets;
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* handler = ComponentCast<I>(c.get())) targets.push_back(handler);
    }
    for (I* handler : targets) call(*handler);
}

/// Raycast-target graphics of `node`'s branch whose rect `contains` the pointer, in draw order.
template <class Contains>
void CollectHits(const Transform& node, const Contains& contains, bool raycastsAllowed, Canvas& canvas,
                 std::vector<RaycastResult>& out) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    // An enabled joystick ends the search of its branch, so its pictures cannot swallow the press
    // and JoystickAt gets its turn.
    if (Joystick* j = object.GetComponent<Joystick>(); j != nullptr && j->isActiveAndEnabled()) return;
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->isActiveAndEnabled()) continue;
        // A group that ignores its parents starts afresh: below a parent that lets pointers
        // through, such a group with `blocksRaycasts` on makes its branch hittable again. For the
        // same reason a branch with raycasts off is still descended into, not skipped.
        raycastsAllowed = group->ignoreParentGroups ? group->blocksRaycasts : raycastsAllowed && group->blocksRaycasts;
    }
    if (raycastsAllowed) {
        if (const auto* rt = RectTransform::Of(&node)) {
            for (Graphic* g : object.GetComponents<Graphic>()) {
                if (g->raycastTarget && g->isActiveAndEnabled() && contains(*rt)) out.push_back({g, &object, &canvas});
            }
        }
    }
    // Children come after their parent's own graphics, which gives draw order; RaycastAll reverses
    // the list to get the top-most first.
    for (const Transform* child : node.children()) CollectHits(*child, contains, raycastsAllowed, canvas, out);
}

/// Where a world ray meets the plane of a widget: the point in the widget's own space and the
/// distance along the ray (in lengths of `direction`). False when the ray runs along the plane,
/// points away from it, or the widget is collapsed.
bool RayToLocal(const RectTransform& rt, const Vector3& origin, const Vector3& direction, Vector2& local,
                float& distance) {
    // Each widget is cut on its own plane, so one lifted off the board by a z offset or tilted
    // is still hit where it is drawn.
    const Matrix4x4 m = rt.RectToWorldMatrix();
    // The matrix columns are the widget's x axis, y axis and origin in world space.
    const Vector3 u(m[0]);
    const Vector3 v(m[1]);
    const Vector3 p(m[3]);
    // Solves p + x*u + y*v = origin + t*direction for x, y and t. With the unknowns on one side,
    // the columns are u, v and -direction and the right side is origin - p.
    const glm::mat3 system(u, v, -direction);
    const float det = glm::determinant(system);
    // Relative to the axes' lengths, so a canvas scaled to centimetres is not taken for parallel.
    const float scale = glm::length(u) * glm::length(v) * glm::length(direction);
    // For axes of length 0.01 and a unit ray meeting the plane head on, `det` has size 1e-4 and
    // the limit is 1e-10, so the hit stands. A collapsed axis gives scale 0, and the negated
    // comparison turns away NaN as well.
    if (!(scale > 0.0f) || std::abs(det) <= 1e-6f * scale) return false;
    const Vector3 s = glm::inverse(system) * (origin - p);
    if (s.z < 0.0f) return false;
    local = {s.x, s.y};
    distance = s.z;
    return true;
}

}  // namespace

// Canvases switched on in play (damage numbers, health bars) join the list: room for many more
// than the game ever shows at once, so that none allocates.
constexpr std::size_t kCanvasesAtStart = 128;

EventSystem::EventSystem(Scene& scene) : SceneSystem(scene) { canvases_.reserve(kCanvasesAtStart); }
EventSystem::~EventSystem() = default;

void EventSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void EventSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

void EventSystem::AddJoystick(Joystick& joystick) {
    if (std::find(joysticks_.begin(), joysticks_.end(), &joystick) == joysticks_.end()) joysticks_.push_back(&joystick);
}

void EventSystem::RemoveJoystick(Joystick& joystick) {
    std::erase(joysticks_, &joystick);
    // Pointers still steering this stick let go of it, so a stick that is enabled again under a
    // resting finger needs a new press.
    for (PointerSlot& slot : pointers_) {
        if (slot.joystick == &joystick) slot.joystick.Reset();
    }
}

std::vector<Canvas*> EventSystem::Canvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // The instance id settles equal sorting orders, so a canvas that is switched off and on,
        // and so registers last, keeps its place.
        return a->gameObject().GetInstanceID() < b->gameObject().GetInstanceID();
    });
    return roots;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPosition) const {
    std::vector<RaycastResult> results;
    const auto canvases = Canvases();
    const auto onScreen = [&](const RectTransform& rt) { return rt.ContainsScreenPoint(screenPosition); };
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas& canvas = **it;
        if (canvas.renderMode != RenderMode::ScreenSpace) continue;
        std::vector<RaycastResult> hits;
        CollectHits(canvas.transform(), onScreen, true, canvas, hits);
        // Both levels are reversed: canvases are walked front to back, and hits collected as
        // panel, button, label are appended as label, button, panel.
        results.insert(results.end(), hits.rbegin(), hits.rend());
    }

    Vector3 origin{0.0f};
    Vector3 direction{0.0f};
    if (!worldRays_ || !worldRays_(screenPosition, origin, direction)) return results;
    struct WorldCanvas {
        Canvas* canvas;
        float distance;
    };
    std::vector<WorldCanvas> world;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas& canvas = **it;
        if (canvas.renderMode != RenderMode::WorldSpace) continue;
        Vector2 local;
        float distance = 0.0f;
        // Only the plane has to be met. The point may lie outside the canvas's own rect, so
        // widgets that stick out of it are still tested.
        if (RayToLocal(canvas.rectTransform(), origin, direction, local, distance))
            world.push_back({&canvas, distance});
    }
    // The list was filled front to back, and the stable sort keeps that order for canvases at the
    // same distance.
    std::stable_sort(world.begin(), world.end(),
                     [](const WorldCanvas& a, const WorldCanvas& b) { return a.distance < b.distance; });
    const auto onRay = [&](const RectTransform& rt) {
        Vector2 local;
        float distance = 0.0f;
        return RayToLocal(rt, origin, direction, local, distance) && rt.rect().Contains(local);
    };
    for (const WorldCanvas& w : world) {
        std::vector<RaycastResult> hits;
        CollectHits(w.canvas->transform(), onRay, true, *w.canvas, hits);
        results.insert(results.end(), hits.rbegin(), hits.rend());
    }
    return results;
}

PointerTarget EventSystem::Resolve(const Vector2& screenPosition) const {
    for (const RaycastResult& hit : RaycastAll(screenPosition)) {
        GameObject* handler = FindHandler(*hit.gameObject, *hit.canvas);
        if (handler != nullptr) {
            // The label and the background of a switched-off button lead to the same handler, so
            // both are passed over and the panel behind decides.
            if (const auto* s = handler->GetComponent<Selectable>(); s != nullptr && !s->IsInteractable()) continue;
        }
        // `handler` may be null here. The graphic alone then swallows the press, and free() stays
        // false.
        return {handler, hit.graphic};
    }
    return {};
}

GameObject* EventSystem::HitTest(const Vector2& screenPosition) const {
    const PointerTarget target = Resolve(screenPosition);
    if (target.handler != nullptr) return target.handler;
    return target.graphic != nullptr ? &target.graphic->gameObject() : nullptr;
}

// Adding a slot can move the others, so the reference holds only until a new id is added. Dispatch
// is the one caller and asks once per event. Slots are kept after the release and reused when the
// same id comes back.
EventSystem::PointerSlot& EventSystem::Slot(int id) {
    for (PointerSlot& slot : pointers_) {
        if (slot.id == id) return slot;
    }
    pointers_.push_back(PointerSlot{id});
    return pointers_.back();
}

const EventSystem::PointerSlot* EventSystem::FindSlot(int id) const {
    for (const PointerSlot& slot : pointers_) {
        if (slot.id == id) return &slot;
    }
    return nullptr;
}

GameObject* EventSystem::PressedObject(int pointerId) const {
    const PointerSlot* slot = FindSlot(pointerId);
    return slot != nullptr ? slot->press.get() : nullptr;
}

Joystick* EventSystem::JoystickOf(int pointerId) const {
    const PointerSlot* slot = FindSlot(pointerId);
    return slot != nullptr ? slot->joystick.get() : nullptr;
}

Joystick* EventSystem::JoystickAt(const Vector2& screenPosition) const {
    Joystick* best = nullptr;
    int bestOrder = 0;
    for (Joystick* j : joysticks_) {
        // A stick that already has a pointer is passed over, so a second finger cannot take it
        // from the first.
        if (!j->isActiveAndEnabled() || j->HasPointer()) continue;
        const Canvas* canvas = Canvas::RootCanvasOf(*j);
        if (canvas == nullptr || canvas->renderMode != RenderMode::ScreenSpace) continue;
        if (!CanvasGroup::AllowsRaycasts(*j)) continue;
        const auto* zone = RectTransform::Of(&j->transform());
        if (zone == nullptr || !zone->ContainsScreenPoint(screenPosition)) continue;
        // On equal sorting orders the stick enabled later wins: with orders 0, 5 and 5 the third
        // is chosen.
        if (best == nullptr || canvas->sortingOrder >= bestOrder) {
            best = j;
            bestOrder = canvas->sortingOrder;
        }
    }
    return best;
}

PointerEventData EventSystem::MakeData(const PointerSlot& slot, const Vector2& delta) const {
    PointerEventData data;
    data.pointerId = slot.id;
    data.position = slot.position;
    data.pressPosition = slot.pressPosition;
    data.delta = delta;
    data.pointerPress = slot.press.get();
    return data;
}

void EventSystem::Dispatch(const PointerEvent& event) {
    PointerSlot& slot = Slot(event.pointerId);
    // Taken before the position is overwritten. Moves of an unpressed pointer also update the
    // position, so a delta always spans just the step since this pointer's previous event.
    const Vector2 delta = event.position - slot.position;
    slot.position = event.position;

    if (event.phase == PointerPhase::Move) {
        if (!slot.pressed) return;
        const PointerEventData data = MakeData(slot, delta);
        if (GameObject* pressed = slot.press.get(); pressed != nullptr && pressed->activeInHierarchy()) {
            Send<IDragHandler>(*pressed, [&](IDragHandler& h) { h.OnDrag(data); });
        }
        if (Joystick* j = slot.joystick.get(); j != nullptr && j->isActiveAndEnabled()) j->OnDrag(data);
        return;
    }

    if (event.phase == PointerPhase::Up) {
        if (!slot.pressed) return;
        slot.pressed = false;
        // Built before the slot is cleared, so `pointerPress` still names the pressed object. The
        // slot is emptied before the callbacks, which therefore see the pointer as already
        // released.
        const PointerEventData data = MakeData(slot, delta);
        GameObject* pressed = slot.press.get();
        Joystick* joystick = slot.joystick.get();
        slot.press.Reset();
        slot.joystick.Reset();
        if (pressed != nullptr && pressed->activeInHierarchy()) {
            // What is under the finger is decided before the release callbacks can change it.
            const bool overPressed = Resolve(event.position).handler == pressed;
            Send<IPointerUpHandler>(*pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            // Handlers are compared, not graphics, so pressing a button's label and lifting over
            // its icon is a click. Activity is checked again because OnPointerUp may have switched
            // the object off, and then no click follows.
            if (overPressed && pressed->activeInHierarchy()) {
                Send<IPointerClickHandler>(*pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
            }
        }
        if (joystick != nullptr && joystick->isActiveAndEnabled()) joystick->OnPointerUp(data);
        return;
    }

    // Down.
    slot.pressed = true;
    slot.pressPosition = event.position;
    // Cleared before the new press is resolved, so one that nothing takes leaves both references
    // empty and its moves and release reach nobody.
    slot.press.Reset();
    slot.joystick.Reset();
    const PointerTarget target = Resolve(event.position);
    if (target.handler != nullptr) {
        // Set before MakeData, which copies it into `pointerPress`, and before the callbacks, so
        // PressedObject already answers inside OnPointerDown.
        slot.press = target.handler;
        const PointerEventData data = MakeData(slot, delta);
        Send<IPointerDownHandler>(*target.handler, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    } else if (target.free()) {
        // Reached only on free screen. A graphic without a handler matches neither branch, which
        // is how a panel keeps presses from the stick beneath it.
        if (Joystick* j = JoystickAt(event.position)) {
            slot.joystick = j;
            j->OnPointerDown(MakeData(slot, delta));
        }
    }
}

void EventSystem::Step(FrameStep step) {
    if (step != FrameStep::Input) return;
    Canvas::UpdateCanvases(scene());
    // A copy: a handler may feed input (scripts do) while the events are replayed.
    eventScratch_ = Input::PointerEvents();
    for (const PointerEvent& e : eventScratch_) {
        // Each event is replayed once even if this step runs again in the same frame: after
        // sequence 7, of events 6, 7 and 8 only 8 goes through. Numbers must rise and start above
        // 0, the initial `lastSequence_`.
        if (e.frame != Time::frameCount || e.sequence <= lastSequence_) continue;
        lastSequence_ = e.sequence;
        Dispatch(e);
    }
    joystickScratch_ = joysticks_;
    for (Joystick* j : joystickScratch_) {
        // StepDevices may lead to sticks being added or removed, hence the copy. The search
        // compares addresses only and must come first, since a stick that has left the list may no
        // longer exist to be asked whether it is active.
        if (std::find(joysticks_.begin(), joysticks_.end(), j) != joysticks_.end() && j->isActiveAndEnabled()) {
            j->StepDevices();
        }
    }
}

}  // namespace hunt
