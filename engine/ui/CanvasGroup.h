// Opacity and input switches for a whole branch of widgets (a panel fading in, a hint fading out).
//
// Groups multiply down the tree: a widget's effective alpha is the product of the alphas of every
// enabled group on its object and above it, up to and including the first one that ignores its
// parents. `interactable` off makes every button and slider below non-interactable;
// `blocksRaycasts` off lets pointers pass through the branch as if it were not there. Alpha does
// not change hit testing: a faded-out branch still takes presses unless blocksRaycasts is off.
//
// Lifecycle: an ordinary component; a disabled group has no effect.
#pragma once

#include "engine/core/Component.h"

namespace hunt {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;  ///< 0..1 (values outside are clamped when applied)
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Product of the group alphas at and above `widget`'s object.
    static float EffectiveAlpha(const Component& widget);
    /// No group at or above it turns interaction off.
    static bool AllowsInteraction(const Component& widget);
    /// No group at or above it lets pointers through.
    static bool AllowsRaycasts(const Component& widget);

    const char* TypeName() const override { return "CanvasGroup"; }
};

}  // namespace hunt
