// Plays one-shot particle effects by type at a world position from a pool filled and warmed up when
// the scene starts; callers raise the three channels below.
//
// Lifecycle: one scene component (FxBuilder makes it). Set `particleTemplates` (and
// `particlePoolSize`) before it wakes: Awake makes `particlePoolSize` effects per type, as children
// of this object, and plays each once 100 m below the origin so the first visible play does not
// stall. The pool grows by one effect when none of a type is free and never shrinks. The channels
// are listened to while it is enabled.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/math/Types.h"
#include "engine/signal/Subscriptions.h"
#include "game/events/ParticleControllerEvents.h"
#include "game/fx/ParticleObject.h"
#include "game/types/ParticleType.h"

namespace hunt {

/// An effect template: its root carries a ParticleSystem (and gets the ParticleObject if missing).
struct ParticleTemplate {
    ParticleType particleType = ParticleType::WitchHit;
    Template effect;
};

class ParticleController : public Component, public ParticleControllerEvents {
public:
    /// Where the warm-up plays happen: out of sight below the world.
    static inline const Vector3 kWarmUpPosition{0.0f, -100.0f, 0.0f};

    /// Effects made per type at start (>= 0).
    int particlePoolSize = 10;
    /// One per type; the first of a type is used. A type without one plays nothing.
    std::vector<ParticleTemplate> particleTemplates;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void PlayParticle(const Vector3& position, ParticleType type);
    void PlayParticleRotation(const Vector3& position, const Vector3& eulerAngle, ParticleType type);
    void PlayParticleWitColor(const Vector3& position, ParticleType type, const Color& colour);

    /// The first free pooled effect of `type`, else a new one (null when the type has no template).
    ParticleObject* GetFreeParticle(ParticleType type);
    /// A new pooled effect of `type` (stopped), or null when the type has no template.
    ParticleObject* CreateParticle(ParticleType type);
    void CreateParticlePool();
    const std::vector<ParticleObject*>& particleObjects() const { return particleObjects_; }

    const char* TypeName() const override { return "ParticleController"; }

private:
    // Pooled effects are children of this object and never destroyed before it, so plain pointers.
    std::vector<ParticleObject*> particleObjects_;
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
