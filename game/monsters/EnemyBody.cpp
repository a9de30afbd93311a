#include "game/monsters/EnemyBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/frame/Tags.h"
#include "game/monsters/MonsterDetector.h"

namespace hunt {

namespace {
// Enemies turn and get going quickly: a chase reads as a chase from the high camera.
constexpr float kAcceleration = 12.0f;
constexpr float kAngularSpeed = 360.0f;
}  // namespace

EnemyBody EnemyBody::Add(Scene& scene, GameObject& root, float radius, float height, float speed, float senses) {
    EnemyBody made;
    auto& agent = root.AddComponent<NavAgent>();
    agent.radius = radius;
    agent.height = height;
    agent.speed = speed;
    agent.acceleration = kAcceleration;
    agent.angularSpeed = kAngularSpeed;
    made.agent = &agent;

    auto& body = root.AddComponent<CapsuleCollider>();
    body.radius = radius;
    body.height = height;
    body.center = Vector3(0.0f, 0.5f * height, 0.0f);
    made.collider = &body;

    // A child, so the trigger does not carry the enemy's "Enemy" tag.
    GameObject& object = scene.CreateGameObject("MonsterDetector", &root.transform());
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = senses;
    auto& detector = object.AddComponent<MonsterDetector>();
    detector.rangeDetector = senses;
    detector.enemiesTags = {Tags::Player()};
    detector.sphereTrigger = &sphere;
    made.detector = &detector;
    return made;
}

}  // namespace hunt
