// Base of every volume the physics world knows: sphere, capsule, box and cylinder colliders, and
// the character mover. A collider is either solid (the mover slides along it) or a trigger (it
// reports OnTriggerEnter / OnTriggerExit to the components of both objects when something
// overlaps it). Game code tells colliders apart by their object's tag and layer.
//
// Lifecycle: takes part while enabled and active in the hierarchy. OnEnable joins the scene's
// PhysicsWorld; OnDisable (also on deactivation and destruction) leaves it and ends every overlap
// it had at once, reporting the exits. Its volume is read from the transform at every physics step,
// except for a static collider (SetStatic) once the world has seen it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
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
    /// WorldShape() and its bounds as of now, worked out again only when something they are made
    /// of has changed since the last call: the local position, rotation and scale of the object
    /// and of every parent, the parents themselves, `center` and the collider's own fields. Most
    /// colliders never move, and each comparison is far cheaper than walking up the hierarchy.
    const ColliderShape& CurrentShape() const {
        Refresh();
        return cache_.shape;
    }
    const Bounds& CurrentBounds() const {
        Refresh();
        return cache_.bounds;
    }
    /// Brings CurrentShape() up to date; true when the shape or its bounds came out different.
    bool Refresh() const { return Refresh(Transform::NewPass()); }
    /// The same within a pass of Transform::PlacementStamp (the world refreshing many at once).
    bool Refresh(std::uint64_t pass) const;

    /// Scenery that never changes while it is in the world (trees, rocks, walls, houses). From
    /// its first physics step in the world on, the collider promises that neither its object nor
    /// any parent moves, turns or scales, and that its fields, `center`, `isTrigger` and its
    /// object's layer stay as they are; the world then stops looking at it, so hundreds of them
    /// cost nothing per step. Set it while building; before moving such an object, turn it off
    /// (or take the collider out of the world: it is looked at again when it comes back). A broken
    /// promise leaves the volume where it was: PhysicsWorld::staticChecksPerStep catches it.
    void SetStatic(bool isStatic);
    bool isStatic() const { return static_; }

    Bounds bounds() const { return CurrentBounds(); }
    /// The point of the volume nearest to `point` (the point itself when inside).
    Vector3 ClosestPoint(Vector3 point) const { return CurrentShape().ClosestPoint(point); }

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Collider"; }

protected:
    static constexpr int kMaxShapeFields = 6;
    /// Writes the collider's own fields that WorldShape() reads, besides `center`, and returns how
    /// many (at most kMaxShapeFields). A collider type that does not tell (-1) has its shape worked
    /// out on every call.
    virtual int ShapeFields(float* out) const {
        (void)out;
        return -1;
    }

    /// World centre of the volume: the object's origin plus `center` turned and scaled with it.
    Vector3 WorldCenter() const;
    /// Largest absolute world scale component among the given axes (radius scale of round shapes).
    float ScaleOf(bool x, bool y, bool z) const;

private:
    friend class PhysicsWorld;
    friend class CharacterMover;

    bool InputsUnchanged(const float* fields, int fieldCount, std::uint64_t placement) const;

    struct ShapeCache {
        bool valid = false;
        std::int8_t fieldCount = 0;
        std::uint64_t placement = 0;  // the transform's PlacementStamp it was worked out at
        float fields[kMaxShapeFields] = {};
        Vector3 center{0.0f};
        ColliderShape shape;
        Bounds bounds;
        std::uint64_t serial = 0;  // counts the changes of shape or bounds
    };
    mutable ShapeCache cache_;
    mutable int worldIndex_ = -1;  // place in the physics world's list, kept by the world
    bool static_ = false;
    // Static and checked once in the world: Refresh trusts the cache. Set and cleared by the world.
    bool frozen_ = false;
};

}  // namespace hunt
