// A robber of a campfire camp. He waits, agent off and without behaviour, until the whole
// location has been built; then he chases a hero who comes within his detector and swings at
// him (RobberAttacker), and stands where he is when he loses him. All robbers share one strength
// for the whole game, the player's robbers level, which rises with every robber killed: unhurt
// robbers take on the new health and damage at once, hurt ones keep what they had. A dead robber
// drops five coin pick-ups around his body, which lie on the location's ground until collected.
//
// Lifecycle: made with his camp (RobberBuilder) and registered with it when created; the
// location's end destroys him. Listeners are subscribed while enabled. The behaviour runs after
// each frame's updates, from the location's "loaded" signal on.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/signal/Subscriptions.h"
#include "game/enemies/IEnemy.h"
#include "game/monsters/RobberAttackState.h"
#include "game/monsters/RobberBaseState.h"
#include "game/monsters/RobberDeathState.h"
#include "game/monsters/StateMachine.h"

namespace hunt {

class BodyGlow;
class CampfireRobbers;
class CapsuleCollider;
class DependencyContainer;
class GameStorage;
class Material;
class MobAnimationController;
class MonsterDetector;
class NavAgent;
class PlayerController;
class PlayerStorage;
class Renderer;
class RobberAttacker;

class EnemyRobber : public Component, public IEnemy {
public:
    /// Coin pick-ups a dead robber drops.
    static constexpr int kCoinCount = 5;
    /// Metres above the body where the coins start their flight.
    static constexpr float kCoinStartHeight = 1.0f;

    enum class Behaviour { Base, Attack, Death };

    // ---- shared assets (editor) ----
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;

    // ---- authored ----
    /// Metres: how far around the body the coins land.
    float radiusDropCoins = 1.5f;
    /// The coin figure the drop is worked out from: each pick-up carries (rewardCoins / 5) / 5.
    int rewardCoins = 50;
    hunt::SwordType swordType = hunt::SwordType::People;

    // ---- parts (editor) ----
    Ref<HeroStats> stats;
    Ref<MobAnimationController> AnimationController;
    Ref<hunt::BodyGlow> bodyGlow;
    Ref<CampfireRobbers> parentCampfire;
    Ref<NavAgent> meshAgent;
    Ref<CapsuleCollider> enemyCapsuleCollider;
    std::vector<Ref<Renderer>> skinnedMeshRendererBody;
    /// Copied onto the body renderers at death.
    std::shared_ptr<Material> deathMaterial;
    Ref<hunt::MonsterDetector> MonsterDetector;
    Ref<hunt::RobberAttacker> RobberAttacker;

    // ---- behaviour (made when the location has loaded) ----
    hunt::StateMachine StateMachine;
    std::unique_ptr<hunt::RobberBaseState> RobberBaseState;
    std::unique_ptr<hunt::RobberAttackState> RobberAttackState;
    std::unique_ptr<hunt::RobberDeathState> RobberDeathState;

    /// Metres per second the agent walks now.
    float MoveSpeed() const;
    bool IsDead() const;
    /// The hero the detector picks (the nearest), or null.
    PlayerController* Target() const;
    /// Switches the machine to that behaviour (nothing before the location has loaded).
    void ChangeState(Behaviour behaviour);

    // ---- IEnemy ----
    Component& EnemyObject() override { return *this; }
    hunt::Transform& Transform() override { return transform(); }
    HeroStats& Stats() override;
    hunt::SwordType SwordType() const override { return swordType; }
    void SetSwordType(hunt::SwordType type) override { swordType = type; }
    /// Nothing: a robber readies himself when the location has loaded.
    void PrepareToLevel() override {}

    /// Agent on, detector watching, behaviour from waiting, strength of the robbers level.
    void LevelLoaded();
    /// Health and damage of the current robbers level, for an unhurt robber only.
    void PrepareStats();
    void OnAddedRobbersLevel() { PrepareStats(); }
    /// Walks to `_target`, stopping `_stoppingDistance` metres short (only while active and on
    /// the mesh).
    void SetDestinationAgent(const Vector3& _target, float _stoppingDistance);
    void ClearDestinationPath();
    /// Agent and body collider on or off.
    void SetActiveAgent(bool _active);
    void OnDamaged();
    void OnDeath();
    void DropCoins();
    /// Coins on each pick-up of the drop.
    int CoinsPerPickUp() const { return (rewardCoins / kCoinCount) / kCoinCount; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "EnemyRobber"; }

private:
    bool deathHandled_ = false;
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
