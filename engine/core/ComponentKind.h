// What the scene needs to know of a component's type in every frame, worked out once by
// GameObject::AddComponent from the type itself, so no frame has to ask with dynamic_cast.
#pragma once

#include <cstdint>

namespace hunt {

enum ComponentKind : std::uint8_t {
    kComponentIsTransform = 1,
    kComponentHasUpdate = 2,      ///< the type (or a base below Component) declares Update
    kComponentHasLateUpdate = 4,  ///< ... LateUpdate
    // Types the interface walks every frame. They mark themselves with a member type of this name,
    // so the scene's core needs none of their headers.
    kComponentIsRectTransform = 8,   ///< has `IsRectTransform` (engine/ui RectTransform)
    kComponentIsCanvasElement = 16,  ///< has `IsCanvasElement` (engine/ui ICanvasElement)
};

}  // namespace hunt
