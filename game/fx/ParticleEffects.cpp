/*
 * Describes each effect as a template whose function builds a fresh object on demand. Templates
 * calls Make for each type; later the controller instantiates the template, and only then does the
 * stored function create the object, fill in its particle system through the recipe for that type
 * and attach the ParticleObject. The recipes start from the shared one-shot settings and override
 * what differs. A recipe's duration also sets how long the pooled object counts as busy, so it
 * limits how soon the effect can be reused.
 */
#include "game/fx/ParticleEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace hunt {

namespace {

// Settings every pooled one-shot shares.
ParticleSystem& AddOneShot(GameObject& object, float duration, BlendMode blend) {
    auto& ps = object.AddComponent<ParticleSystem>();
    ps.duration = duration;
    ps.loop = false;
    ps.playOnAwake = false;
    ps.stopAction = ParticleStopAction::None;
    ps.simulationSpace = ParticleSimulationSpace::World;
    // No steady emission by default, so particles come only from the bursts a recipe adds;
    // UpgradeSparkles overrides this after the call.
    ps.rateOverTime = 0.0f;
    auto material = Material::Create("Effect", Color::white(), false, blend);
    material->mainTexture = Texture::SharedSoftDot();
    ps.SetSharedMaterial(material);
    return ps;
}

// Colour runs from `from` to `to` over the particle's life, while alpha holds at 1 until 60% of it
// and then drops to 0. A particle living 0.5 s starts fading after 0.3 s.
Gradient FadeOut(const Color& from, const Color& to) {
    return Gradient({{from, 0.0f}, {to, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 0.6f}, {0.0f, 1.0f}});
}

// All 14 sparks leave at once. The longest lives 0.35 s against a duration of 0.3 s, so the object
// can be reused slightly before the last spark is gone.
void HitSparks(GameObject& object) {
    ParticleSystem& ps = AddOneShot(object, 0.3f, BlendMode::Additive);
    ps.bursts = {{0.0f, 14}};
    ps.shape = ParticleShape::Sphere;
    ps.shapeRadius = 0.05f;
    ps.startLifetime = {0.15f, 0.35f};
    ps.startSpeed = {3.0f, 6.0f};
    ps.startSize = {0.05f, 0.1f};
    ps.startColor = Color(1.0f, 0.95f, 0.6f);
    ps.startColor2 = Color(1.0f, 0.55f, 0.15f);
    ps.randomColor = true;
    ps.gravityModifier = 0.6f;
    ps.drag = 2.0f;
    ps.colorOverLifetime = FadeOut(Color::white(), Color(1.0f, 0.5f, 0.2f));
}

void DestructPuff(GameObject& object) {
    ParticleSystem& ps = AddOneShot(object, 0.6f, BlendMode::Transparent);
    ps.bursts = {{0.0f, 18}};
    ps.shape = ParticleShape::Hemisphere;
    ps.shapeRadius = 0.3f;
    ps.startLifetime = {0.6f, 1.0f};
    ps.startSpeed = {0.6f, 1.6f};
    ps.startSize = {0.3f, 0.6f};
    ps.startColor = Color(0.75f, 0.72f, 0.68f, 0.8f);
    ps.startColor2 = Color(0.55f, 0.52f, 0.5f, 0.8f);
    ps.randomColor = true;
    ps.drag = 1.5f;
    ps.sizeOverLifetime = AnimationCurve::Linear(0.0f, 0.7f, 1.0f, 1.5f);
    // White at both ends leaves the grey start colours as they are; only the alpha fade has an
    // effect.
    ps.colorOverLifetime = FadeOut(Color::white(), Color::white());
}

void FireExplosion(GameObject& object) {
    ParticleSystem& ps = AddOneShot(object, 0.8f, BlendMode::Additive);
    // The second burst must fall within the 0.8 s duration to be emitted. Together they give 40
    // particles, the late ones lasting up to 0.9 s after the start.
    ps.bursts = {{0.0f, 30}, {0.1f, 10}};
    ps.shape = ParticleShape::Sphere;
    ps.shapeRadius = 0.2f;
    ps.startLifetime = {0.4f, 0.8f};
    ps.startSpeed = {2.0f, 5.0f};
    ps.startSize = {0.2f, 0.45f};
    ps.startColor = Color(1.0f, 0.85f, 0.3f);
    ps.startColor2 = Color(0.95f, 0.25f, 0.05f);
    ps.randomColor = true;
    ps.drag = 3.0f;
    ps.gravityModifier = -0.1f;  // hot air rises
    ps.sizeOverLifetime = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.3f);
    ps.colorOverLifetime = FadeOut(Color::white(), Color(0.6f, 0.2f, 0.1f));
}

void UpgradeSparkles(GameObject& object) {
    ParticleSystem& ps = AddOneShot(object, 1.0f, BlendMode::Additive);
    ps.bursts = {{0.0f, 16}};
    // Adds about 24 sparkles over the 1 s duration to the 16 of the burst. One emitted at the very
    // end can live another 1.1 s, well after the object is free again.
    ps.rateOverTime = 24.0f;
    ps.shape = ParticleShape::Circle;
    ps.shapeRadius = 0.6f;
    ps.startLifetime = {0.6f, 1.1f};
    ps.startSpeed = {0.2f, 0.6f};
    ps.startSize = {0.06f, 0.14f};
    ps.startColor = Color(1.0f, 0.9f, 0.4f);
    ps.startColor2 = Color(1.0f, 1.0f, 0.9f);
    ps.randomColor = true;
    ps.gravityModifier = -0.15f;  // sparkles drift up around the hero
    ps.colorOverLifetime = FadeOut(Color::white(), Color(1.0f, 0.8f, 0.3f));
}

}  // namespace

ParticleTemplate ParticleEffects::Make(ParticleType type) {
    // The type is captured by value because the function runs after Make has returned, once for
    // each object the pool creates.
    return {type,
            Template(std::string("Effect_") + ToString(type), [type](Scene& scene, Transform* parent) -> GameObject& {
                GameObject& object = scene.CreateGameObject(std::string("Effect_") + ToString(type), parent);
                // There is no default case: a new ParticleType without a case here gives an object
                // with no ParticleSystem, which trips the assert in ParticleObject when the
                // controller stops the new effect.
                switch (type) {
                    case ParticleType::WitchHit:
                        HitSparks(object);
                        break;
                    case ParticleType::WitchDestruct:
                        DestructPuff(object);
                        break;
                    case ParticleType::FireExplosition:
                        FireExplosion(object);
                        break;
                    case ParticleType::PlayerUpgrade:
                        UpgradeSparkles(object);
                        break;
                }
                // Attached after the particle system, so the component it looks up already exists.
                // CreateParticle then finds this one and adds no second.
                object.AddComponent<ParticleObject>().particleType = type;
                return object;
            })};
}

std::vector<ParticleTemplate> ParticleEffects::Templates() {
    std::vector<ParticleTemplate> templates;
    templates.reserve(AllParticleTypes.size());
    for (ParticleType type : AllParticleTypes) templates.push_back(Make(type));
    return templates;
}

}  // namespace hunt
