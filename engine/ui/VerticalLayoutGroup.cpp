#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/math/Scalar.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace hunt {

bool TakesPartInLayout(const RectTransform& rect) {
    if (!rect.gameObject().activeInHierarchy()) return false;
    // Plain loops over the components, not GetComponents: layout runs every frame and must not
    // allocate. A live component is never a destroyed one, so the same components count.
    for (const auto& c : rect.gameObject().components()) {
        const auto* e = ComponentCast<const LayoutElement>(c.get());
        if (e != nullptr && e->isActiveAndEnabled() && e->ignoreLayout) return false;
    }
    return true;
}

LayoutSizes GetLayoutSizes(const RectTransform& rect, int axis) {
    const GameObject& object = rect.gameObject();
    // What the content would like: a nested group, else the largest graphic.
    LayoutSizes sizes;
    if (auto* group = object.GetComponent<VerticalLayoutGroup>(); group != nullptr && group->isActiveAndEnabled()) {
        sizes = group->Sizes(axis);
    } else {
        for (const auto& c : object.components()) {
            const auto* g = ComponentCast<const Graphic>(c.get());
            if (g == nullptr || !g->isActiveAndEnabled()) continue;
            sizes.preferred = std::max(sizes.preferred, axis == 0 ? g->preferredWidth() : g->preferredHeight());
        }
    }
    if (auto* e = object.GetComponent<LayoutElement>(); e != nullptr && e->isActiveAndEnabled()) {
        const float min = axis == 0 ? e->minWidth : e->minHeight;
        const float preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (min >= 0.0f) sizes.min = min;
        if (preferred >= 0.0f) sizes.preferred = preferred;
        if (flexible >= 0.0f) sizes.flexible = flexible;
    }
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

RectTransform& VerticalLayoutGroup::rect() const {
    auto* rt = RectTransform::Of(&transform());
    HUNT_ASSERT(rt != nullptr, "a layout group needs a RectTransform: make the object with CreateUIObject");
    return *rt;
}

std::vector<RectTransform*> VerticalLayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    CollectLayoutChildren(children);
    return children;
}

void VerticalLayoutGroup::CollectLayoutChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    for (Transform* child : transform().children()) {
        auto* rt = RectTransform::Of(child);
        if (rt != nullptr && TakesPartInLayout(*rt)) out.push_back(rt);
    }
}

LayoutSizes VerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    const bool controls = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes sizes;
    if (controls) {
        sizes = GetLayoutSizes(child, axis);
    } else {
        const float own = child.rect().size()[axis];
        sizes = {own, own, 0.0f};
    }
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes VerticalLayoutGroup::Sizes(int axis) const {
    std::vector<RectTransform*>& children = sizesChildren_;
    CollectLayoutChildren(children);
    LayoutSizes total;
    if (axis == 1) {
        for (const RectTransform* child : children) {
            const LayoutSizes s = ChildSizes(*child, 1);
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        }
        const float gaps = children.empty() ? 0.0f : spacing * static_cast<float>(children.size() - 1);
        total.min += padding.top + padding.bottom + gaps;
        total.preferred += padding.top + padding.bottom + gaps;
    } else {
        for (const RectTransform* child : children) {
            const LayoutSizes s = ChildSizes(*child, 0);
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
        total.min += padding.left + padding.right;
        total.preferred += padding.left + padding.right;
    }
    return total;
}

void VerticalLayoutGroup::Rebuild() {
    std::vector<RectTransform*>& children = rebuildChildren_;
    CollectLayoutChildren(children);
    if (children.empty()) return;
    // Placed children hang from the group's top-left corner; set that first so a child's own
    // size (when the group does not control it) is read the way it will be used.
    for (RectTransform* child : children) {
        child->anchorMin = Vector2(0.0f, 1.0f);
        child->anchorMax = Vector2(0.0f, 1.0f);
    }
    // Nothing below writes the group's own fields, so `area` stays its rect throughout and the
    // children's rects are read from it instead of up the whole chain each time.
    const Rect area = rect().rect();
    const Vector2 align = AlignmentFactors(childAlignment);

    // Across first: a label's height depends on the width it wraps in.
    const float innerWidth = area.width - padding.left - padding.right;
    std::vector<float>& xs = xs_;
    xs.clear();
    for (RectTransform* child : children) {
        if (childControlWidth) {
            const LayoutSizes h = ChildSizes(*child, 0);
            const float widest = h.flexible > 0.0f ? std::max(innerWidth, h.min) : h.preferred;
            child->sizeDelta.x = Clamp(innerWidth, h.min, widest);
        }
        xs.push_back(padding.left + (innerWidth - child->RectUnder(area).width) * align.x);
    }

    // Then down the column.
    const LayoutSizes total = Sizes(1);
    float flexibleShare = 0.0f;   // extra height per unit of flexible weight
    float minToPreferred = 1.0f;  // how far each child gets from its min towards its preferred
    if (area.height >= total.preferred) {
        if (total.flexible > 0.0f) flexibleShare = (area.height - total.preferred) / total.flexible;
    } else if (area.height > total.min && total.preferred > total.min) {
        minToPreferred = (area.height - total.min) / (total.preferred - total.min);
    } else {
        minToPreferred = 0.0f;
    }
    std::vector<float>& slots = slots_;
    slots.clear();
    float used = padding.top + padding.bottom + spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        const LayoutSizes v = ChildSizes(*child, 1);
        slots.push_back(LerpUnclamped(v.min, v.preferred, minToPreferred) + v.flexible * flexibleShare);
        used += slots.back();
    }

    float y = padding.top + std::max(0.0f, area.height - used) * align.y;
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        float yInSlot = 0.0f;
        if (childControlHeight) {
            child->sizeDelta.y = slots[i];
        } else {
            yInSlot = (slots[i] - child->RectUnder(area).height) * align.y;
        }
        const Vector2 size = child->RectUnder(area).size();
        child->anchoredPosition = {xs[i] + size.x * child->pivot.x, -(y + yInSlot + size.y * (1.0f - child->pivot.y))};
        y += slots[i] + spacing;
    }
}

}  // namespace hunt
