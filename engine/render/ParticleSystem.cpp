#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace hunt {

namespace {
constexpr float kGravity = 9.81f;
// Particles reserved at once at most: a cap set far above what a system ever shows (a "no limit")
// should not cost its whole size up front; beyond this the list grows as it needs.
constexpr int kReservedMost = 1024;
}  // namespace

std::shared_ptr<Material> ParticleSystem::DefaultMaterial() const {
    auto m = Material::Create("Particle", Color::white(), false, BlendMode::Transparent);
    m->mainTexture = Texture::SharedSoftDot();
    return m;
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& act) {
    if (!withChildren) {
        act(*this);
        return;
    }
    // Stopping a track point's puff happens mid-frame: walk the children without building a list.
    gameObject().ForEachComponentInChildren<ParticleSystem>(act, true);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (!seeded_) {
        // Seeded from the object, not from the shared generator: effects never shift the game's
        // random sequence, and a run with the same seed still shows the same sparks.
        random_.InitState(GetInstanceID() * 0x9E3779B97F4A7C15ull);
        seeded_ = true;
    }
    // Played at the first step rather than here, so a system added in code and set up right after
    // AddComponent starts with its settings, not the defaults.
    awakePlayPending_ = playOnAwake;
    if (awakePlayPending_) Wake();
}

void ParticleSystem::Wake() {
    if (!resting_) return;
    resting_ = false;
    scene().WakeUpdate(*this);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        ps.awakePlayPending_ = false;
        if (ps.state_ == State::Playing) return;
        ps.Wake();
        if (ps.state_ == State::Paused && ps.emitting_) {
            ps.state_ = State::Playing;
            return;
        }
        ps.state_ = State::Playing;
        ps.cycleTime_ = 0.0f;
        ps.delayLeft_ = std::max(ps.startDelay, 0.0f);
        ps.emitDebt_ = 0.0f;
        ps.emitting_ = true;
        ps.stopPending_ = true;
        ps.burstFired_.assign(ps.bursts.size(), false);
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
        ps.awakePlayPending_ = false;
        ps.emitting_ = false;
        ps.state_ = State::Stopped;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) ps.particles_.clear();
        // A paused system that is stopped lets its particles live on.
        if (!ps.particles_.empty()) ps.Wake();
        ps.FinishIfDone();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        if (ps.state_ == State::Playing) ps.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

bool ParticleSystem::isEmitting() const { return state_ == State::Playing && emitting_; }

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (simulationSpace == ParticleSimulationSpace::World) return p.position;
    return transform().TransformPoint(p.position);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    const int cap = std::max(maxParticles, 0);
    if (static_cast<int>(particles_.size()) >= cap) return;
    Wake();
    // Room for the whole cap at the first spawn: a stream that grew its list one doubling at a
    // time would allocate during play, and a cleared list keeps its room for the next burst.
    if (particles_.capacity() < static_cast<std::size_t>(cap))
        particles_.reserve(static_cast<std::size_t>(std::min(cap, kReservedMost)));
    Particle p;
    Vector3 direction = kVector3Up;
    Vector3 origin(0.0f);
    switch (shape) {
        case ParticleShape::Cone: {
            // Uniform over the cone's solid angle: cos(angle) uniform between cos(coneAngle) and 1.
            const float cosMax = std::cos(std::clamp(coneAngle, 0.0f, 90.0f) * kDeg2Rad);
            const float cosA = random_.Range(cosMax, 1.0f);
            const float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
            const float around = random_.Range(0.0f, 2.0f * kPi);
            direction = {sinA * std::cos(around), cosA, sinA * std::sin(around)};
            const Vector2 disc = random_.InsideUnitCircle() * shapeRadius;
            origin = {disc.x, 0.0f, disc.y};
            break;
        }
        case ParticleShape::Sphere:
        case ParticleShape::Hemisphere: {
            direction = random_.OnUnitSphere();
            if (shape == ParticleShape::Hemisphere) direction.y = std::abs(direction.y);
            origin = direction * random_.Range(0.0f, shapeRadius);
            break;
        }
        case ParticleShape::Circle: {
            const float around = random_.Range(0.0f, 2.0f * kPi);
            direction = {std::cos(around), 0.0f, std::sin(around)};
            origin = direction * random_.Range(0.0f, shapeRadius);
            break;
        }
    }
    const float speed = random_.Range(startSpeed.min, startSpeed.max);
    if (simulationSpace == ParticleSimulationSpace::World) {
        p.position = transform().TransformPoint(origin);
        p.velocity = transform().TransformDirection(direction) * speed;
    } else {
        p.position = origin;
        p.velocity = direction * speed;
    }
    p.lifetime = std::max(random_.Range(startLifetime.min, startLifetime.max), 1e-3f);
    p.size = random_.Range(startSize.min, startSize.max);
    p.color = randomColor ? Color::Lerp(startColor, startColor2, random_.value()) : startColor;
    p.rotation = random_.Range(0.0f, 360.0f);
    particles_.push_back(p);
}

