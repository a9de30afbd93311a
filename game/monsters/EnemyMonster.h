// The quarry of a hunting task. It notices the hero through its detector, chases him and strikes
// with its species' attack (the subclasses: WolfMonster, DeerMonster, DemonMonster, MonsterCyclop),
// and loses health to his blows. Beaten, it does not vanish: it kneels and its finishing zone
// shows beside it (once every parent monster, the helper that came with it, is beaten too). The
// hero stands in the zone, the swipe panel takes the finishing swipe, the hero strikes, the
// species' level rises and the head flies into his bag with its sale value. Finishing the task's
// monster completes the task; then either the next task's monster is placed in another zone with
// tracks from this body leading to it, or, after the last task, the hero is sent home.
//
// Lifecycle: built by MonsterBuilder and copied into a location by its build (Level), which
// readies it with PrepareToLevel and again each time the tracks show it. Listeners are
// subscribed while enabled. The behaviour runs after each frame's updates. A monster that has
// died stays as a body until the location goes; a second death report before it is readied again
// does nothing. Every outside reference (hero, location, hub) is looked up when needed, through
// the registry, so a monster outliving one of them simply skips what needed it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"
#include "engine/signal/Channel.h"
#include "engine/signal/Subscriptions.h"
#include "game/enemies/IMonster.h"
#include "game/monsters/MonsterAttackState.h"
#include "game/monsters/MonsterBaseState.h"
#include "game/monsters/MonsterDeathState.h"
#include "game/monsters/StateMachine.h"
#include "game/types/MonsterType.h"

namespace hunt {

class BarEventZone;
class BodyGlow;
class CapsuleCollider;
class DependencyContainer;
class GameObject;
class GameStorage;
class HeroStats;
class Level;
class Material;
class MonsterAnimationController;
class MonsterDetector;
class NavAgent;
class PlayerController;
class PlayerStorage;
class Renderer;
class ResourcesStorage;
class StepTracesMonster;

class EnemyMonster : public Component, public IMonster {
public:
    using MonsterType = hunt::MonsterType;

    /// Seconds of the turn towards the hero at the start of an attack.
    static constexpr float kFaceTargetSeconds = 0.15f;
    /// Metres above the ground at which the taken head starts its flight.
    static constexpr float kHeadStartHeight = 0.1f;
    /// Seconds the head waits on the ground before it flies into the bag.
    static constexpr float kHeadDelayToMove = 0.6f;
    /// Metres above the hero where the "+1" with the head's icon shows.
    static constexpr float kHitPointRise = 2.0f;
    /// Seconds the hero takes to step onto the finishing zone, and home to the hub.
    static constexpr float kHeroMoveSeconds = 0.1f;
    /// After the last task's head: the result panel, the change screen, then home (seconds, each
    /// after the one before).
    static constexpr float kResultPanelDelay = 2.5f;
    static constexpr float kChangeLocationDelay = 2.0f;
    static constexpr float kHomeDelay = 0.4f;

    // ---- shared assets (editor) ----
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    const ResourcesStorage* resourcesStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;

    // ---- authored ----
    MonsterType TypeMonster = MonsterType::Wolf;
    /// The head this monster yields; also the key of its balance row and of the player's level.
    hunt::ResourceType resourceType = hunt::ResourceType::Wolf_Head;
    /// An attack routine is running (set by the species' attack).
    bool AttackInProgress = false;
    /// Metres: how near the hero must be for an attack to start, and, per species, for it to hit.
    float RangeAttack = 2.0f;
    /// Points of one hit on the hero; the balance value replaces it when the monster is readied.
    int damage = 10;
    /// Skip kneeling and finishing: the head is taken at once (helpers).
    bool fastDeath = false;
    /// The sword the hero draws against it.
    hunt::SwordType swordType = hunt::SwordType::Monster;

