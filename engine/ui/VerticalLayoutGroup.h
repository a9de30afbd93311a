// Lays out its active children top to bottom inside its rect: padding around, `spacing` between,
// each child as tall as it prefers (or stretched, see below) and placed across by childAlignment.
//
// With `childControlHeight` the group sets each child's height from its layout sizes: between min
// and preferred when space is short, preferred plus a share of the spare space by flexible weight
// when there is room (`childForceExpandHeight` counts every child as at least 1 flexible).
// Without it the children keep their own heights and only move. Width works the same with
// childControlWidth / childForceExpandWidth: a flexible child fills the inner width, else it is
// its preferred width. When nothing is flexible the spare space goes above, below or around the
// column as childAlignment says. Children get top-left anchors, as placed children always do.
// Children with LayoutElement.ignoreLayout, and inactive ones, are left alone.
//
// Lifecycle: runs at each canvas update (Canvas::UpdateCanvases), parents before children; call
// Rebuild() to place the children at once.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace hunt {

class RectTransform;

/// Insets in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class VerticalLayoutGroup : public Component, public ICanvasElement {
public:
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void Rebuild() override;
    /// The children it places, in order.
    std::vector<RectTransform*> LayoutChildren() const;
    /// The group's own sizes along an axis, padding included (for a group inside a group).
    LayoutSizes Sizes(int axis) const;

    const char* TypeName() const override { return "VerticalLayoutGroup"; }

private:
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    RectTransform& rect() const;
    void CollectLayoutChildren(std::vector<RectTransform*>& out) const;

    // Kept between rebuilds so that a frame's layout allocates nothing. Rebuild and Sizes (which
    // Rebuild calls) each have their own list of children.
    std::vector<RectTransform*> rebuildChildren_;
    mutable std::vector<RectTransform*> sizesChildren_;
    std::vector<float> xs_;
    std::vector<float> slots_;
};

}  // namespace hunt
