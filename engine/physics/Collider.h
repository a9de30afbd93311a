// Base of every volume the physics world knows: sphere, capsule, box and cylinder colliders, and
// the character mover. A collider is either solid (the mover slides along it) or a trigger (it
// reports OnTriggerEnter / OnTriggerExit to the components of both objects when something
// overlaps it). Game code tells colliders apart by their object's tag and layer.
//
// Lifecycle: takes part while enabled and active in the hierarchy. OnEnable joins the scene's
// PhysicsWorld; OnDisable (also on deactivation and destruction) leaves it and ends every overlap
// it had at once, reporting the exits. Its volume is read from the transform at every physics step.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"

namespace hunt {

class PhysicsWorld;

class Collider : public Component {
public:
    /// Trigger: reports overlaps, blocks nothing. Solid: blocks the character mover, reports
    /// overlaps only with triggers.
    bool isTrigger = false;
    /// Offset of the volume's centre from the object's origin, in the object's local space (metres).
    Vector3 center{0.0f};

    /// The volume in world space as of now (transform and fields read on each call).
    virtual ColliderShape WorldShape() const = 0;
    Bounds bounds() const { return WorldShape().WorldBounds(); }
    /// The point of the volume nearest to `point` (the point itself when inside).
    Vector3 ClosestPoint(Vector3 point) const { return WorldShape().ClosestPoint(point); }

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Collider"; }

protected:
    /// World centre of the volume: the object's origin plus `center` turned and scaled with it.
    Vector3 WorldCenter() const;
    /// Largest absolute world scale component among the given axes (radius scale of round shapes).
    float ScaleOf(bool x, bool y, bool z) const;
};

}  // namespace hunt
