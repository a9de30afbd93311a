// Sizes a widget asks of the layout group that places it: minimum, preferred and flexible width
// and height (canvas units; a negative value means "no opinion", so the content's own size or 0
// is used), or `ignoreLayout` to be left where it is. The upgrade window animates a page button's
// preferred height and the list follows at the next canvas update.
//
// Lifecycle: an ordinary component; a disabled one asks for nothing.
#pragma once

#include "engine/core/Component.h"

namespace hunt {

class RectTransform;

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;  ///< share of the space left over, relative to siblings
    float flexibleHeight = -1.0f;

    const char* TypeName() const override { return "LayoutElement"; }
};

/// What a layout group reads of a child along one axis (0 horizontal, 1 vertical).
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;  ///< never below min
    float flexible = 0.0f;
};

/// The sizes of `rect`'s object: its LayoutElement's values where set, else what its graphic or
/// layout group would like, else 0.
LayoutSizes GetLayoutSizes(const RectTransform& rect, int axis);
/// Active, and not marked ignoreLayout.
bool TakesPartInLayout(const RectTransform& rect);

}  // namespace hunt
