// The body every enemy walks and is struck with, the same for monsters and robbers: a navigation
// agent, the body collider on the enemy's root (what the hero's detector meets) and the senses, a
// "MonsterDetector" child with its sphere trigger watching for the hero.
//
// Plain function, called by the enemy builders inside a scene build scope.
#pragma once

namespace hunt {

class CapsuleCollider;
class GameObject;
class MonsterDetector;
class NavAgent;
class Scene;

struct EnemyBody {
    NavAgent* agent = nullptr;
    CapsuleCollider* collider = nullptr;
    MonsterDetector* detector = nullptr;

    /// `radius` and `height` in metres (the figure's), `speed` in metres per second, `senses` the
    /// detector's range in metres.
    static EnemyBody Add(Scene& scene, GameObject& root, float radius, float height, float speed, float senses);
};

}  // namespace hunt
