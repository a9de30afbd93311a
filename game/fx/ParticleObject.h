// One pooled effect of the ParticleController: a particle system (often with child systems) that
// is busy for its main duration after each Play.
//
// Lifecycle: created by the controller from an effect template, never destroyed while the
// controller lives. Busy from Play until `duration` seconds of real time have passed, whatever the
// game's time scale; it may be reused then even while its last particles still fly.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "game/types/ParticleType.h"

namespace hunt {

class ParticleObject : public Component {
public:
    ParticleType particleType = ParticleType::WitchHit;

    void Awake() override;

    /// Restarts the effect from its first burst and marks it busy for the system's main duration.
    void Play();
    void Stop();

    bool IsBusy() const { return isBusy_; }
    ParticleType Type() const { return particleType; }
    /// The root particle system (a Renderer: its material tints the effect).
    ParticleSystem& ParticleSystemRenderer();

    const char* TypeName() const override { return "ParticleObject"; }

private:
    Routine WaitToDeadParticle(float duration);

    ParticleSystem* system_ = nullptr;
    bool isBusy_ = false;
    RoutineHandle busyWait_;
};

}  // namespace hunt
