// Moves a character (the hero) by a displacement, sliding along solid colliders and standing on
// the ground at height 0. It is itself an upright capsule collider, so triggers sense it.
//
// Lifecycle: a component on the character's object. While disabled it does nothing (Move is
// ignored and it leaves the physics world), and game code may set the transform directly; it
// keeps no position of its own, so a transform set by hand is where the next Move starts.
//
// Solids are treated by their footprint on the ground (the game's walls, trees and houses stand
// upright): spheres and cylinders as discs, capsules as their shadow, boxes as their turned
// rectangle. A solid blocks when its height range overlaps the capsule's.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace hunt {

class CharacterMover : public Collider {
public:
    enum CollisionFlags : unsigned { None = 0, Sides = 1, Below = 4 };

    float radius = 0.5f;      ///< metres
    float height = 2.0f;      ///< metres, feet to head; the capsule's bottom rests on the ground
    float skinWidth = 0.01f;  ///< metres kept between the capsule and solids
    // `center` (inherited) is the capsule's middle relative to the object's origin in world axes:
    // the character stands upright whichever way it faces, and its size is not scaled.

    CharacterMover() { center = Vector3(0.0f, 1.0f, 0.0f); }

    /// Moves by `displacement` (metres, world space) and returns what it touched. Long moves are
    /// cut into steps shorter than the radius, so it cannot pass through a wall in one frame.
    unsigned Move(Vector3 displacement);

    /// Touching the ground after the last Move.
    bool isGrounded() const { return grounded_; }
    /// Displacement actually made by this frame's moves divided by the frame time (m/s).
    Vector3 velocity() const;
    unsigned collisionFlags() const { return lastFlags_; }

    ColliderShape WorldShape() const override;
    const char* TypeName() const override { return "CharacterMover"; }

protected:
    int ShapeFields(float* out) const override {
        out[0] = radius;
        out[1] = height;
        return 2;
    }

private:
    /// The solids that can touch the capsule while its centre (x, z) stays inside [min, max].
    struct Near {
        Vector2 min{0.0f};
        Vector2 max{0.0f};
        std::vector<const Collider*> solids;  // in the world's order
        bool partial = false;                 // some of them were dropped part way through a round
        bool Holds(Vector2 p) const;
    };
    /// How far past the straight path the centre may be pushed before the solids are gathered again.
    static constexpr float kZoneMargin = 0.25f;

    /// Gathers the solids near the way from `from` to `to` (centre positions on the ground).
    void Gather(PhysicsWorld& world, Vector2 from, Vector2 to) const;
    /// Pushes the capsule whose base is at `pos` out of every solid, in the world's order; returns
    /// true if any touched. `goal` is where the move ends (gathering again covers the rest of it).
    bool ResolveSolids(PhysicsWorld& world, Vector3& pos, Vector2 goal) const;

    mutable Near near_;
    bool grounded_ = false;
    unsigned lastFlags_ = None;
    Vector3 frameDisplacement_{0.0f};
    std::int64_t frame_ = -1;
};

}  // namespace hunt
