/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle, a local position and a
 * world matrix. The size and matrix queries climb through the parents on each call and cache
 * nothing, so they reflect field writes at once. The inherited localPosition is the one stored
 * result: the sync methods reconcile it with anchoredPosition, using the pair recorded at the last
 * sync to tell which was written since. A root placed by its canvas takes a separate branch almost
 * throughout, with size, position and scale coming from the canvas.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace hunt {

namespace {
Vector2 XY(const Vector3& v) { return {v.x, v.y}; }

Vector3 Apply(const Matrix4x4& m, float x, float y) {
    const Vector4 p = m * Vector4(x, y, 0.0f, 1.0f);
    return {p.x, p.y, p.z};
}
}  // namespace

RectTransform* RectTransform::parentRect() const { return RectTransform::Of(parent()); }

Vector2 RectTransform::ParentSize() const {
    const RectTransform* p = parentRect();
    return p != nullptr ? p->rect().size() : Vector2(0.0f);
}

Rect RectTransform::rect() const {
    if (drivingCanvas_ != nullptr && drivingCanvas_->DrivesRoot()) return RectWithin(nullptr);
    const RectTransform* p = parentRect();
    if (p == nullptr) return RectWithin(nullptr);
    const Rect parent = p->rect();
    return RectWithin(&parent);
}

// A null parent means there is no anchor span to add, so the size is sizeDelta alone.
Rect RectTransform::RectWithin(const Rect* parent) const {
    if (drivingCanvas_ != nullptr && drivingCanvas_->DrivesRoot()) {
        const Vector2 s = drivingCanvas_->CanvasSize();
        return {-0.5f * s.x, -0.5f * s.y, s.x, s.y};
    }
    Vector2 size = sizeDelta;
    // With a parent 400 wide, anchors 0.25 to 0.75 and a sizeDelta of 20, the width is 20 + 400 *
    // 0.5 = 220. A pivot of 0.5 then puts the left edge at -110.
    if (parent != nullptr) size += parent->size() * (anchorMax - anchorMin);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (p == nullptr) return Vector2(0.0f);
    return AnchorReferenceWithin(p->rect());
}

Vector2 RectTransform::AnchorReferenceWithin(const Rect& parent) const {
    // The pivot picks a point between the two anchors: anchors 0.2 and 0.6 with pivot 0.5 give
    // 0.4. In a parent spanning -200 to 200 that lands at -200 + 400 * 0.4 = -40.
    const Vector2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return parent.min() + parent.size() * anchor;
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition + sizeDelta * (Vector2(1.0f) - pivot); }

// Moves the lower-left corner and leaves offsetMax as it was: the size shrinks by the change while
// the position gains its (1 - pivot) share, and the two cancel in the opposite corner.
void RectTransform::SetOffsetMin(const Vector2& value) {
    const Vector2 change = value - offsetMin();
    sizeDelta -= change;
    anchoredPosition += change * (Vector2(1.0f) - pivot);
}

// The mirror case: growing the size by the change and shifting by its pivot share keeps offsetMin
// fixed.
void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 change = value - offsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = static_cast<int>(axis);
    // Inverts the size formula of RectWithin. In a 400 wide parent with anchors 0 to 1, asking for
    // 300 stores -100.
    sizeDelta[i] = size - ParentSize()[i] * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::StretchToParent() {
    anchorMin = Vector2(0.0f);
    anchorMax = Vector2(1.0f);
    sizeDelta = Vector2(0.0f);
    anchoredPosition = Vector2(0.0f);
}

// The exact float comparison works because both synced values are plain copies taken at the last
// sync. A changed anchoredPosition makes this false, which is how it wins when both were written.
bool RectTransform::LocalMovedSinceSync() const {
    return XY(localPosition) != syncedLocal_ && anchoredPosition == syncedAnchored_;
}

Vector3 RectTransform::ResolvedLocalPosition() const {
    if (drivingCanvas_ != nullptr && drivingCanvas_->DrivesRoot()) {
        const Vector2 screen = Canvas::ScreenSize();
        return {screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    }
    // A pending direct write is returned untouched, so the matrices already show it before the
    // next sync turns it into an anchoredPosition.
    if (parentRect() == nullptr || LocalMovedSinceSync()) return localPosition;
    const Vector2 p = AnchorReference() + anchoredPosition;
    return {p.x, p.y, localPosition.z};
}

Matrix4x4 RectTransform::LocalMatrix() const {
    if (drivingCanvas_ != nullptr && drivingCanvas_->DrivesRoot()) {
        const float k = drivingCanvas_->scaleFactor();
        return glm::scale(glm::translate(Matrix4x4(1.0f), ResolvedLocalPosition()), Vector3(k, k, k));
    }
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), ResolvedLocalPosition());
    m *= glm::mat4_cast(localRotation);
    // Scale applies first, then rotation, then translation, so both turn around the pivot, which
    // is the origin of the widget's own space.
    return glm::scale(m, localScale);
}