    // ---- parts (editor) ----
    Ref<HeroStats> stats;
    Ref<BodyGlow> bodyGlow;
    Ref<MonsterAnimationController> animationController;
    /// Where the head's flight starts.
    Ref<hunt::Transform> headTransform;
    /// Hidden when the head is taken.
    std::vector<Ref<GameObject>> headParts;
    /// The finishing zone beside the monster; hidden except while the beaten monster waits.
    Ref<BarEventZone> eventZone;
    Ref<NavAgent> meshAgent;
    /// The body the hero's strikes and the other walkers meet; on the monster's root.
    Ref<CapsuleCollider> capsuleColliderMonster;
    /// Tracks from this monster's body to the next task's monster.
    Ref<StepTracesMonster> stepTracesMonster;
    std::vector<Ref<Renderer>> skinnedMeshRendererBodies;
    /// Copied onto every body renderer when the head is taken.
    std::shared_ptr<Material> deathMaterial;
    Ref<hunt::MonsterDetector> MonsterDetector;

    // ---- behaviour ----
    hunt::StateMachine stateMachine;
    hunt::MonsterBaseState MonsterBaseState{*this};
    hunt::MonsterAttackState MonsterAttackState{*this};
    hunt::MonsterDeathState MonsterDeathState{*this};
    /// Raised when a parent monster dies.
    Event<> OnDeathParentMonsterAction;
    /// Monsters that must die before this one can be finished (the helper of a main monster).
    std::vector<Ref<EnemyMonster>> parentMonsters;

    ~EnemyMonster() override;

    /// Metres per second the agent walks now.
    float MoveSpeed() const;
    bool IsDead() const;
    /// The hero the detector picks (the nearest), or null.
    PlayerController* Target() const;

    // ---- IEnemy / IMonster ----
    Component& EnemyObject() override { return *this; }
    hunt::Transform& Transform() override { return transform(); }
    HeroStats& Stats() override;
    hunt::SwordType SwordType() const override { return swordType; }
    void SetSwordType(hunt::SwordType type) override { swordType = type; }
    /// Ready for play: detector, health and damage from the balance, agent and body on, zone
    /// hidden, standing. Called by the location build and each time the tracks show the monster.
    void PrepareToLevel() override;
    hunt::ResourceType ResourceType() const override { return resourceType; }
    /// The head has been taken.
    bool ExecutedHead() const override { return executedHead_; }
    /// `_parent` (an EnemyMonster) must die first; its death reaches this monster. Twice is once.
    void AddParentMonster(IMonster& _parent) override;

    /// Stops the monster's tweens and turns it to face its target; the species add the strike.
    virtual void PlayAttack();

    /// Walks to `_target`, stopping `_stoppingDistance` metres short (only while active and on
    /// the mesh).
    void SetDestinationAgent(const Vector3& _target, float _stoppingDistance);
    void ClearDestinationAgent();
    /// Agent and body collider on or off.
    void SetActiveAgent(bool _active);
    void ShowEventZone(bool _show);

    // ---- the death sequence ----
    void OnDamaged();
    void OnDeath();
    void OnDeathParentMonster();
    void PrepareToFinishDeath();
    void FinishAttack();
    void ToFinishDeath();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "EnemyMonster"; }

protected:
    void Prepare();
    /// Runs the species' attack routine; AttackInProgress stays true until the routine clears it
    /// (or the monster is readied again or hidden, which cuts the attack short).
    void StartAttack(Routine attack);
    /// The attack was cut short: put the telegraph (and anything thrown) away at once.
    virtual void ResetAttack() {}
    /// One hit on `target`: `damage` points.
    void HitTarget(PlayerController& target) const;
    /// The location the hero is in (the one built last), or null.
    Level* CurrentLevel() const;
    PlayerController* Hero() const;
    Routine WaitEndLocation();
    Routine GenerateNextMonster();

private:
    RoutineHandle attackRoutine_;
    bool executedHead_ = false;
    // Set by the first death report, cleared when readied again.
    bool deathHandled_ = false;
    // The finishing zone was used: a late parent death must not show it again.
    bool finishStarted_ = false;
    Subscriptions subscriptions_{this};
    Subscriptions swipeSubscription_{this};
    // Parent deaths are heard for as long as this monster lives, enabled or not.
    Subscriptions parentSubscriptions_{this};
};

}  // namespace hunt
