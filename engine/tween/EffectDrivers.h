// Drivers for the shaped Vector3 effects: jumps (parabolic hops), shakes (random swings that die
// out) and punches (a kick that springs back). They are templates over a "port" that says where
// the value lives, so the same effect drives a transform property (TransformTweens) or any
// getter/setter pair (TweenManager::Jump / Shake / Punch, e.g. a widget's anchored position).
//
// A port for jumps has `Vector3 Get()` and `Set(const Vector3&)`. A port for shakes and punches
// has `Capture()` (remember the value the effect plays around) and `SetOffset(const Vector3&)`
// (write that value moved by an offset; a zero offset writes it back exactly).
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/math/RandomGenerator.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenDriver.h"

namespace hunt {

/// A Vector3 behind a getter and a setter.
struct FunctionPort {
    std::function<Vector3()> get;
    std::function<void(const Vector3&)> set;
    Vector3 Get() const { return get ? get() : kVector3Zero; }
    void Set(const Vector3& value) const {
        if (set) set(value);
    }
};

/// Offsets added to the value a port had when the effect started.
template <class Port>
struct AddOffsetPort {
    Port port;
    Vector3 base{0.0f};
    void Capture() { base = port.Get(); }
    void SetOffset(const Vector3& offset) { port.Set(base + offset); }
};

/// Hops: a straight line from start to end with `numJumps` parabolas in +Y on top, each peaking
/// `jumpPower` above the line. Lands exactly on the end.
template <class Port>
class JumpDriver final : public TweenDriver {
public:
    JumpDriver(Port port, const Vector3& end, float jumpPower, int numJumps)
        : port_(std::move(port)), end_(end), power_(jumpPower), jumps_(numJumps < 1 ? 1 : numJumps) {}

    void Start(bool relative) override {
        start_ = port_.Get();
        if (relative) end_ = start_ + end_;
        change_ = end_ - start_;
    }

    void Apply(float eased, int increments) override {
        Vector3 value = start_ * (1.0f - eased) + end_ * eased;
        if (increments != 0) value += change_ * static_cast<float>(increments);
        const float phase = eased * static_cast<float>(jumps_);
        const float along = eased >= 1.0f ? 0.0f : phase - std::floor(phase);  // 0..1 inside the current hop
        value.y += power_ * 4.0f * along * (1.0f - along);
        port_.Set(value);
    }

private:
    Port port_;
    Vector3 start_{0.0f};
    Vector3 end_;
    Vector3 change_{0.0f};
    float power_;
    int jumps_;
};

/// Shakes: a path of random waypoints around the start, `vibrato` per second, each swing turned up
/// to `randomness` degrees away from straight back, shrinking to nothing when `fadeOut`, and always
/// ending on the start. Waypoints are drawn as the shake reaches them from a generator seeded once,
/// so a looping shake repeats itself and nothing is stored per waypoint.
template <class OffsetPort>
class ShakeDriver final : public TweenDriver {
public:
    ShakeDriver(OffsetPort port, float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut,
                std::uint64_t seed)
        : port_(std::move(port)),
          strength_(strength),
          mask_(strength.x != 0.0f ? 1.0f : 0.0f, strength.y != 0.0f ? 1.0f : 0.0f, strength.z != 0.0f ? 1.0f : 0.0f),
          seed_(seed),
          randomness_(randomness < 0.0f ? 0.0f : (randomness > 180.0f ? 180.0f : randomness)),
          fadeOut_(fadeOut) {
        const long swings = std::lround(static_cast<float>(vibrato < 1 ? 1 : vibrato) * duration);
        segments_ = swings < 2 ? 2 : static_cast<int>(swings);
    }

    void Start(bool /*relative*/) override {
        port_.Capture();
        Rewind();
    }

    void Apply(float eased, int /*increments*/) override {
        const float along = (eased < 0.0f ? 0.0f : (eased > 1.0f ? 1.0f : eased)) * static_cast<float>(segments_);
        const int segment = static_cast<int>(std::floor(along));
        if (segment >= segments_) {
            port_.SetOffset(kVector3Zero);
            return;
        }
        if (segment < segment_) Rewind();
        while (segment_ < segment) {
            ++segment_;
            from_ = to_;
            to_ = Waypoint(segment_ + 1);
        }
        const float f = along - static_cast<float>(segment);
        port_.SetOffset(from_ * (1.0f - f) + to_ * f);
    }

private:
    void Rewind() {
        rng_ = RandomGenerator(seed_);
        direction_ = kVector3Zero;
        segment_ = 0;
        from_ = kVector3Zero;
        to_ = Waypoint(1);
    }

    // Waypoint k of 0..segments_ (0 and the last are the start itself); drawn in order.
    Vector3 Waypoint(int k) {
        if (k >= segments_) return kVector3Zero;
        const Vector3 direction = NextDirection();
        const float fade = fadeOut_ ? static_cast<float>(segments_ - k) / static_cast<float>(segments_) : 1.0f;
        return direction * fade * strength_;
    }

    Vector3 NextDirection() {
        Vector3 d;
        if (IsZero(direction_)) {
            d = rng_.OnUnitSphere();
        } else {
            // Swing back the way it came, turned by up to `randomness` about a random axis.
            const Vector3 back = -direction_;
            Vector3 axis = Cross(back, rng_.OnUnitSphere());
            if (IsZero(axis)) axis = Cross(back, std::fabs(back.x) < 0.9f ? kVector3Right : kVector3Up);
            d = AngleAxis(rng_.Range(-randomness_, randomness_), axis) * back;
        }
        // Axes with no strength stay still; a 2D shake stays in its plane.
        Vector3 masked = Normalized(d * mask_);
        if (IsZero(masked)) masked = Normalized(-direction_ * mask_);
        if (IsZero(masked)) masked = Normalized(mask_);
        direction_ = masked;
        return masked;
    }

    OffsetPort port_;
    Vector3 strength_;
    Vector3 mask_;
    std::uint64_t seed_;
    float randomness_;
    bool fadeOut_;
    int segments_ = 2;
    RandomGenerator rng_{0};
    Vector3 direction_{0.0f};
    int segment_ = 0;
    Vector3 from_{0.0f};
    Vector3 to_{0.0f};
};

/// Punches: offset = punch * sin(eased * vibrato * pi) * (1 - eased); the swings to the other side
/// are scaled by `elasticity` (0 = never past the start). Ends exactly on the start.
template <class OffsetPort>
class PunchDriver final : public TweenDriver {
public:
    PunchDriver(OffsetPort port, const Vector3& punch, int vibrato, float elasticity)
        : port_(std::move(port)),
          punch_(punch),
          vibrato_(vibrato < 1 ? 1 : vibrato),
          elasticity_(elasticity < 0.0f ? 0.0f : (elasticity > 1.0f ? 1.0f : elasticity)) {}

    void Start(bool /*relative*/) override { port_.Capture(); }

    void Apply(float eased, int /*increments*/) override {
        if (eased >= 1.0f || eased <= 0.0f) {
            port_.SetOffset(kVector3Zero);
            return;
        }
        const float swing = std::sin(eased * static_cast<float>(vibrato_) * kPi);
        const float side = swing < 0.0f ? swing * elasticity_ : swing;
        port_.SetOffset(punch_ * (side * (1.0f - eased)));
    }

private:
    OffsetPort port_;
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
};

}  // namespace hunt
