// The marker under the nearest enemy: glides after its target and fades in while it has one.
//
// Lifecycle: a component on its own marker object. When it wakes it leaves its parent, so it moves
// freely in the world; while enabled its body pulses. The hero controller sets the target every
// frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace hunt {

class CanvasGroup;

class AttackTarget : public Component {
public:
    /// Opacity of the marker (may be missing).
    Ref<hunt::CanvasGroup> canvasGroup;
    /// The pulsing body (may be missing).
    Ref<Transform> bodyTransform;
    /// Per second: how fast the marker catches up with its target.
    float smoothMoveSpeed = 25.0f;
    /// What the marker follows; none fades it out.
    Ref<Transform> attackTargetTransform;

    void SetTarget(Transform* target) { attackTargetTransform = target; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "AttackTarget"; }

private:
    Tween pulse_;
};

}  // namespace hunt