void ParticleSystem::Update() {
    if (awakePlayPending_) {
        awakePlayPending_ = false;
        if (playOnAwake) Play(false);
    }
    // Most systems of a location (the puffs of found track points) sit stopped and empty, and a
    // paused one waits: a step of either would change nothing, so they leave the update pass
    // until something plays, stops or fills them again.
    if (state_ == State::Paused || (state_ == State::Stopped && particles_.empty() && !stopPending_)) {
        resting_ = true;
        scene().RestUpdate(*this);
        return;
    }
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void ParticleSystem::Simulate(float seconds) {
    if (state_ == State::Paused || seconds <= 0.0f) return;

    // Age and move what lives (gravity pulls down in world axes whatever the space).
    Vector3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
    // Turning the pull into local axes walks the whole parent chain, and most systems (the track
    // puffs) have no gravity at all. A zero pull turned keeps +0 across and along, and adding a
    // zero only changes a speed that is itself a zero of the other sign; so the turned pull is
    // worked out only for a speed of -0 upwards, and every speed comes out bit for bit as if it
    // had always been turned. (A rotation that is not finite would have made the particles NaN;
    // they are not drawn under it either way.)
    bool turned = simulationSpace == ParticleSimulationSpace::World;
    // The pull of this step, worked out once rather than for each particle (the same product).
    Vector3 pull = gravity * seconds;
    auto turn = [&] {
        if (turned) return;
        gravity = transform().InverseTransformDirection(gravity);
        pull = gravity * seconds;
        turned = true;
    };
    if (gravityModifier != 0.0f) turn();
    const float keep = std::max(0.0f, 1.0f - drag * seconds);
    bool anyDied = false;
    for (Particle& p : particles_) {
        if (!turned && p.velocity.y == 0.0f && std::signbit(p.velocity.y)) turn();
        p.age += seconds;
        p.velocity = (p.velocity + pull) * keep;
        p.position += p.velocity * seconds;
        anyDied = anyDied || p.age >= p.lifetime;
    }
    if (anyDied) std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (state_ == State::Playing && emitting_) {
        float left = seconds;
        if (delayLeft_ > 0.0f) {
            const float waited = std::min(delayLeft_, left);
            delayLeft_ -= waited;
            left -= waited;
        }
        const float cycle = std::max(duration, 1e-3f);
        while (left > 0.0f && emitting_) {
            const float step = std::min(left, cycle - cycleTime_);
            const float from = cycleTime_;
            cycleTime_ += step;
            left -= step;
            for (std::size_t i = 0; i < bursts.size() && i < burstFired_.size(); ++i) {
                if (!burstFired_[i] && bursts[i].time >= from && bursts[i].time < cycleTime_ + 1e-6f) {
                    burstFired_[i] = true;
                    Emit(bursts[i].count);
                }
            }
            emitDebt_ += rateOverTime * step;
            const int due = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(due);
            Emit(due);
            if (cycleTime_ >= cycle - 1e-6f) {
                if (loop) {
                    cycleTime_ = 0.0f;
                    burstFired_.assign(bursts.size(), false);
                } else {
                    cycleTime_ = cycle;
                    emitting_ = false;  // done emitting; playing until the last particle dies
                }
            }
        }
    }
    // Still emitting: not finished, whatever lives (FinishIfDone would look and do nothing).
    if (state_ == State::Playing && emitting_) return;
    FinishIfDone();
}

void ParticleSystem::FinishIfDone() {
    const bool finishedEmitting = state_ == State::Stopped || (state_ == State::Playing && !emitting_);
    if (!finishedEmitting || !particles_.empty()) return;
    state_ = State::Stopped;
    if (!stopPending_) return;
    stopPending_ = false;
    stopped.Raise();
    switch (stopAction) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            gameObject().SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            scene().Destroy(gameObject());
            break;
    }
}

}  // namespace hunt
