#include "game/monsters/EnemyMonster.h"

#include <algorithm>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/enemies/HitPointController.h"
#include "game/events/UIMiniGameEvents.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameStorage.h"
#include "game/frame/ResourcesStorage.h"
#include "game/frame/UIController.h"
#include "game/hero/AnimationController.h"
#include "game/hero/BodyGlow.h"
#include "game/hero/HeroStats.h"
#include "game/hero/PlayerController.h"
#include "game/monsters/MonsterAnimationController.h"
#include "game/monsters/MonsterDetector.h"
#include "game/player/PlayerStorage.h"
#include "game/resources/ResourcePoolController.h"
#include "game/world/BarEventZone.h"
#include "game/world/Hub.h"
#include "game/world/Level.h"
#include "game/world/LevelZone.h"
#include "game/world/LocationController.h"
#include "game/world/StepTracesMonster.h"

namespace hunt {

namespace {

// What a head that reaches the bag books: the head itself, its sale value at the species' level
// (raised by the finishing blow just before), and a "+1" with its icon over the hero. It runs
// when the flight lands, perhaps after the monster (or its location) is gone, so it holds only
// run-long assets and a weak hero.
void BookHead(PlayerStorage* playerStorage, const GameStorage* gameStorage, const ResourcesStorage* resources,
              ResourceType type, const Ref<PlayerController>& hero) {
    if (playerStorage == nullptr || playerStorage->ConcretePlayerData == nullptr) return;
    PlayerData& record = *playerStorage->ConcretePlayerData;
    record.PlayerInventory.AddResource(type, 1);
    if (gameStorage != nullptr) {
        const int price = gameStorage->GameParameters().Balance.ResourcesBalance.GetResourcePrice(
            type, record.PlayerWorld.GetResourceLevel(type));
        if (InventoryItem* item = record.PlayerInventory.GetInventoryItem(type)) item->AddPrice(price);
    }
    if (PlayerController* player = hero.get()) {
        const Resource* resource = resources != nullptr ? resources->Resources.GetResource(type) : nullptr;
        HitPointController::PlayHitPointAction.Raise(
            player->transform().position() + kVector3Up * EnemyMonster::kHitPointRise, 1, Color::white(),
            resource != nullptr ? resource->Icon : Sprite{}, 1.0f);
    }
}

}  // namespace

EnemyMonster::~EnemyMonster() = default;

float EnemyMonster::MoveSpeed() const {
    const NavAgent* agent = meshAgent.get();
    return agent != nullptr ? glm::length(agent->velocity()) : 0.0f;
}

bool EnemyMonster::IsDead() const {
    const HeroStats* health = stats.get();
    return health != nullptr && health->IsDead;
}

PlayerController* EnemyMonster::Target() const {
    hunt::MonsterDetector* detector = MonsterDetector.get();
    return detector != nullptr ? detector->Target() : nullptr;
}

HeroStats& EnemyMonster::Stats() {
    HUNT_ASSERT(stats, "an EnemyMonster needs its HeroStats (EnemyMonster::stats; MonsterBuilder sets it)");
    return *stats;
}

Level* EnemyMonster::CurrentLevel() const {
    if (dependencyContainerSO == nullptr) return nullptr;
    hunt::LocationController* locations = dependencyContainerSO->LocationController.get();
    return locations != nullptr ? locations->CurrencyLevel.get() : nullptr;
}

PlayerController* EnemyMonster::Hero() const {
    return dependencyContainerSO != nullptr ? dependencyContainerSO->PlayerController.get() : nullptr;
}

// ---- readying ----------------------------------------------------------------------------------

void EnemyMonster::PrepareToLevel() { Prepare(); }

void EnemyMonster::Prepare() {
    deathHandled_ = false;
    finishStarted_ = false;
    if (attackRoutine_) StopRoutine(attackRoutine_);
    AttackInProgress = false;
    ResetAttack();
    if (hunt::MonsterDetector* detector = MonsterDetector.get()) detector->Init();
    if (HeroStats* health = stats.get()) {
        if (gameStorageSO != nullptr) {
            const EnemiesBalance& balance = gameStorageSO->GameParameters().Balance.EnemiesBalance;
            health->SetHealth(balance.GetCurrencyMonsterHealth(resourceType));
            damage = balance.GetCurrencyMonsterDamage(resourceType);
        } else {
            health->SetHealth(health->MaxHealth);
        }
    }
    // The body comes back with the agent: a monster readied after lying beaten is whole again.
    SetActiveAgent(true);
    ShowEventZone(false);
    if (MonsterAnimationController* animation = animationController.get()) animation->StandUp();
    stateMachine = hunt::StateMachine{};
    stateMachine.Initialize(MonsterBaseState);
}

void EnemyMonster::AddParentMonster(IMonster& _parent) {
    EnemyMonster* parent = ComponentCast<EnemyMonster>(&_parent.EnemyObject());
    HUNT_ASSERT(parent != nullptr,
                "AddParentMonster takes a monster built on EnemyMonster (MonsterBuilder's templates)");
    HUNT_ASSERT(parent != this, "a monster cannot wait for its own death; pass the helper to AddParentMonster");
    const bool known = std::any_of(parentMonsters.begin(), parentMonsters.end(),
                                   [parent](const Ref<EnemyMonster>& p) { return p.get() == parent; });
    if (known) return;
    Ref<EnemyMonster> self = this;
    parentSubscriptions_.Add(parent->Stats().OnDeathAction, [self] {
        if (EnemyMonster* monster = self.get()) monster->OnDeathParentMonsterAction.Raise();
    });
    parentMonsters.emplace_back(parent);
}

// ---- lifecycle -----------------------------------------------------------------------------------

void EnemyMonster::OnEnable() {
    subscriptions_.Clear();
    if (HeroStats* health = stats.get()) {
        subscriptions_.Add(health->OnDeathAction, [this] { OnDeath(); });
        subscriptions_.Add(health->OnDamagedAction, [this] { OnDamaged(); });
    }
    if (BarEventZone* zone = eventZone.get()) {
        subscriptions_.Add(zone->OnInteractedAction, [this] { PrepareToFinishDeath(); });
    }
    subscriptions_.Add(OnDeathParentMonsterAction, [this] { OnDeathParentMonster(); });
}

void EnemyMonster::OnDisable() {
    subscriptions_.Clear();
    swipeSubscription_.Clear();
    // Hidden or going: the attack routine stops with the object, so the attack is over, and a
    // warning left on the ground would warn of nothing.
    if (!scene().IsTearingDown()) {
        if (!gameObject().activeInHierarchy()) AttackInProgress = false;
        ResetAttack();
    }
}

void EnemyMonster::LateUpdate() {
    if (State* state = stateMachine.CurrentState) state->LogicUpdate();
    if (MonsterAnimationController* animation = animationController.get()) {
        const NavAgent* agent = meshAgent.get();
        const float top = agent != nullptr ? agent->speed : 0.0f;
        animation->SetMoveSpeed(top > 0.0f ? std::clamp(MoveSpeed() / top, 0.0f, 1.0f) : 0.0f);
    }
}

// ---- movement and attack -------------------------------------------------------------------------

void EnemyMonster::PlayAttack() {
    TweenManager::KillTarget(scene(), &transform());
    PlayerController* target = Target();
    if (target == nullptr) return;
    Vector3 at = target->transform().position();
    at.y = transform().position().y;
    if (glm::length(at - transform().position()) > 1e-3f) DOLookAt(transform(), at, kFaceTargetSeconds);
}

void EnemyMonster::StartAttack(Routine attack) {
    AttackInProgress = true;
    attackRoutine_ = StartRoutine(std::move(attack));
}

void EnemyMonster::HitTarget(PlayerController& target) const {
    if (HeroStats* health = target.HeroStats.get()) health->Damage(damage);
}

void EnemyMonster::SetDestinationAgent(const Vector3& _target, float _stoppingDistance) {
    NavAgent* agent = meshAgent.get();
    if (!isActiveAndEnabled() || agent == nullptr || !agent->isActiveAndEnabled() || !agent->IsOnNavMesh()) return;
    agent->stoppingDistance = _stoppingDistance;
    agent->SetDestination(_target);
}

void EnemyMonster::ClearDestinationAgent() {
    NavAgent* agent = meshAgent.get();
    if (!isActiveAndEnabled() || agent == nullptr || !agent->isActiveAndEnabled() || !agent->IsOnNavMesh()) return;
    agent->ResetPath();
}

void EnemyMonster::SetActiveAgent(bool _active) {
    if (NavAgent* agent = meshAgent.get()) agent->SetEnabled(_active);
    if (CapsuleCollider* body = capsuleColliderMonster.get()) body->SetEnabled(_active);
}

void EnemyMonster::ShowEventZone(bool _show) {
    if (BarEventZone* zone = eventZone.get()) zone->gameObject().SetActive(_show);
}

// ---- the death sequence ----------------------------------------------------------------------------

void EnemyMonster::OnDamaged() {
    if (hunt::BodyGlow* glow = bodyGlow.get()) glow->Play();
}

void EnemyMonster::OnDeath() {
    // A blow on the beaten body reports the death again; the sequence runs once.
    if (deathHandled_) return;
    deathHandled_ = true;
    if (fastDeath) {
        ToFinishDeath();
        return;
    }
    if (MonsterAnimationController* animation = animationController.get()) animation->PlayExecutionIdle();
    OnDeathParentMonster();
    stateMachine.ChangeState(MonsterDeathState);
}

void EnemyMonster::OnDeathParentMonster() {
    const bool parentsDead = std::all_of(parentMonsters.begin(), parentMonsters.end(),
                                         [](const Ref<EnemyMonster>& p) { return !p || p->IsDead(); });
    ShowEventZone(parentsDead && IsDead() && !finishStarted_ && !executedHead_);
}

void EnemyMonster::PrepareToFinishDeath() {
    finishStarted_ = true;
    swipeSubscription_.Clear();
    swipeSubscription_.Add(UIMiniGameEvents::SwipedSucceffulyAction, [this] { FinishAttack(); });
    ShowEventZone(false);
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::MiniGame);
    PlayerController* hero = Hero();
    BarEventZone* zone = eventZone.get();
    if (hero != nullptr && zone != nullptr) {
        const Level* level = CurrentLevel();
        hero->ChangePlayerPostion(zone->transform(), kHeroMoveSeconds,
                                  level != nullptr ? level->WorldType : hero->CurrencyWorld, true);
    }
}

