// A soft dark disc on the ground under a character: the only shadow in Hunt, and enough to show
// where something stands and how high it jumps.
//
// Lifecycle: put it on the character's root. The renderer draws it at ground height (0) under the
// object's position each frame; it shrinks and fades as the object rises.
#pragma once

#include "engine/core/Component.h"

namespace hunt {

class ShadowBlob : public Component {
public:
    /// Metres at ground contact.
    float radius = 0.5f;
    /// 0..1 darkness at ground contact.
    float opacity = 0.35f;
    /// Height in metres at which the blob has faded to half.
    float fadeHeight = 3.0f;

    void OnEnable() override;
    void OnDisable() override;

    /// Radius and opacity for an object `height` metres above the ground.
    float RadiusAt(float height) const;
    float OpacityAt(float height) const;

    const char* TypeName() const override { return "ShadowBlob"; }
};

}  // namespace hunt
