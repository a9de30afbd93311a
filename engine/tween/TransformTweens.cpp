/*
 * Builds the tweens that move, rotate, scale, hop, shake and punch a Transform. The DO functions
 * choose a property, axis, goal or port and pass it to a small helper, which creates a driver in
 * the TweenManager of the transform's scene and binds the tween to the transform. A driver learns
 * its two ends in Start, or in MakeFrom when the tween runs from a given value to the current one,
 * and Apply then writes the value for an eased progress. One of the two must have succeeded before
 * Apply means anything.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/math/Rotation.h"
#include "engine/tween/EffectDrivers.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenValue.h"

namespace hunt {

namespace {

// The drivers below keep a plain Transform pointer: every shortcut links its tween to the
// transform, and the manager never calls a driver whose linked object is gone.

enum class VectorProperty : std::uint8_t { Position, LocalPosition, LocalScale };

// Position goes through the transform's accessors here and in Write, while the local properties
// are plain fields.
Vector3 Read(const Transform& t, VectorProperty property) {
    switch (property) {
        case VectorProperty::Position:
            return t.position();
        case VectorProperty::LocalPosition:
            return t.localPosition;
        case VectorProperty::LocalScale:
            return t.localScale;
    }
    return kVector3Zero;
}

void Write(Transform& t, VectorProperty property, const Vector3& value) {
    switch (property) {
        case VectorProperty::Position:
            t.SetPosition(value);
            break;
        case VectorProperty::LocalPosition:
            t.localPosition = value;
            break;
        case VectorProperty::LocalScale:
            t.localScale = value;
            break;
    }
}

/// A Vector3 property of a transform, for the effect drivers.
struct TransformPort {
    Transform* transform;
    VectorProperty property;
    Vector3 Get() const { return Read(*transform, property); }
    void Set(const Vector3& value) const { Write(*transform, property, value); }
};

/// Rotation offsets in Euler degrees on top of the local rotation the effect started from.
struct RotationOffsetPort {
    Transform* transform;
    Quaternion base{1.0f, 0.0f, 0.0f, 0.0f};
    // Every offset is worked out from this saved rotation and not from the current one, so the
    // steps of an effect do not add up.
    void Capture() { base = transform->localRotation; }
    void SetOffset(const Vector3& degrees) {
        // A zero offset writes the saved rotation back untouched, so the effect ends without
        // rounding error. Multiplying on the right turns about the object's own axes, and
        // normalizing keeps the result a unit quaternion.
        transform->localRotation = (degrees == kVector3Zero) ? base : Normalized(base * Euler(degrees));
    }
};

/// Moves and scales: all three axes, or one (`axis` 0..2) leaving the others to whoever else moves them.
class VectorDriver final : public TweenDriver {
public:
    // The end may be an absolute value or an offset; Start or MakeFrom settles which. With a
    // single axis, the other components of the end are never written.
    VectorDriver(Transform& t, VectorProperty property, int axis, const Vector3& end)
        : transform_(&t), property_(property), axis_(axis), end_(end) {}

    void Start(bool relative) override {
        // MakeFrom has already fixed both ends. Going on would spoil them: with x at 10 and a
        // relative from of 3, start is 13 and end 10, and a second relative pass would move the
        // end to 23.
        if (fromApplied_) return;
        start_ = Read(*transform_, property_);
        // Here end_ changes from an offset into an absolute value, so this step must run once
        // only.
        if (relative) end_ = start_ + end_;
        change_ = end_ - start_;
    }

    void Apply(float eased, int increments) override {
        // Weighting both ends gives exactly end_ at eased = 1, which start_ + change_ * eased
        // would not promise in floating point.
        Vector3 value = start_ * (1.0f - eased) + end_ * eased;
        // Adds the finished loops of an incremental tween: from 0 to 10 with increments = 2 and
        // eased = 0.5 the value is 5 + 20 = 25.
        if (increments != 0) value += change_ * static_cast<float>(increments);
        Put(value);
    }

    // Swaps the roles of the ends: the current value becomes the goal and the given one, or
    // current plus given when relative, becomes the start. It is written at once, so the transform
    // does not show its old value until the first Apply.
    bool MakeFrom(bool relative) override {
        const Vector3 current = Read(*transform_, property_);
        start_ = relative ? current + end_ : end_;
        end_ = current;
        change_ = end_ - start_;
        fromApplied_ = true;
        Put(start_);
        return true;
    }

private:
    void Put(Vector3 value) const {
        // Reads the property afresh on every write and replaces one component. That lets an X
        // tween and a Y tween run on the same property without undoing each other.
        if (axis_ >= 0) {
            Vector3 current = Read(*transform_, property_);
            current[axis_] = value[axis_];
            value = current;
        }
        Write(*transform_, property_, value);
    }

    Transform* transform_;
    VectorProperty property_;
    int axis_;  // -1 = all
    Vector3 start_{0.0f};
    Vector3 end_;
    Vector3 change_{0.0f};
    bool fromApplied_ = false;
};

// Rotates towards a quaternion, Euler angles or a point to look at, and keeps different state for
// each way. FastBeyond360 blends eulerStart_ and eulerEnd_, the two axis-add modes use start_ and
// vector_, and everything else blends start_ to end_ with change_ for added loops. Start, Apply
// and MakeFrom must agree on this choice.
class RotationDriver final : public TweenDriver {
public:
    enum class Goal : std::uint8_t { Rotation, Euler, LookAt };

    RotationDriver(Transform& t, bool world, Goal goal, RotateMode mode, const Quaternion& rotation,
                   const Vector3& vector, const Vector3& up = kVector3Up)
        : transform_(&t), world_(world), goal_(goal), mode_(mode), given_(rotation), vector_(vector), up_(up) {}

    void Start(bool relative) override {
        if (fromApplied_) return;
        start_ = Current();
        // Angles are kept as numbers because a quaternion cannot tell 0 from 360 degrees; a goal
        // of 720 would otherwise be no turn at all.
        if (goal_ == Goal::Euler && mode_ == RotateMode::FastBeyond360) {
            eulerStart_ = CurrentEuler();
            eulerEnd_ = relative ? eulerStart_ + vector_ : vector_;
            return;
        }
        if (goal_ == Goal::LookAt) {
            // The direction is taken once, from where the transform stands at the start, so moving
            // it during the tween does not change the goal. The relative flag has no effect on a
            // look-at.
            end_ = LookRotation(vector_ - transform_->position(), up_);
        } else {
            const Quaternion to = goal_ == Goal::Euler ? Euler(vector_) : given_;
            // A relative rotation is multiplied on the right, so it is a turn about the axes of
            // the starting rotation.
            end_ = relative ? Normalized(start_ * to) : to;
        }
        change_ = TweenValueTraits<Quaternion>::Change(start_, end_);
    }

    void Apply(float eased, int increments) override {
        // The axis-add modes treat added loops as more of the same turn: vector_ of 90 degrees
        // with eased = 0.5 and increments = 2 gives 2.5 * 90 = 225 degrees.
        const float turns = eased + static_cast<float>(increments);
        if (goal_ == Goal::Euler) {
            switch (mode_) {
                case RotateMode::FastBeyond360: {
                    // From 0 to 360 with eased = 0.5 and increments = 1 this gives 180 + 360 =
                    // 540, unwrapped.
                    const Vector3 angles = eulerStart_ * (1.0f - eased) + eulerEnd_ * eased +
                                           (eulerEnd_ - eulerStart_) * static_cast<float>(increments);
                    if (world_) {
                        transform_->SetEulerAngles(angles);
                    } else {
                        transform_->SetLocalEulerAngles(angles);
                    }
                    return;
                }
                case RotateMode::LocalAxisAdd:
                    // Multiplied on the right: the turn is about the object's own axes as they
                    // were at the start.
                    Put(Normalized(start_ * Euler(vector_ * turns)));
                    return;
                case RotateMode::WorldAxisAdd:
                    // Multiplied on the left: the turn is about the fixed axes of the space start_
                    // is measured in, which are the parent's when world_ is false.
                    Put(Normalized(Euler(vector_ * turns) * start_));
                    return;
                // Leaves the switch for the quaternion blend below, shared with the other goals.
                case RotateMode::Fast:
                    break;
            }
        }
        using Traits = TweenValueTraits<Quaternion>;
        Quaternion q = Traits::Blend(start_, end_, eased);
        if (increments != 0) q = Traits::Add(q, change_, increments);
        Put(q);
    }

    // Returns false for a look-at and for the axis-add modes, before any field or the transform is
    // touched, so the driver can still run forwards.
    bool MakeFrom(bool relative) override {
        if (goal_ == Goal::LookAt) return false;
        if (goal_ == Goal::Euler && mode_ == RotateMode::FastBeyond360) {
            eulerEnd_ = CurrentEuler();
            eulerStart_ = relative ? eulerEnd_ + vector_ : vector_;
            fromApplied_ = true;
            // Writes the from angles through the same branch that later steps use; at eased = 0
            // only eulerStart_ counts.
            Apply(0.0f, 0);
            return true;
        }
        if (goal_ == Goal::Euler && mode_ != RotateMode::Fast) return false;
        end_ = Current();
        const Quaternion from = goal_ == Goal::Euler ? Euler(vector_) : given_;
        // Relative here means relative to the current rotation, which has just become the end.
        start_ = relative ? Normalized(end_ * from) : from;
        change_ = TweenValueTraits<Quaternion>::Change(start_, end_);
        fromApplied_ = true;
        Put(start_);
        return true;
    }

private:
    // world_ picks the matching getter here and the matching setter in Put. Mixing the two spaces
    // would make the rotation jump under a rotated parent.
    Quaternion Current() const { return world_ ? transform_->rotation() : transform_->localRotation; }
    Vector3 CurrentEuler() const { return world_ ? transform_->eulerAngles() : transform_->localEulerAngles(); }
    void Put(const Quaternion& q) const {
        if (world_) {
            transform_->SetRotation(q);
        } else {
            transform_->localRotation = q;
        }
    }

    Transform* transform_;
    bool world_;
    Goal goal_;
    RotateMode mode_;
    Quaternion given_;
    Vector3 vector_;  // Euler angles, or the look-at point
    Vector3 up_;
    Quaternion start_{1.0f, 0.0f, 0.0f, 0.0f};
    Quaternion end_{1.0f, 0.0f, 0.0f, 0.0f};
    Quaternion change_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 eulerStart_{0.0f};
    Vector3 eulerEnd_{0.0f};
    // Set by MakeFrom and never cleared, so Start leaves the ends alone from then on.
    bool fromApplied_ = false;
};

// The tween lives in the manager of the transform's own scene, so the transform must belong to one
// when a shortcut is called.
TweenManager& ManagerOf(Transform& t) { return t.scene().GetSystem<TweenManager>(); }

// The link is what keeps the drivers' raw pointers valid to use, so every tween created here has
// to pass through this function.
Tween Bound(Tween tween, Transform& t) { return tween.SetTarget(&t).SetLink(t); }

// An axis of -1 drives the whole vector, and 0 to 2 a single component.
Tween Vector(Transform& t, VectorProperty property, int axis, const Vector3& end, float duration) {
    return Bound(ManagerOf(t).Create<VectorDriver>(duration, t, property, axis, end), t);
}

// The axis must be 0 to 2. The zeros left in the other components are harmless, as VectorDriver
// copies only the chosen one.
Vector3 OnAxis(int axis, float value) {
    Vector3 v(0.0f);
    v[axis] = value;
    return v;
}

// Goal::Rotation reads q, while Euler and LookAt read v; callers fill the one they do not need
// with an identity or a zero.
Tween Rotation(Transform& t, bool world, RotationDriver::Goal goal, RotateMode mode, const Quaternion& q,
               const Vector3& v, float duration, const Vector3& up = kVector3Up) {
    return Bound(ManagerOf(t).Create<RotationDriver>(duration, t, world, goal, mode, q, v, up), t);
}

// The duration goes in twice: once for the tween and once for the driver, which turns it into a
// number of swings (vibrato 10 over 0.5 seconds gives 5). The seed is drawn when the shortcut is
// called. Linear ease keeps the swings evenly spaced in time.
template <class Port>
Tween Shake(Transform& t, Port port, float duration, const Vector3& strength, int vibrato, float randomness,
            bool fadeOut) {
    return Bound(ManagerOf(t)
                     .Create<ShakeDriver<Port>>(duration, port, duration, strength, vibrato, randomness, fadeOut,
                                                Random::NextSeed())
                     .SetEase(Ease::Linear),
                 t);
}

// Linear ease, because the driver already shapes the motion with its sine and its fade; another
// ease would bend the swing times.
template <class Port>
Tween Punch(Transform& t, Port port, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Bound(
        ManagerOf(t).Create<PunchDriver<Port>>(duration, port, punch, vibrato, elasticity).SetEase(Ease::Linear), t);
}

using PositionOffset = AddOffsetPort<TransformPort>;

}  // namespace

// ---- move ---------------------------------------------------------------------------------------

Tween DOMove(Transform& t, const Vector3& to, float duration) {
    return Vector(t, VectorProperty::Position, -1, to, duration);
}
Tween DOMoveX(Transform& t, float to, float duration) {
    // The axis number and the one given to OnAxis must be the same, or the driver would head for
    // the zero in the other component. This holds for all the single-axis shortcuts.
    return Vector(t, VectorProperty::Position, 0, OnAxis(0, to), duration);
}
Tween DOMoveY(Transform& t, float to, float duration) {
    return Vector(t, VectorProperty::Position, 1, OnAxis(1, to), duration);
}
Tween DOMoveZ(Transform& t, float to, float duration) {
    return Vector(t, VectorProperty::Position, 2, OnAxis(2, to), duration);
}
Tween DOLocalMove(Transform& t, const Vector3& to, float duration) {
    return Vector(t, VectorProperty::LocalPosition, -1, to, duration);
}
Tween DOLocalMoveX(Transform& t, float to, float duration) {
    return Vector(t, VectorProperty::LocalPosition, 0, OnAxis(0, to), duration);
}
Tween DOLocalMoveY(Transform& t, float to, float duration) {
    return Vector(t, VectorProperty::LocalPosition, 1, OnAxis(1, to), duration);
}
Tween DOLocalMoveZ(Transform& t, float to, float duration) {
    return Vector(t, VectorProperty::LocalPosition, 2, OnAxis(2, to), duration);
}

// ---- rotate -------------------------------------------------------------------------------------

Tween DORotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    // The identity only fills the quaternion parameter, which an Euler goal does not read.
    return Rotation(t, true, RotationDriver::Goal::Euler, mode, kQuaternionIdentity, euler, duration);
}
Tween DOLocalRotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    return Rotation(t, false, RotationDriver::Goal::Euler, mode, kQuaternionIdentity, euler, duration);
}
Tween DORotateQuaternion(Transform& t, const Quaternion& to, float duration) {
    // The mode matters only to Euler goals, so Fast is a filler and the quaternion blend is used.
    return Rotation(t, true, RotationDriver::Goal::Rotation, RotateMode::Fast, to, kVector3Zero, duration);
}
Tween DOLocalRotateQuaternion(Transform& t, const Quaternion& to, float duration) {
    return Rotation(t, false, RotationDriver::Goal::Rotation, RotateMode::Fast, to, kVector3Zero, duration);
}
Tween DOLookAt(Transform& t, const Vector3& worldPoint, float duration, const Vector3& up) {
    // The point travels in the vector that holds Euler angles for other goals. This tween cannot
    // be turned into a from tween, since MakeFrom refuses a look-at.
    return Rotation(t, true, RotationDriver::Goal::LookAt, RotateMode::Fast, kQuaternionIdentity, worldPoint, duration,
                    up);
}

// ---- scale --------------------------------------------------------------------------------------

Tween DOScale(Transform& t, const Vector3& to, float duration) {
    return Vector(t, VectorProperty::LocalScale, -1, to, duration);
}
Tween DOScale(Transform& t, float to, float duration) { return DOScale(t, Vector3(to), duration); }
Tween DOScaleX(Transform& t, float to, float duration) {
    return Vector(t, VectorProperty::LocalScale, 0, OnAxis(0, to), duration);
}
Tween DOScaleY(Transform& t, float to, float duration) {
    return Vector(t, VectorProperty::LocalScale, 1, OnAxis(1, to), duration);
}
Tween DOScaleZ(Transform& t, float to, float duration) {
    return Vector(t, VectorProperty::LocalScale, 2, OnAxis(2, to), duration);
}

// ---- effects ------------------------------------------------------------------------------------

Tween DOJump(Transform& t, const Vector3& to, float jumpPower, int numJumps, float duration) {
    // The one eased value drives both the line and the hops, so linear ease gives hops of equal
    // length in time. With jumpPower 2 and two jumps, the peaks of 2 come at progress 0.25 and
    // 0.75.
    TransformPort port{&t, VectorProperty::Position};
    return Bound(
        ManagerOf(t).Create<JumpDriver<TransformPort>>(duration, port, to, jumpPower, numJumps).SetEase(Ease::Linear),
        t);
}
Tween DOLocalJump(Transform& t, const Vector3& to, float jumpPower, int numJumps, float duration) {
    // Works on localPosition, so the hops rise along the parent's Y axis.
    TransformPort port{&t, VectorProperty::LocalPosition};
    return Bound(
        ManagerOf(t).Create<JumpDriver<TransformPort>>(duration, port, to, jumpPower, numJumps).SetEase(Ease::Linear),
        t);
}

Tween DOPunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    // Offsets are added to the local position saved at the start, so the effect follows a moving
    // parent but overwrites other changes to localPosition while it runs.
    return Punch(t, PositionOffset{{&t, VectorProperty::LocalPosition}}, punch, duration, vibrato, elasticity);
}
Tween DOPunchScale(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    // The punch is added to the scale, not multiplied: 0.5 on a scale of 2 swings towards 2.5.
    return Punch(t, PositionOffset{{&t, VectorProperty::LocalScale}}, punch, duration, vibrato, elasticity);
}
Tween DOPunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    // The punch is in Euler degrees, applied on top of the local rotation saved at the start.
    return Punch(t, RotationOffsetPort{&t}, punch, duration, vibrato, elasticity);
}

Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // A single strength shakes all three axes; the vector overload can keep an axis still with a
    // zero.
    return DOShakePosition(t, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
Tween DOShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake(t, PositionOffset{{&t, VectorProperty::LocalPosition}}, duration, strength, vibrato, randomness,
                 fadeOut);
}
Tween DOShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeRotation(t, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
Tween DOShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness,
                      bool fadeOut) {
    // Strength is the largest swing in Euler degrees about each axis.
    return Shake(t, RotationOffsetPort{&t}, duration, strength, vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeScale(t, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
    // Strength is added to the saved scale, so 0.5 on a scale of 2 stays between 1.5 and 2.5.
    return Shake(t, PositionOffset{{&t, VectorProperty::LocalScale}}, duration, strength, vibrato, randomness, fadeOut);
}

}  // namespace hunt