void EnemyMonster::FinishAttack() {
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::None);
    if (playerStorageSO != nullptr && playerStorageSO->ConcretePlayerData != nullptr) {
        playerStorageSO->ConcretePlayerData->PlayerWorld.AddMonsterLevel(resourceType);
    }
    PlayerController* hero = Hero();
    hunt::AnimationController* strike = hero != nullptr ? hero->AnimationController.get() : nullptr;
    swipeSubscription_.Clear();
    if (strike == nullptr) {
        ToFinishDeath();
        return;
    }
    Ref<EnemyMonster> self = this;
    strike->Attack(
        [self](float) {
            if (EnemyMonster* monster = self.get()) monster->ToFinishDeath();
        },
        nullptr, hunt::SwordType::Monster);
}

void EnemyMonster::ToFinishDeath() {
    if (executedHead_) return;
    for (const Ref<Renderer>& body : skinnedMeshRendererBodies) {
        if (Renderer* renderer = body.get(); renderer != nullptr && deathMaterial != nullptr) {
            renderer->sharedMaterials = {std::make_shared<Material>(*deathMaterial)};
        }
    }

    PlayerController* hero = Hero();
    if (hero != nullptr) {
        const Vector3 head = headTransform ? headTransform->position() : transform().position();
        Ref<PlayerController> heroRef = hero;
        PlayerStorage* playerStorage = playerStorageSO;
        const GameStorage* gameStorage = gameStorageSO;
        const ResourcesStorage* resources = resourcesStorageSO;
        const hunt::ResourceType type = resourceType;
        ResourcePoolController::PlayResourceMoveWithJumpAction.Raise(
            Vector3(head.x, kHeadStartHeight, head.z), &hero->transform(), type,
            [playerStorage, gameStorage, resources, type, heroRef] {
                BookHead(playerStorage, gameStorage, resources, type, heroRef);
            },
            false, kHeadDelayToMove);
    }

    for (const Ref<GameObject>& part : headParts) {
        if (GameObject* object = part.get()) object->SetActive(false);
    }
    if (MonsterAnimationController* animation = animationController.get()) animation->Death(true);
    executedHead_ = true;

    // Only the task's own monster completes it; a helper finished first stops here, and a head
    // taken once every task is done starts nothing.
    Level* level = CurrentLevel();
    const IMonster* current = level != nullptr ? level->GetCurrencyMonster() : nullptr;
    if (current == nullptr || !current->ExecutedHead()) return;
    if (playerStorageSO == nullptr || playerStorageSO->ConcretePlayerData == nullptr) return;
    PlayerWorld& world = playerStorageSO->ConcretePlayerData->PlayerWorld;
    const std::shared_ptr<CurrencyTaskData> task = world.GetCurrencyTaskData();
    if (task == nullptr) return;
    task->SetCompletedTask(true);
    if (world.GetCurrencyTaskData() == nullptr) {
        StartRoutine(WaitEndLocation());
    } else {
        UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
        StartRoutine(GenerateNextMonster());
    }
}

