/*
 * Turns requests for an effect at a position into plays of pooled particle objects. A request
 * comes in through a channel or a direct call, takes the first idle object of its type (or has one
 * created), sets the transform and then starts it. Idle or busy is decided by the objects
 * themselves, so nothing is handed back to the pool. A type that has no usable template ends in a
 * null pointer, which the play methods skip silently.
 */
#include "game/fx/ParticleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace hunt {

void ParticleController::Awake() {
    CreateParticlePool();
    // Each play marks its effect busy, so the warm-up walks through every effect of a type once.
    const std::vector<ParticleObject*> pool = particleObjects_;
    // Loops over a copy because PlayParticle may append to particleObjects_, which would
    // invalidate iterators into the member. With a pool size of 10, each type is requested ten
    // times.
    for (ParticleObject* effect : pool) PlayParticle(kWarmUpPosition, effect->Type());
}

void ParticleController::OnEnable() {
    subscriptions_.Add(PlayParticleAction,
                       [this](Vector3 position, ParticleType type) { PlayParticle(position, type); });
    subscriptions_.Add(PlayParticleRotationAction, [this](Vector3 position, Vector3 euler, ParticleType type) {
        PlayParticleRotation(position, euler, type);
    });
    subscriptions_.Add(PlayParticleWitColorAction, [this](Vector3 position, ParticleType type, Color colour) {
        PlayParticleWitColor(position, type, colour);
    });
}

// Dropping the handlers here keeps a disable and enable cycle from registering them twice.
void ParticleController::OnDisable() { subscriptions_.Clear(); }

void ParticleController::CreateParticlePool() {
    for (ParticleType type : AllParticleTypes) {
        for (int i = 0; i < particlePoolSize; ++i) CreateParticle(type);
    }
}

ParticleObject* ParticleController::CreateParticle(ParticleType type) {
    for (const ParticleTemplate& entry : particleTemplates) {
        // An invalid template is passed over like a wrong type, so a later valid entry for the
        // same type can still serve.
        if (entry.particleType != type || !entry.effect.valid()) continue;
        GameObject& object = entry.effect.Instantiate(scene(), &transform());
        auto* effect = object.GetComponent<ParticleObject>();
        if (effect == nullptr) effect = &object.AddComponent<ParticleObject>();
        // Overwrites whatever type the template carried, since GetFreeParticle matches on this
        // field.
        effect->particleType = type;
        effect->Stop();
        particleObjects_.push_back(effect);
        return effect;
    }
    return nullptr;
}

ParticleObject* ParticleController::GetFreeParticle(ParticleType type) {
    for (ParticleObject* effect : particleObjects_) {
        if (!effect->IsBusy() && effect->Type() == type) return effect;
    }
    return CreateParticle(type);
}

void ParticleController::PlayParticle(const Vector3& position, ParticleType type) {
    if (ParticleObject* effect = GetFreeParticle(type)) {
        // The position is set before Play because particles are simulated in world space: a burst
        // at time 0 appears where the object stands at that moment.
        effect->transform().SetPosition(position);
        effect->Play();
    }
}

void ParticleController::PlayParticleRotation(const Vector3& position, const Vector3& eulerAngle, ParticleType type) {
    if (ParticleObject* effect = GetFreeParticle(type)) {
        effect->transform().SetPosition(position);
        effect->transform().SetEulerAngles(eulerAngle);
        effect->Play();
    }
}

void ParticleController::PlayParticleWitColor(const Vector3& position, ParticleType type, const Color& colour) {
    if (ParticleObject* effect = GetFreeParticle(type)) {
        effect->transform().SetPosition(position);
        effect->ParticleSystemRenderer().material().SetColor("_Color", colour);
        effect->Play();
    }
}

}  // namespace hunt
