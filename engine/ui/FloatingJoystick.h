// The stick that appears where the finger lands: hidden at rest, its background jumps under a
// press on free screen inside the stick's zone, the handle follows the drag, and the stick hides
// again when the finger lifts. Keys and pads drive it without showing it.
//
// Lifecycle: as Joystick. Create() builds the usual tree on a canvas: the zone over the lower part
// of the screen, a background (radius 160 canvas units) and a handle, all pictures that never take
// pointers.
#pragma once

#include "engine/ui/Joystick.h"

namespace hunt {

class Scene;
class Transform;

class FloatingJoystick : public Joystick {
public:
    static constexpr float kBackgroundSize = 320.0f;  ///< canvas units
    static constexpr float kHandleSize = 140.0f;

    /// A stick under `canvas` whose zone covers the screen from the bottom up to `zoneTop`
    /// (a fraction of the canvas height).
    static FloatingJoystick& Create(Scene& scene, Transform& canvas, float zoneTop = 0.5f);

    const char* TypeName() const override { return "FloatingJoystick"; }

protected:
    void Awake() override;
    void OnStickShown(const PointerEventData* press) override;
    void OnStickHidden() override;
};

}  // namespace hunt