Routine EnemyMonster::WaitEndLocation() {
    co_await WaitSeconds(kResultPanelDelay);
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::LevelResult);
    co_await WaitSeconds(kChangeLocationDelay);
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::ChangeLocation);
    co_await WaitSeconds(kHomeDelay);
    PlayerController* hero = Hero();
    hunt::Hub* hub = dependencyContainerSO != nullptr ? dependencyContainerSO->Hub.get() : nullptr;
    hunt::Transform* spawn = hub != nullptr ? hub->HeroSpawnPoint.get() : nullptr;
    if (hero != nullptr && spawn != nullptr) hero->ChangePlayerPostion(*spawn, kHeroMoveSeconds, WorldType::Hub, false);
}

Routine EnemyMonster::GenerateNextMonster() {
    Ref<Level> location = CurrentLevel();
    if (!location) co_return;
    if (LevelZone* zone = location->GetLevelZoneByType(LevelZone::Type::Monster)) {
        location->ClearAllZones();
        location->SetZone(LevelZone::Type::Monster, zone);
    } else {
        Debug::LogError("Failed get_levelZoneByType: " + gameObject().name);
    }
    // The placement belongs to the location: it goes on (and stops) with it, not with this body.
    const RoutineHandle placing = location->StartRoutine(location->PrepareMonster());
    co_await WaitForRoutine(placing);
    if (!location) co_return;
    if (StepTracesMonster* tracks = stepTracesMonster.get()) {
        tracks->Begin(location->GetZonePointByType(LevelZone::Type::Monster));
    }
}

}  // namespace hunt