Matrix4x4 RectTransform::ParentToWorldMatrix() const {
    // A screen canvas's root ignores whatever it hangs under: it always covers the window.
    if (drivingCanvas_ != nullptr && drivingCanvas_->DrivesRoot()) return Matrix4x4(1.0f);
    // Goes through the parent's anchor-based matrix, not localToWorldMatrix, whose localPosition
    // may still be waiting for a sync.
    if (const RectTransform* p = parentRect()) return p->RectToWorldMatrix();
    if (const Transform* p = parent()) return p->localToWorldMatrix();
    return Matrix4x4(1.0f);
}

Matrix4x4 RectTransform::RectToWorldMatrix() const { return ParentToWorldMatrix() * LocalMatrix(); }

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect r = rect();
    const Matrix4x4 m = RectToWorldMatrix();
    return {Apply(m, r.xMin(), r.yMin()), Apply(m, r.xMin(), r.yMax()), Apply(m, r.xMax(), r.yMax()),
            Apply(m, r.xMax(), r.yMin())};
}

Rect RectTransform::ScreenRect() const {
    const auto corners = WorldCorners();
    Vector2 lo = XY(corners[0]);
    Vector2 hi = lo;
    // All four corners are needed, since rotation or a negative scale can make any of them the
    // extreme one.
    for (const Vector3& c : corners) {
        lo = glm::min(lo, XY(c));
        hi = glm::max(hi, XY(c));
    }
    return Rect::MinMax(lo, hi);
}

Vector3 RectTransform::PivotWorldPosition() const { return Apply(RectToWorldMatrix(), 0.0f, 0.0f); }

bool RectTransform::ScreenPointToLocal(const Vector2& screenPoint, Vector2& local) const {
    // Screens look straight down the z axis, so the widget's plane is read through x/y only.
    const Matrix4x4 m = RectToWorldMatrix();
    // The matrix columns give the pivot's screen position and the screen steps for one unit along
    // local x and y. The code solves origin + x * u + y * v = screenPoint by Cramer's rule. With
    // origin (100, 50) and scale 2, the point (120, 60) gives d = (20, 10), det = 4 and local =
    // (10, 5).
    const Vector2 origin(m[3][0], m[3][1]);
    const Vector2 u(m[0][0], m[0][1]);
    const Vector2 v(m[1][0], m[1][1]);
    const float det = u.x * v.y - v.x * u.y;
    // The determinant is also near zero for a widget turned edge-on to the screen. `local` is left
    // unwritten in this case, so callers must check the result first.
    if (std::abs(det) < 1e-12f) return false;
    const Vector2 d = screenPoint - origin;
    local = {(d.x * v.y - v.x * d.y) / det, (u.x * d.y - d.x * u.y) / det};
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
    Vector2 local;
    return ScreenPointToLocal(screenPoint, local) && rect().Contains(local);
}

void RectTransform::SyncLocalPosition() {
    if (drivingCanvas_ != nullptr && drivingCanvas_->DrivesRoot()) {
        SyncLocalPositionWithin(nullptr);
        return;
    }
    const RectTransform* p = parentRect();
    if (p == nullptr) return;
    const Rect parent = p->rect();
    SyncLocalPositionWithin(&parent);
}

void RectTransform::SyncLocalPositionWithin(const Rect* parent) {
    if (drivingCanvas_ != nullptr && drivingCanvas_->DrivesRoot()) {
        const float k = drivingCanvas_->scaleFactor();
        // Position, rotation, scale and pivot are overwritten at each sync, so values set by hand
        // on a driven root do not last. They match what LocalMatrix and RectWithin use, which
        // keeps Transform's own queries in agreement.
        localPosition = ResolvedLocalPosition();
        localRotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
        localScale = Vector3(k, k, k);
        pivot = Vector2(0.5f);
        return;
    }
    if (parent == nullptr) return;
    if (LocalMovedSinceSync()) {
        // If the anchor reference is at x = 50 and localPosition.x was set to 80,
        // anchoredPosition.x becomes 30.
        anchoredPosition = XY(localPosition) - AnchorReferenceWithin(*parent);
    } else {
        const Vector2 p = AnchorReferenceWithin(*parent) + anchoredPosition;
        localPosition.x = p.x;
        localPosition.y = p.y;
    }
    // Record both views after either branch. Otherwise an x/y written here, say after the parent
    // was resized, would look like an outside move next time and overwrite anchoredPosition.
    syncedLocal_ = XY(localPosition);
    syncedAnchored_ = anchoredPosition;
}

GameObject& CreateUIObject(Scene& scene, std::string name, Transform* parent) {
    return scene.CreateGameObject<RectTransform>(std::move(name), parent);
}

}  // namespace hunt
