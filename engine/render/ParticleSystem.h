// CPU particles: bursts and streams of small camera-facing dots (coins, sparks, dust, blood).
//
// Simulated in Update on scaled frame time (or real time), with or without a window, so
// isPlaying(), particleCount() and the stop action are the same headless. States:
//   Play()  -> playing: emits for `duration` seconds (again and again when `loop`);
//   a non-looping system that has emitted its duration keeps isPlaying() true until its last
//   particle dies, then stops; Stop() ends emission at once (isPlaying() false, particles live on
//   unless asked to clear). When the last particle of a stopped or finished system dies, `stopped`
//   is raised and `stopAction` runs (destroy or deactivate the object: fire-and-forget effects).
// Play/Stop/Clear act on child particle systems too unless told otherwise, as an effect is often
// several systems under one object. A system with nothing to step (stopped and empty, or paused)
// rests out of the scene's update pass (Scene::RestUpdate) until it is played, stopped with
// particles left, emitted into or switched on again to play on awake.
//
// Shapes emit in the object's axes: Cone sprays along +Y (up) within `coneAngle`, Sphere and
// Hemisphere (upper half) in all directions, Circle outwards in the XZ plane.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/RandomGenerator.h"
#include "engine/render/Renderer.h"
#include "engine/signal/Channel.h"

namespace hunt {

/// A value picked at random between min and max for each particle (min == max: constant).
struct ParticleRange {
    float min = 1.0f;
    float max = 1.0f;
    ParticleRange() = default;
    ParticleRange(float constant) : min(constant), max(constant) {}  // NOLINT: a constant reads naturally
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0.0f;  ///< seconds into each cycle
    int count = 10;
};

enum class ParticleShape { Cone, Sphere, Hemisphere, Circle };
enum class ParticleStopAction { None, Disable, Destroy };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleSimulationSpace { Local, World };

struct Particle {
    Vector3 position;       ///< in the simulation space
    Vector3 velocity;       ///< metres per second
    Color color;            ///< at birth
    float size = 1.0f;      ///< metres at birth
    float rotation = 0.0f;  ///< degrees (the dot's spin on screen)
    float lifetime = 1.0f;  ///< seconds
    float age = 0.0f;       ///< seconds
};

class ParticleSystem : public Renderer {
    // What every frame reads comes first, next to the component's own flags: a location holds
    // hundreds of systems, and one frame of each should touch a cache line or two, not the whole
    // object.
    enum class State : std::uint8_t { Stopped, Playing, Paused };
    State state_ = State::Stopped;
    bool emitting_ = false;
    bool stopPending_ = false;  // has played since the last `stopped`
    bool awakePlayPending_ = false;
    bool resting_ = false;  // left out of the scene's update pass (Scene::RestUpdate)
    std::vector<Particle> particles_;
    float cycleTime_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitDebt_ = 0.0f;

public:
    // ---- main ----
    float duration = 1.0f;  ///< seconds of one emission cycle, > 0
    /// Multiples of 9.81 m/s2 pulling down (world -Y).
    float gravityModifier = 0.0f;
    /// Share of speed lost per second (0 = none).
    float drag = 0.0f;
    bool loop = true;
    bool useUnscaledTime = false;
    /// Plays each time the object becomes active (from its first step after that, so settings made
    /// right after AddComponent apply).
    bool playOnAwake = true;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;

    // ---- emission ----
    float rateOverTime = 10.0f;  ///< particles per second while emitting
    std::vector<ParticleBurst> bursts;

    // ---- birth ----
    float startDelay = 0.0f;  ///< seconds after Play before anything emits
    ParticleRange startLifetime{1.0f};
    ParticleRange startSpeed{3.0f};
    ParticleRange startSize{0.2f};
    Color startColor = Color::white();
    /// With `randomColor`, each particle's colour is a random blend of startColor and this.
    Color startColor2 = Color::white();
    bool randomColor = false;
    int maxParticles = 200;
    ParticleStopAction stopAction = ParticleStopAction::None;

    // ---- shape ----
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0.1f;  ///< metres; where particles are born
    float coneAngle = 25.0f;   ///< degrees from the cone axis

    // ---- over lifetime ----
    Gradient colorOverLifetime;       ///< multiplies the start colour; white = unchanged
    AnimationCurve sizeOverLifetime;  ///< multiplies the start size over 0..1 of life; empty = 1

    /// Raised once each time the system has fully stopped (no particles left after it stopped or
    /// finished), before the stop action runs.
    Event<> stopped;

    void OnEnable() override;
    void Update() override;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// Spawns `count` particles now, whatever the state.
    void Emit(int count);
    /// Advances this system alone by `seconds` (what Update does with the frame time).
    void Simulate(float seconds);

    /// Playing (emitting, or finished emitting with particles still alive).
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    /// Stopped and every particle gone.
    bool isStopped() const { return state_ == State::Stopped && particles_.empty(); }
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current cycle.
    float time() const { return cycleTime_; }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Particle position in world space.
    Vector3 WorldPosition(const Particle& p) const;

    const char* TypeName() const override { return "ParticleSystem"; }

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& act);
    void Spawn();
    void FinishIfDone();
    /// Back into the update pass, before a change that gives Update work again.
    void Wake();

    std::vector<bool> burstFired_;
    RandomGenerator random_;
    bool seeded_ = false;
};

}  // namespace hunt
