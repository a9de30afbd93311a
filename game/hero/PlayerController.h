// The hero: steers the character mover from the on-screen stick relative to the camera, applies
// gravity, turns toward the direction of travel, moves the hero between places and worlds with
// short tweens, strikes the enemies within reach whenever the stick is let go, heals him fully a
// while after the last hit, plays the death sequence and swaps his hand tools at the edge of
// tracks. The rest of the game reaches the hero and his parts through
// DependencyContainer::PlayerController.
//
// Lifecycle: one component on the hero's object. Set the references below before it wakes (build
// the hero inside a Scene::BuildScope): Awake registers it in the registry; the listeners are
// subscribed while it is enabled. The hero is not steerable until PrepareToLevel (raised by the
// start-up sequence) and moves only while DependencyContainer::InGame is true. Steering runs in
// LateUpdate, after every Update of the frame and after the frame's tweens.
//
// Required: dependencyContainerSO, gameStorageSO, characterMover, HeroStats, AnimationController
// (with its HeroTools), enemiesDetector. The other parts may be missing; what needs them is skipped.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/signal/Subscriptions.h"
#include "engine/tween/Tween.h"
#include "game/events/PlayerControllerEvents.h"
#include "game/hero/TrackedEnemy.h"
#include "game/types/PlayerPropertyType.h"
#include "game/types/WorldType.h"

namespace hunt {

class AnimationController;
class AttackTarget;
class CharacterMover;
class DependencyContainer;
class EnemiesDetector;
class GameStorage;
class HeroBag;
class HeroStats;
class IEnemy;
class PlayerTargetArrow;
class ResourcesStack;
class TracesSensor;

class PlayerController : public Component, public PlayerControllerEvents {
public:
    /// Per second: how fast the hero's rotation follows the stick.
    static constexpr float kFacingRate = 15.0f;
    /// Per second: how fast the move blend follows running / standing.
    static constexpr float kMoveBlendRate = 30.0f;
    /// Per second: how fast the forward axis swings toward the move (capped at once per frame).
    static constexpr float kTurnRate = 50.0f;
    /// Seconds without a hit before the hero heals fully.
    static constexpr float kRegenerationSeconds = 2.5f;
    /// Seconds between the hero's fall and the death panel.
    static constexpr float kDeathPanelDelay = 1.5f;
    /// Seconds the hero takes to face the enemy he strikes.
    static constexpr float kTurnToEnemySeconds = 0.3f;
    /// Seconds the camera shakes when the hero is hit, and when his strike lands.
    static constexpr float kDamagedShakeSeconds = 0.3f;
    static constexpr float kHitShakeSeconds = 0.15f;

    // ---- references (editor) ----
    DependencyContainer* dependencyContainerSO = nullptr;
    /// Camera zooms.
    GameStorage* gameStorageSO = nullptr;
    Ref<hunt::AnimationController> AnimationController;
    Ref<TracesSensor> StepDetector;
    Ref<hunt::HeroBag> HeroBag;
    Ref<hunt::PlayerTargetArrow> PlayerTargetArrow;
    Ref<hunt::ResourcesStack> ResourcesStack;
    Ref<hunt::HeroStats> HeroStats;
    Ref<CharacterMover> characterMover;
    Ref<EnemiesDetector> enemiesDetector;
    Ref<AttackTarget> attackTarget;
    /// Running speed, metres per second; > 0.
    float baseSpeed = 5.0f;

    // ---- state (shown in tools, not stored) ----
    /// The mover touched the ground in its last move.
    bool groundedPlayer = false;
    /// Stunned: the stick reads as zero.
    bool isDizzed = false;
    /// The hero may be steered.
    bool isMove = false;
    WorldType CurrencyWorld = WorldType::Hub;
    /// Metres per second squared.
    float gravityValue = -9.81f;
    /// Only the vertical part is ever changed (metres per second).
    Vector3 playerVelocity{0.0f};
    /// This frame's horizontal displacement (metres).
    Vector3 moveVector{0.0f};
    /// This frame's stick input, -1..1.
    float horizontal = 0.0f;
    float vertical = 0.0f;
    /// This frame's camera axes on which the stick is laid.
    Vector3 rightCamera{0.0f};
    Vector3 forwardCamera{0.0f};
    /// The nearest enemy this frame (reads as none once that enemy is destroyed).
    TrackedEnemy currencyTarget;

    /// Length of the mover's current velocity (metres per second).
    float MoveSpeed() const;

    /// Start of play: steerable, the game camera zooms to the hub and follows the hero, the enemy
    /// detector starts.
    void PrepareToLevel();
    void SetActiveControl(bool _isMove, bool _active);
    /// Slides the hero to `position` in `speed` seconds (a duration, >= 0) with the mover off and
    /// zooms the game camera for `worldType`; at the end (or when stopped) the hero is in
    /// `worldType` and steerable again.
    void ChangePlayerPostion(const Vector3& position, float speed, WorldType worldType);
    /// Slides and turns the hero onto `marker` in `speed` seconds; the mover stays as
    /// `_activeControl` says during the move. The zoom is left alone.
    void ChangePlayerPostion(Transform& marker, float speed, WorldType worldType, bool _activeControl);
    void SetPlayerWorld(WorldType _world);
    /// Stuns the hero for `duration` seconds unless he is stunned already.
    void PlayDizzy(float duration);
    /// The finger left the stick: turn to the nearest enemy and strike every enemy within reach.
    void PointerUp();
    /// An attack ended or was cancelled: the hero is steerable again.
    void EndAttack();

    void OnUpgradePlayerProperty(PlayerPropertyType type);
    void OnEnterFindTracers();
    void OnExitFindTracers();
    void OnDamaged();
    void OnDeath();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "PlayerController"; }

private:
    void MoveHero();
    /// Right axis of the camera the rig shows (the main camera without a rig; world right without any).
    Vector3 CameraRight() const;
    Vector2 StickDirection() const;
    void StopRegeneration();
    Routine Regenerate();
    Routine DeathSequence();
    void RaiseZoom(WorldType worldType) const;
    /// The damage moment of a strike: every enemy chosen when it started that is still in reach.
    void DealDamage(float multiplier);
    /// The strike is over: control back, and strike again while the stick rests.
    void AttackEnded();

    // The enemies a strike was started against: the detector's own list is rebuilt by every search.
    std::vector<TrackedEnemy> attackEnemies_;
    RoutineHandle regeneration_;
    Tween dizzinessTimer_;
    // Leaves the objects OnEnable subscribed to even if the fields changed since.
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
