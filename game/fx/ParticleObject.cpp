#include "game/fx/ParticleObject.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"

namespace hunt {

void ParticleObject::Awake() { system_ = GetComponent<ParticleSystem>(); }

ParticleSystem& ParticleObject::ParticleSystemRenderer() {
    if (system_ == nullptr) system_ = GetComponent<ParticleSystem>();
    HUNT_ASSERT(system_ != nullptr,
                "ParticleObject needs a ParticleSystem on the same object; add one in the effect template");
    return *system_;
}

void ParticleObject::Play() {
    ParticleSystem& system = ParticleSystemRenderer();
    // A system still showing its last particles counts as playing and would ignore Play: end its
    // emission first so the reuse starts a fresh cycle (the old particles fade out on their own).
    system.Stop();
    system.Play();
    StopRoutine(busyWait_);
    busyWait_ = StartRoutine(WaitToDeadParticle(system.duration));
}

void ParticleObject::Stop() { ParticleSystemRenderer().Stop(); }

Routine ParticleObject::WaitToDeadParticle(float duration) {
    isBusy_ = true;
    co_await WaitSecondsRealtime(duration);
    isBusy_ = false;
}

}  // namespace hunt
