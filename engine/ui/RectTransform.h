// The transform of an interface widget: a rectangle placed inside its parent's rectangle by
// anchors, an anchored position, a size delta and a pivot (the model every UI toolkit of game
// engines uses, so authored layouts read the same here).
//
//   anchorMin/anchorMax  fractions 0..1 of the parent rect; equal anchors pin a point, different
//                        ones stretch the widget with the parent
//   anchoredPosition     offset of the pivot from the anchor reference point, canvas units
//   sizeDelta            size minus the anchored span of the parent (the size itself when the
//                        anchors are equal), canvas units
//   pivot                the point of the rect (fractions 0..1) that sits at the anchored
//                        position and that rotation and scale turn around
//
// Canvas units: a screen canvas is scaled from its reference resolution (1080 x 1920) to the
// window, so one unit is one pixel of the reference screen; a world canvas's units are its own
// local units, turned into world units by its transform's scale.
//
// anchoredPosition and the inherited localPosition are two views of one value: x/y of
// localPosition follow from the anchors (and are rewritten at each canvas update, see Canvas.h),
// and writing localPosition (or a world position, or re-parenting with worldPositionStays) moves
// anchoredPosition to match at the next update; when both were written, anchoredPosition wins, and
// a re-parent that leaves localPosition as it was keeps anchoredPosition. z of localPosition stays
// yours. The widget's own queries (rect, RectToWorldMatrix, ScreenRect...) always see the anchors;
// Transform's world queries (position(), TransformPoint...) see them once a canvas update (or
// SyncLocalPosition) has run. Without a RectTransform parent (a canvas root, or a widget under a
// plain transform) anchors do not apply and localPosition places the widget; a screen canvas's own
// root is placed by the canvas.
//
// Lifecycle: made with the object (`scene.CreateGameObject<RectTransform>(name, parent)` or
// CreateUIObject below) and lives as long as it.
#pragma once

#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/ui/Rect.h"

namespace hunt {

class Canvas;
class Scene;

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Transform {
public:
    using IsRectTransform = void;  // tagged by AddComponent (ComponentKind)

    /// `t` as a RectTransform, or null when it is a plain Transform (or null).
    static RectTransform* Of(Transform* t) {
        return t != nullptr && (t->kinds() & kComponentIsRectTransform) != 0 ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* Of(const Transform* t) {
        return t != nullptr && (t->kinds() & kComponentIsRectTransform) != 0 ? static_cast<const RectTransform*>(t)
                                                                             : nullptr;
    }

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};

    /// The rectangle in the widget's own space: its lower-left corner relative to the pivot, and
    /// its size (canvas units).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    /// The parent's rect when the parent is a RectTransform, else null.
    RectTransform* parentRect() const;
    /// Where the pivot sits for anchoredPosition (0, 0), in the parent's local space.
    Vector2 AnchorReference() const;

    /// Distance of the lower-left corner from the lower-left anchor, and of the upper-right corner
    /// from the upper-right anchor (the stretch insets of a stretched widget).
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& value);
    void SetOffsetMax(const Vector2& value);
    /// Makes the rect `size` long along `axis` with the current anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    /// Fills the parent: anchors 0..1, no offsets.
    void StretchToParent();

    /// Local x/y as the anchors put them right now (the value the next canvas update writes).
    Vector3 ResolvedLocalPosition() const;
    /// Widget space to world space with the anchors applied through the whole chain, so it is
    /// right even before the next canvas update. World space of a screen canvas is screen pixels.
    Matrix4x4 RectToWorldMatrix() const;
    /// Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> WorldCorners() const;
    /// Bounding box of the world corners in x/y; screen pixels for widgets of a screen canvas.
    Rect ScreenRect() const;
    /// The pivot's world position.
    Vector3 PivotWorldPosition() const;
    /// Point in the widget's own space (relative to the pivot) under a screen point; false when
    /// the widget is collapsed (zero scale) and no point maps.
    bool ScreenPointToLocal(const Vector2& screenPoint, Vector2& local) const;
    /// Whether a screen point falls on the widget's rect (rotation and scale respected).
    bool ContainsScreenPoint(const Vector2& screenPoint) const;

    /// Writes localPosition x/y from the anchors, or anchoredPosition from a localPosition that
    /// was written directly since the last time. Canvases call this for every widget at each
    /// update; call it yourself to read Transform::position() of a widget you just moved.
    void SyncLocalPosition();

    const char* TypeName() const override { return "RectTransform"; }

private:
    friend class Canvas;
    friend class VerticalLayoutGroup;

    bool LocalMovedSinceSync() const;
    Vector2 ParentSize() const;
    // The same as rect(), AnchorReference() and SyncLocalPosition() with the parent's rect already
    // known (null: the parent is not a RectTransform), so a canvas update that walks down the tree
    // works each rect out once instead of once per descendant.
    Rect RectWithin(const Rect* parent) const;
    Vector2 AnchorReferenceWithin(const Rect& parent) const;
    void SyncLocalPositionWithin(const Rect* parent);
    // rect() when the parent's rect is known to be `parent` (a layout group placing its children).
    Rect RectUnder(const Rect& parent) const { return drivingCanvas_ != nullptr ? rect() : RectWithin(&parent); }
    Matrix4x4 LocalMatrix() const;
    Matrix4x4 ParentToWorldMatrix() const;

    const Canvas* drivingCanvas_ = nullptr;  // a screen canvas that places this root
    Vector2 syncedLocal_{0.0f, 0.0f};
    Vector2 syncedAnchored_{0.0f, 0.0f};
};

/// A new widget object (with a RectTransform) under `parent` (null = root).
GameObject& CreateUIObject(Scene& scene, std::string name, Transform* parent = nullptr);

}  // namespace hunt
