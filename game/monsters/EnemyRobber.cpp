/*
 * Turns a robber's signals into behaviour: OnEnable subscribes to hits, death, the loaded location
 * and a risen robbers level, and those handlers do most of the work. LevelLoaded builds the three
 * states and starts the machine, which LateUpdate then steps. Until that has happened ChangeState
 * finds no state and does nothing, so OnDeath shuts down the agent and collider itself. Parts are
 * looked up at each use and skipped when absent; only Stats insists on its part.
 */
#include "game/monsters/EnemyRobber.h"

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/events/LocationControllerEvents.h"
#include "game/events/PickUpsPoolControllerEvents.h"
#include "game/events/PlayerWorldEvents.h"
#include "game/events/ResourcePoolControllerEvents.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameStorage.h"
#include "game/hero/BodyGlow.h"
#include "game/hero/HeroStats.h"
#include "game/monsters/CampfireRobbers.h"
#include "game/monsters/MobAnimationController.h"
#include "game/monsters/MonsterDetector.h"
#include "game/monsters/RobberAttacker.h"
#include "game/player/PlayerStorage.h"
#include "game/resources/CoinDrop.h"
#include "game/world/Level.h"
#include "game/world/LocationController.h"

namespace hunt {

// Returns a reference, so it cannot answer "none" and asserts instead. Code that must cope with a
// robber without stats reads the `stats` field, as IsDead does.
HeroStats& EnemyRobber::Stats() {
    HUNT_ASSERT(stats, "give the robber a HeroStats and set EnemyRobber::stats");
    return *stats;
}

float EnemyRobber::MoveSpeed() const {
    const NavAgent* agent = meshAgent.get();
    return agent != nullptr ? glm::length(agent->velocity()) : 0.0f;
}

bool EnemyRobber::IsDead() const {
    const HeroStats* health = stats.get();
    return health != nullptr && health->IsDead;
}

PlayerController* EnemyRobber::Target() const {
    hunt::MonsterDetector* detector = MonsterDetector.get();
    return detector != nullptr ? detector->Target() : nullptr;
}

void EnemyRobber::ChangeState(Behaviour behaviour) {
    // Stays null while the states are not yet made, and the request is then dropped, not
    // remembered for later.
    State* next = nullptr;
    switch (behaviour) {
        case Behaviour::Base:
            next = RobberBaseState.get();
            break;
        case Behaviour::Attack:
            next = RobberAttackState.get();
            break;
        case Behaviour::Death:
            next = RobberDeathState.get();
            break;
    }
    if (next != nullptr) StateMachine.ChangeState(*next);
}

void EnemyRobber::Awake() {
    if (CampfireRobbers* camp = parentCampfire.get()) camp->AddRobber(*this);
    // Still until the location has finished building: its navigation surface may not exist yet.
    if (NavAgent* agent = meshAgent.get()) agent->SetEnabled(false);
}

void EnemyRobber::OnEnable() {
    if (HeroStats* health = stats.get()) {
        // The handlers capture `this`, so they must not outlive the enabled time; OnDisable clears
        // them all, which also keeps a second enabling from handling each signal twice.
        subscriptions_.Add(health->OnDeathAction, [this] { OnDeath(); });
        subscriptions_.Add(health->OnDamagedAction, [this] { OnDamaged(); });
    }
    subscriptions_.Add(LocationControllerEvents::OnLevelLoadedAction, [this] { LevelLoaded(); });
    subscriptions_.Add(PlayerWorldEvents::AddedRobbersLevelAction, [this] { OnAddedRobbersLevel(); });
}

void EnemyRobber::OnDisable() { subscriptions_.Clear(); }

void EnemyRobber::LevelLoaded() {
    if (IsDead()) return;  // a body stays a body
    if (NavAgent* agent = meshAgent.get()) agent->SetEnabled(true);
    if (hunt::MonsterDetector* detector = MonsterDetector.get()) detector->Init();
    // The states are replaced before the machine is. On a repeated load the old machine would
    // still point at destroyed states, so a fresh one takes its place before Initialize enters the
    // base state.
    RobberBaseState = std::make_unique<hunt::RobberBaseState>(*this);
    RobberAttackState = std::make_unique<hunt::RobberAttackState>(*this);
    RobberDeathState = std::make_unique<hunt::RobberDeathState>(*this);
    StateMachine = hunt::StateMachine{};
    StateMachine.Initialize(*RobberBaseState);
    PrepareStats();
}

void EnemyRobber::PrepareStats() {
    HeroStats* health = stats.get();
    // Full health is the test for "unhurt". A robber at 30 of 30 takes the new figures, while one
    // at 29 of 30 leaves here and keeps his old damage as well as his old health.
    if (health == nullptr || health->MaxHealth != health->Health || gameStorageSO == nullptr) return;
    const EnemiesBalance& balance = gameStorageSO->GameParameters().Balance.EnemiesBalance;
    health->SetHealth(balance.GetCurrencyEnemyHealth());
    if (hunt::RobberAttacker* attacker = RobberAttacker.get()) attacker->SetDamage(balance.GetCurrencyEnemyDamage());
}

void EnemyRobber::LateUpdate() {
    if (State* state = StateMachine.CurrentState) state->LogicUpdate();
    if (MobAnimationController* animation = AnimationController.get()) {
        const NavAgent* agent = meshAgent.get();
        const float top = agent != nullptr ? agent->speed : 0.0f;
        // The animation wants a share of full speed, not metres per second: moving at 2 with a top
        // speed of 4 gives 0.5. The clamp holds an agent that overshoots its top speed at 1, and a
        // top speed of zero gives 0 instead of a division by zero.
        animation->SetMoveSpeed(top > 0.0f ? std::clamp(MoveSpeed() / top, 0.0f, 1.0f) : 0.0f);
    }
}

void EnemyRobber::SetDestinationAgent(const Vector3& _target, float _stoppingDistance) {
    NavAgent* agent = meshAgent.get();
    // A request made while the robber or agent is off, or off the mesh, is lost; callers have to
    // ask again once he can walk.
    if (!isActiveAndEnabled() || agent == nullptr || !agent->isActiveAndEnabled() || !agent->IsOnNavMesh()) return;
    agent->stoppingDistance = _stoppingDistance;
    agent->SetDestination(_target);
}

void EnemyRobber::ClearDestinationPath() {
    NavAgent* agent = meshAgent.get();
    if (!isActiveAndEnabled() || agent == nullptr || !agent->isActiveAndEnabled() || !agent->IsOnNavMesh()) return;
    agent->ResetPath();
}

void EnemyRobber::SetActiveAgent(bool _active) {
    if (NavAgent* agent = meshAgent.get()) agent->SetEnabled(_active);
    if (CapsuleCollider* body = enemyCapsuleCollider.get()) body->SetEnabled(_active);
}

void EnemyRobber::OnDamaged() {
    if (hunt::BodyGlow* glow = bodyGlow.get()) glow->Play();
}

void EnemyRobber::OnDeath() {
    // One death per robber: a late hit report must not drop a second purse or raise the level twice.
    if (deathHandled_) return;
    // Set before any effect, so a death signal raised again from within the steps below is ignored
    // too. Nothing in the class resets it.
    deathHandled_ = true;
    for (const Ref<Renderer>& body : skinnedMeshRendererBody) {
        if (Renderer* renderer = body.get(); renderer != nullptr && deathMaterial != nullptr) {
            // Each renderer gets its own copy, so later changes to one body leave the shared asset
            // and other bodies alone. The one-entry list replaces all the materials the renderer
            // had.
            renderer->sharedMaterials = {std::make_shared<Material>(*deathMaterial)};
        }
    }
    if (MobAnimationController* animation = AnimationController.get()) animation->Death(true);
    ChangeState(Behaviour::Death);
    if (RobberDeathState == nullptr) SetActiveAgent(false);  // killed before the location loaded
    if (playerStorageSO != nullptr && playerStorageSO->ConcretePlayerData) {
        playerStorageSO->ConcretePlayerData->PlayerWorld.AddRobbersLevel();
    }
    DropCoins();
}

void EnemyRobber::DropCoins() {
    const int reward = CoinsPerPickUp();
    // Hub stands whenever the container, the location controller or the current level is absent,
    // so the coins still drop.
    WorldType world = WorldType::Hub;
    if (dependencyContainerSO != nullptr) {
        if (LocationController* locations = dependencyContainerSO->LocationController.get()) {
            if (Level* level = locations->CurrencyLevel.get()) world = level->WorldType;
        }
    }
    const Vector3 self = transform().position();
    for (int i = 0; i < kCoinCount; ++i) {
        const Vector3 r = Random::InsideUnitSphere();
        // Only x and z of the random point are used, which keeps the landing within
        // `radiusDropCoins` of the body on the ground plane. With the default 1.5, a point of
        // (0.6, 0.5, -0.4) lands 0.9 along x and -0.6 along z, at height 0.
        const Vector3 landing(self.x + r.x * radiusDropCoins, 0.0f, self.z + r.z * radiusDropCoins);
        const Vector3 rotation(0.0f, Random::Range(0.0f, 180.0f), 0.0f);
        CoinDrop::Fly(dependencyContainerSO, self + Vector3(0.0f, kCoinStartHeight, 0.0f), landing, rotation, reward,
                      world);
    }
}

}  // namespace hunt
