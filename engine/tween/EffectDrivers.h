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
/// ending on the start. Waypoints come from a generator seeded once, so a looping shake repeats
/// itself. A short shake (the usual kind) draws all its waypoints when it starts and keeps them, so
/// playing it backwards (Yoyo) costs no more than forwards; a long one has no room for them and
/// draws them as it reaches them, starting over from the seed whenever it has to step back.
template <class OffsetPort>
class ShakeDriver final : public TweenDriver {
public:
    /// Inner waypoints kept in the slot: enough for the pickups' 9-swing idle shake, and still
    /// small enough for a shake on a getter/setter pair to fit its slot.
    static constexpr int kKeptWaypoints = 8;

    ShakeDriver(OffsetPort port, float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut,
                std::uint64_t seed)
        : port_(std::move(port)),
          strength_(strength),
          randomness_(randomness < 0.0f ? 0.0f : (randomness > 180.0f ? 180.0f : randomness)),
          fadeOut_(fadeOut),
          seed_(seed) {
        const long swings = std::lround(static_cast<float>(vibrato < 1 ? 1 : vibrato) * duration);
        segments_ = swings < 2 ? 2 : static_cast<int>(swings);
        kept_ = segments_ - 1 <= kKeptWaypoints;
    }

    void Start(bool /*relative*/) override {
        port_.Capture();
        if (kept_) {
            Walk walk;
            walk.rng = RandomGenerator(seed_);
            for (int k = 1; k < segments_; ++k) state_.waypoints[k - 1] = Waypoint(walk, k);
        } else {
            Rewind(state_.walk);
        }
    }

    void Apply(float eased, int /*increments*/) override {
        const float along = (eased < 0.0f ? 0.0f : (eased > 1.0f ? 1.0f : eased)) * static_cast<float>(segments_);
        const int segment = static_cast<int>(std::floor(along));
        if (segment >= segments_) {
            port_.SetOffset(kVector3Zero);
            return;
        }
        const float f = along - static_cast<float>(segment);
        if (kept_) {
            // Waypoint 0 and the last one are the start itself.
            const Vector3& from = segment == 0 ? kVector3Zero : state_.waypoints[segment - 1];
            const Vector3& to = segment + 1 >= segments_ ? kVector3Zero : state_.waypoints[segment];
            port_.SetOffset(from * (1.0f - f) + to * f);
            return;
        }
        Walk& walk = state_.walk;
        if (segment < walk.segment) Rewind(walk);
        while (walk.segment < segment) {
            ++walk.segment;
            walk.from = walk.to;
            walk.to = Waypoint(walk, walk.segment + 1);
        }
        port_.SetOffset(walk.from * (1.0f - f) + walk.to * f);
    }

private:
    // Where the draws have got to: the generator, the last direction and the segment in hand.
    struct Walk {
        RandomGenerator rng{0};
        Vector3 direction{0.0f};
        int segment = 0;
        Vector3 from{0.0f};
        Vector3 to{0.0f};
    };

    void Rewind(Walk& walk) const {
        walk.rng = RandomGenerator(seed_);
        walk.direction = kVector3Zero;
        walk.segment = 0;
        walk.from = kVector3Zero;
        walk.to = Waypoint(walk, 1);
    }

    // Waypoint k of 0..segments_ (0 and the last are the start itself); drawn in order.
    Vector3 Waypoint(Walk& walk, int k) const {
        if (k >= segments_) return kVector3Zero;
        const Vector3 direction = NextDirection(walk);
        const float fade = fadeOut_ ? static_cast<float>(segments_ - k) / static_cast<float>(segments_) : 1.0f;
        return direction * fade * strength_;
    }

    Vector3 NextDirection(Walk& walk) const {
        Vector3 d;
        if (IsZero(walk.direction)) {
            d = walk.rng.OnUnitSphere();
        } else {
            // Swing back the way it came, turned by up to `randomness` about a random axis.
            const Vector3 back = -walk.direction;
            Vector3 axis = Cross(back, walk.rng.OnUnitSphere());
            if (IsZero(axis)) axis = Cross(back, std::fabs(back.x) < 0.9f ? kVector3Right : kVector3Up);
            d = AngleAxis(walk.rng.Range(-randomness_, randomness_), axis) * back;
        }
        // Axes with no strength stay still; a 2D shake stays in its plane.
        const Vector3 mask(strength_.x != 0.0f ? 1.0f : 0.0f, strength_.y != 0.0f ? 1.0f : 0.0f,
                           strength_.z != 0.0f ? 1.0f : 0.0f);
        Vector3 masked = Normalized(d * mask);
        if (IsZero(masked)) masked = Normalized(-walk.direction * mask);
        if (IsZero(masked)) masked = Normalized(mask);
        walk.direction = masked;
        return masked;
    }

    OffsetPort port_;
    Vector3 strength_;
    float randomness_;
    bool fadeOut_;
    bool kept_ = false;
    int segments_ = 2;
    std::uint64_t seed_;
    // A shake uses one or the other for its whole life, chosen by its length.
    union State {
        State() : walk() {}
        Walk walk;
        Vector3 waypoints[kKeptWaypoints];
    } state_;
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
