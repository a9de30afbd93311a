/*
 * Answers three questions about a widget by walking from its object up to the top of the hierarchy
 * and folding in the enabled groups met on the way. Alpha multiplies along the walk, while each
 * switch is settled by the first group that says no. With no enabled group the answers are 1 and
 * true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Scalar.h"

namespace hunt {

namespace {
/// Visits the enabled groups from `widget`'s object upwards until one ignores its parents;
/// `visit` returns false to stop early.
template <class Visit>
void ForEachGroup(const Component& widget, Visit&& visit) {
    for (const GameObject* o = &widget.gameObject(); o != nullptr; o = o->ParentObject()) {
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            // The group is visited before its `ignoreParentGroups` is read, so a group that cuts
            // off its parents still counts itself.
            if (!visit(*group) || group->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Component& widget) {
    float alpha = 1.0f;
    ForEachGroup(widget, [&](const CanvasGroup& g) {
        alpha *= Clamp01(g.alpha);
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Component& widget) {
    bool allowed = true;
    ForEachGroup(widget, [&](const CanvasGroup& g) {
        // Plain assignment is enough, because the walk goes on only while the value is true.
        allowed = g.interactable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Component& widget) {
    bool allowed = true;
    ForEachGroup(widget, [&](const CanvasGroup& g) {
        allowed = g.blocksRaycasts;
        return allowed;
    });
    return allowed;
}

}  // namespace hunt
