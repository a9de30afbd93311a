/*
 * Drives the hero: each late update turns the joystick into movement and picks the nearest enemy,
 * and letting go of the stick starts a strike. The strike reports back through callbacks, first to
 * DealDamage and then to AttackEnded, which may start the next one. `isMove` is the shared gate:
 * strikes and scripted moves clear it, and their ends set it again through SetActiveControl. Hits
 * on the hero restart his regeneration, and death stops it and leads to the death panel. The
 * references asserted in Awake are used later without further checks in many places.
 */
#include "game/hero/PlayerController.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/CharacterMover.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Joystick.h"
#include "game/camera/CineCameraController.h"
#include "game/events/ParticleControllerEvents.h"
#include "game/events/SoundManagerEvents.h"
#include "game/events/UIUpgradeBuildEvents.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameStorage.h"
#include "game/frame/Tags.h"
#include "game/frame/UIController.h"
#include "game/hero/AnimationController.h"
#include "game/hero/AttackTarget.h"
#include "game/hero/EnemiesDetector.h"
#include "game/hero/HeroStats.h"
#include "game/hero/HeroTools.h"
#include "game/hero/PlayerTargetArrow.h"
#include "game/hero/TracesSensor.h"

namespace hunt {

namespace {

// Metres above the hero's feet where the sparks of a hit on him burst (about his chest).
constexpr float kHitSparksHeight = 1.1f;

// Null when the animation driver is missing or has no tools; callers then skip the tool change.
hunt::HeroTools* ToolsOf(const Ref<hunt::AnimationController>& animation) {
    hunt::AnimationController* controller = animation.get();
    return controller != nullptr ? controller->HeroTools.get() : nullptr;
}

}  // namespace

float PlayerController::MoveSpeed() const {
    const CharacterMover* mover = characterMover.get();
    return mover != nullptr ? Magnitude(mover->velocity()) : 0.0f;
}

void PlayerController::Awake() {
    HUNT_ASSERT(dependencyContainerSO != nullptr, "set PlayerController::dependencyContainerSO before the hero wakes");
    HUNT_ASSERT(gameStorageSO != nullptr, "set PlayerController::gameStorageSO before the hero wakes");
    HUNT_ASSERT(characterMover, "give the hero a CharacterMover and set PlayerController::characterMover");
    HUNT_ASSERT(HeroStats, "give the hero a HeroStats and set PlayerController::HeroStats");
    HUNT_ASSERT(AnimationController, "set PlayerController::AnimationController (the hero model's driver)");
    HUNT_ASSERT(enemiesDetector, "give the hero an EnemiesDetector and set PlayerController::enemiesDetector");
    // Other systems that hold the container can reach the hero through it from here on.
    dependencyContainerSO->PlayerController = this;
}

// The track sensor and the stats must be set before this runs, since their events are joined only
// here. OnDisable drops all subscriptions, so enabling the hero again does not double them.
void PlayerController::OnEnable() {
    subscriptions_.Add(GameManager::PrepareLevelAction, [this] { PrepareToLevel(); });
    subscriptions_.Add(Joystick::PointerUpAction, [this] { PointerUp(); });
    subscriptions_.Add(UIUpgradeBuildEvents::OnUpgradePlayerPropertyAction,
                       [this](PlayerPropertyType type) { OnUpgradePlayerProperty(type); });
    if (TracesSensor* detector = StepDetector.get()) {
        subscriptions_.Add(detector->OnEnterFindTracersAction, [this] { OnEnterFindTracers(); });
        subscriptions_.Add(detector->OnExitFindTracersAction, [this] { OnExitFindTracers(); });
    }
    if (hunt::HeroStats* stats = HeroStats.get()) {
        subscriptions_.Add(stats->OnDamagedAction, [this] { OnDamaged(); });
        subscriptions_.Add(stats->OnDeathAction, [this] { OnDeath(); });
    }
}

void PlayerController::OnDisable() { subscriptions_.Clear(); }

// ---- steering ----

Vector2 PlayerController::StickDirection() const {
    const Joystick* stick = dependencyContainerSO->CurrencyJoystick.get();
    return stick != nullptr ? stick->Direction() : Vector2(0.0f);
}

// The rig's current camera comes first, then the main camera, and the world's right axis when
// there is neither.
Vector3 PlayerController::CameraRight() const {
    const Camera* camera = nullptr;
    if (const CineCameraController* rig = dependencyContainerSO->CameraController.get()) camera = rig->CurrencyCamera();
    if (camera == nullptr) camera = Camera::main();
    return camera != nullptr ? camera->transform().right() : kVector3Right;
}

void PlayerController::LateUpdate() {
    const bool dead = HeroStats->IsDead;
    CharacterMover* mover = characterMover.get();
    // While this gate is closed, during a strike for example, the target and the marker stay as
    // they were.
    if (!dead && isMove && mover != nullptr && mover->enabled() && dependencyContainerSO->InGame) {
        MoveHero();
        IEnemy* nearest = enemiesDetector->GetNearEnemy();
        currencyTarget = nearest != nullptr ? TrackedEnemy(*nearest) : TrackedEnemy();
        if (AttackTarget* marker = attackTarget.get()) {
            marker->SetTarget(nearest != nullptr ? &nearest->Transform() : nullptr);
        }
    }
    // Touching the stick interrupts a strike at once.
    if (AnimationController->InProgressAttack() && !IsZero(StickDirection())) {
        // The cancel ends in EndAttack rather than AttackEnded, so control returns without
        // chaining another strike.
        AnimationController->CancelAttack(dead, [this] { EndAttack(); });
    }
}

// Steps in order: read the stick, settle the fall speed, turn and run relative to the camera,
// blend the animation, then apply gravity. Runs only when LateUpdate has found the mover and
// allowed movement.
void PlayerController::MoveHero() {
    const float dt = Time::deltaTime;
    Transform& self = transform();
    CharacterMover& mover = *characterMover;
    const Joystick* stick = dependencyContainerSO->CurrencyJoystick.get();

    // A dizzy hero is treated as if the stick were centred: he does not run, but gravity and the
    // blend to idle go on.
    if (isDizzed || stick == nullptr) {
        horizontal = 0.0f;
        vertical = 0.0f;
    } else {
        horizontal = stick->Horizontal();
        vertical = stick->Vertical();
    }

    groundedPlayer = mover.isGrounded();
    // Without this reset the fall speed would keep growing while he stands, and he would drop at
    // full speed from the next ledge.
    if (groundedPlayer && playerVelocity.y < 0.0f) playerVelocity.y = 0.0f;

    Vector3 position = self.position();
    // Height 0 is the lowest the hero may be: a position of -0.2 is put back to 0 before he moves.
    if (position.y < 0.0f) {
        playerVelocity.y = 0.0f;
        self.SetPosition(Vector3(position.x, 0.0f, position.z));
    }

    // Right (1, 0, 0) crossed with up (0, 1, 0) gives forward (0, 0, 1).
    rightCamera = CameraRight();
    // Up on the stick means away from the camera along the ground, however the camera is tilted.
    forwardCamera = Cross(rightCamera, kVector3Up);

    moveVector = rightCamera * horizontal + forwardCamera * vertical;
    // A zero vector has no direction to look in, so a hero at rest keeps his facing.
    if (!IsZero(moveVector)) {
        self.SetRotation(Slerp(self.rotation(), LookRotation(moveVector), dt * kFacingRate));
    }

    // A full diagonal would be longer than one; the clamp keeps it to the running speed.
    moveVector = ClampMagnitude((rightCamera * horizontal + forwardCamera * vertical) * baseSpeed, baseSpeed) * dt;
    // The vector is now this frame's step in metres: at speed 5 and a frame of 0.02 s, a full
    // stick moves him 0.1 m.
    mover.Move(moveVector);

    hunt::AnimationController& animation = *AnimationController;
    // The speed is read after the run's Move and before the fall's, and only decides between 1
    // (running) and 0 (idle); the blend eases towards it.
    animation.SetState(Lerp(animation.CurrencyMoveState(), MoveSpeed() > 0.0f ? 1.0f : 0.0f, dt * kMoveBlendRate));

    // The factor is capped at 1 so that a long frame cannot turn him past the target direction.
    if (!IsZero(moveVector) && !IsZero(StickDirection())) {
        self.SetForward(Lerp(self.forward(), moveVector, std::min(1.0f, dt * kTurnRate)));
    }

    if (self.position().y >= 0.0f) {
        // Gravity changes the velocity first and the velocity then moves him, so the fall speeds
        // up from frame to frame.
        playerVelocity.y += gravityValue * dt;
        mover.Move(playerVelocity * dt);
    }
}

// ---- control and moves ----

void PlayerController::PrepareToLevel() {
    // Control is given back here whatever an earlier move or strike left behind, and the camera
    // takes the hub's zoom and follows the hero.
    SetActiveControl(true, true);
    CineCameraController::ChangeCameraOrphograhicSizeAction.Raise(CameraType::GameCamera,
                                                                  gameStorageSO->GameParameters().HubCameraZoom);
    CineCameraController::ChangeCameraTargetAction.Raise(CameraType::GameCamera, &transform(), FollowType::All);
    enemiesDetector->BeginWork();
}

// Two separate switches: `_isMove` allows steering and new strikes, `_active` enables the mover
// itself. LateUpdate needs both before it moves the hero.
void PlayerController::SetActiveControl(bool _isMove, bool _active) {
    isMove = _isMove;
    if (CharacterMover* mover = characterMover.get()) mover->SetEnabled(_active);
}

void PlayerController::RaiseZoom(WorldType worldType) const {
    const GameParameters& parameters = gameStorageSO->GameParameters();
    // Every world other than the hub uses the location zoom.
    CineCameraController::ChangeCameraOrphograhicSizeAction.Raise(
        CameraType::GameCamera, worldType == WorldType::Hub ? parameters.HubCameraZoom : parameters.LocationCameraZoom);
}

// `speed` is passed on as the tween's duration, so 2 means arriving after 2 seconds whatever the
// distance.
void PlayerController::ChangePlayerPostion(const Vector3& position, float speed, WorldType worldType) {
    RaiseZoom(worldType);
    // Stopping an unfinished move runs its end (world set, control back) before this move takes
    // control away again.
    TweenManager::KillTarget(scene(), &transform());
    // The mover is off as well, so that it does not work against the tween over the same
    // transform.
    SetActiveControl(false, false);
    Ref<PlayerController> self = this;
    auto arrive = [self, worldType] {
        if (PlayerController* hero = self.get()) {
            hero->SetPlayerWorld(worldType);
            hero->SetActiveControl(true, true);
        }
    };
    // The same end is bound to completion and to a kill, so an interrupted move also gives control
    // back. If it runs twice, the second run finds the world already set and raises no change.
    DOMove(transform(), position, speed).SetEase(Ease::Linear).OnComplete(arrive).OnKill(arrive);
}

// Like the move above, but it also turns the hero to the marker's angles, lets the caller keep the
// mover enabled, and leaves the camera zoom alone.
void PlayerController::ChangePlayerPostion(Transform& marker, float speed, WorldType worldType, bool _activeControl) {
    // Has to come before control is taken: the end of an older move would otherwise switch it back
    // on.
    TweenManager::KillTarget(scene(), &transform());
    SetActiveControl(false, _activeControl);
    Ref<PlayerController> self = this;
    auto arrive = [self, worldType] {
        if (PlayerController* hero = self.get()) {
            hero->SetPlayerWorld(worldType);
            hero->SetActiveControl(true, true);
        }
    };
    // The turn lasts as long as the move, so only the move carries the end callback.
    DORotate(transform(), marker.eulerAngles(), speed, RotateMode::Fast).SetEase(Ease::Linear);
    DOMove(transform(), marker.position(), speed).SetEase(Ease::Linear).OnComplete(arrive).OnKill(arrive);
}

void PlayerController::SetPlayerWorld(WorldType _world) {
    if (_world != CurrencyWorld) {
        // Raised before `CurrencyWorld` is stored, so a listener still reads the old world there
        // and gets the new one as the argument.
        ChangedWorldAction.Raise(_world);
        if (_world == WorldType::Hub) {
            if (hunt::PlayerTargetArrow* arrow = PlayerTargetArrow.get()) arrow->SetArrowTarget(nullptr);
        }
    }
    CurrencyWorld = _world;
    // Done even when the world is unchanged, so every arrival leaves the hero with empty hands.
    if (hunt::HeroTools* tools = ToolsOf(AnimationController)) {
        tools->ChangeTools(HeroToolType::None, HeroTools::SwordType::None);
    }
}

void PlayerController::PlayDizzy(float duration) {
    // A second call does not extend the first: dizzy for 2 seconds and called again after 1, he
    // still recovers at 2.
    if (isDizzed) return;
    isDizzed = true;
    AnimationController->Dizzy(true);
    dizzinessTimer_.Kill();
    // The callback holds a Ref and checks it, since the hero may be gone when the delay ends.
    Ref<PlayerController> self = this;
    dizzinessTimer_ = scene()
                          .GetSystem<TweenManager>()
                          .DelayedCall(duration,
                                       [self] {
                                           PlayerController* hero = self.get();
                                           if (hero == nullptr) return;
                                           if (hunt::AnimationController* animation = hero->AnimationController.get()) {
                                               animation->Dizzy(false);
                                           }
                                           hero->isDizzed = false;
                                       })
                          .SetLink(gameObject());
}

// ---- combat hooks ----

void PlayerController::PointerUp() {
    if (HeroStats->IsDead) return;
    // A hero the game is moving (the trip home, a step onto a zone) or holding still (a window
    // open) does not start a strike: turning to an enemy would stop the move half way, and the
    // move's end would then report him arrived where he is not.
    if (!isMove) return;
    const std::vector<TrackedEnemy>& inReach = enemiesDetector->GetAttackEnemy();
    IEnemy* nearest = enemiesDetector->GetNearEnemy();
    // The target is refreshed even when no strike follows, because a near enemy can still be out
    // of reach.
    currencyTarget = nearest != nullptr ? TrackedEnemy(*nearest) : TrackedEnemy();
    if (AnimationController->InProgressAttack() || inReach.empty()) return;
    // A copy, because the detector's list may change between the start of the swing and the blow.
    attackEnemies_.assign(inReach.begin(), inReach.end());

    // Steering stops for the swing and returns in EndAttack. MoveHero no longer blends the run
    // away meanwhile, so the state is set to idle at once.
    isMove = false;
    AnimationController->SetState(0.0f);
    hunt::SwordType sword = hunt::SwordType::People;
    if (nearest != nullptr) {
        // An older tween on the hero would compete with the turn to the enemy.
        TweenManager::KillTarget(scene(), &transform());
        DOLookAt(transform(), nearest->Transform().position(), kTurnToEnemySeconds).SetEase(Ease::Linear);
        sword = nearest->SwordType();
    }
    Ref<PlayerController> self = this;
    // The first callback deals the damage with the multiplier it is given, the second closes the
    // strike. The sword follows the nearest enemy's kind, though everyone in the copied list can
    // be hit.
    AnimationController->Attack(
        [self](float multiplier) {
            if (PlayerController* hero = self.get()) hero->DealDamage(multiplier);
        },
        [self] {
            if (PlayerController* hero = self.get()) hero->AttackEnded();
        },
        sword);
}

void PlayerController::DealDamage(float multiplier) {
    const int force = gameStorageSO->GameParameters().Balance.GetCurrencyProprtyValue(PlayerPropertyType::AttackForce);
    // The fraction is cut off: force 25 with multiplier 0.5 gives 12.
    const int damage = static_cast<int>(static_cast<float>(force) * multiplier);
    const Vector3 from = transform().position();
    const float reach = enemiesDetector->AttackRange;
    bool landed = false;
    // Only the reach is tested again: an enemy that stepped aside but stayed close is still hit.
    // By index, and by copy: a hit runs the enemy's own callbacks, which may reach back into the hero.
    for (std::size_t i = 0; i < attackEnemies_.size(); ++i) {
        const TrackedEnemy tracked = attackEnemies_[i];
        IEnemy* enemy = tracked.get();
        if (enemy == nullptr || Distance(from, enemy->Transform().position()) > reach) continue;
        hunt::HeroStats& stats = enemy->Stats();
        // Read before the hit: a killing blow counts as landed, a blow on a body already dead does
        // not.
        landed = landed || !stats.IsDead;
        stats.Damage(damage);
    }
    // One shake and one sound per blow, however many enemies it struck.
    if (landed) {
        CineCameraController::PlayShakeAction.Raise(ShakeType::InAim, kHitShakeSeconds);
        SoundManagerEvents::PlaySomeSoundOnce.Raise(SoundType::HitToSpider);
    }
}

void PlayerController::AttackEnded() {
    // Must come first: PointerUp returns at once while `isMove` is false. With the stick
    // untouched, strikes then follow each other as long as enemies are in reach.
    EndAttack();
    if (IsZero(StickDirection())) PointerUp();
}

// Shared by a finished and a cancelled strike, so trails go off and control returns either way.
void PlayerController::EndAttack() {
    if (hunt::HeroTools* tools = ToolsOf(AnimationController)) tools->ShowTrail(false);
    SetActiveControl(true, true);
}

// ---- listeners ----

void PlayerController::OnUpgradePlayerProperty(PlayerPropertyType /*type*/) { AnimationController->Upgraded(); }

// The tool in hand and the run and idle animations change together; OnExitFindTracers puts all
// three back, so keep the two in step.
void PlayerController::OnEnterFindTracers() {
    if (hunt::HeroTools* tools = ToolsOf(AnimationController)) {
        tools->ChangeTools(HeroToolType::Dandruff, HeroTools::SwordType::None);
    }
    AnimationController->SetHeroRun(AnimationSetValue::AnimationType::Run_Dandruff);
    AnimationController->SetHeroIdle(AnimationSetValue::AnimationType::Idle_Dandruff);
}

void PlayerController::OnExitFindTracers() {
    if (hunt::HeroTools* tools = ToolsOf(AnimationController)) {
        tools->ChangeTools(HeroToolType::None, HeroTools::SwordType::None);
    }
    AnimationController->SetHeroRun(AnimationSetValue::AnimationType::Default);
    AnimationController->SetHeroIdle(AnimationSetValue::AnimationType::Default);
}

void PlayerController::StopRegeneration() {
    StopRoutine(regeneration_);
    regeneration_ = {};
}

void PlayerController::OnDamaged() {
    StopRegeneration();
    // A killing hit raises OnDeathAction before this event, so without the test a dead hero would
    // start healing and be revived by SetHealth.
    if (!HeroStats->IsDead) regeneration_ = StartRoutine(Regenerate());
    // A hit has to be felt even when the hero is off in a corner of the screen.
    CineCameraController::PlayShakeAction.Raise(ShakeType::Damaged, kDamagedShakeSeconds);
    SoundManagerEvents::PlaySomeSoundOnce.Raise(SoundType::HitToSpider);
    ParticleControllerEvents::PlayParticleAction.Raise(transform().position() + kVector3Up * kHitSparksHeight,
                                                       ParticleType::WitchHit);
}

Routine PlayerController::Regenerate() {
    // Each hit stops this routine and starts a new one, so the full wait must pass without a hit.
    // Health then returns to the maximum in one step.
    co_await WaitSeconds(kRegenerationSeconds);
    if (hunt::HeroStats* stats = HeroStats.get()) stats->SetHealth(stats->MaxHealth);
}

void PlayerController::OnDeath() {
    StopRegeneration();
    // Started after regeneration has stopped, so no pending heal can revive him while the sequence
    // runs.
    StartRoutine(DeathSequence());
}

Routine PlayerController::DeathSequence() {
    AnimationController->SetDeath(true);
    // Clears the panels first, so the death animation has the screen to itself until the delay is
    // over.
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::None);
    co_await WaitSeconds(kDeathPanelDelay);
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Death);
}

}  // namespace hunt
