/*
 * Builds a hunting location over several frames, then shows or hides its monster by the progress
 * of the tracks. PrepareLevel starts LoadingLevel, which hands out the zones, places the point of
 * interest, the camps and the monster in that order, and finally runs the callback. The zones
 * carry data between the steps: reserving one draws a point, and later steps read it back by type.
 * The current task is looked up twice, once for the point of interest and once for the monster.
 */
#include "game/world/Level.h"

#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/Random.h"
#include "engine/nav/NavSurface.h"
#include "game/enemies/EnemiesStorage.h"
#include "game/enemies/IMonster.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameStorage.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTargetArrow.h"
#include "game/player/PlayerStorage.h"
#include "game/world/InterestPoint.h"
#include "game/world/InterestPointStorage.h"
#include "game/world/StepTracesInterestPoint.h"

namespace hunt {

void Level::OnEnable() { ListenToTracks(); }

void Level::OnDisable() { subscriptions_.Clear(); }

void Level::ListenToTracks() {
    // OnEnable and PrepareInterestPoint both come here; clearing first keeps one subscription, so
    // a progress update is not handled twice.
    subscriptions_.Clear();
    if (InterestPoint* point = CurrrencyInterestPoint.get()) {
        if (StepTracesInterestPoint* traces = point->StepTraces.get()) {
            subscriptions_.Add(traces->OnUpdatedStepsAction, [this](float time) { OnUpdatedSteps(time); });
        }
    }
}

bool Level::IsBuilding() const { return IsRoutineRunning(building_); }

void Level::PrepareLevel(std::function<void()> _locationLoaded) {
    // LoadingLevel calls its callback as the last step, so a build stopped here does not report
    // its location as loaded.
    if (building_) StopRoutine(building_);
    building_ = StartRoutine(LoadingLevel(std::move(_locationLoaded)));
}

Routine Level::LoadingLevel(std::function<void()> _callback) {
    if (NavSurface* surface = meshSurfaceEnemies.get()) surface->SetEnabled(false);
    PrepareZones();
    co_await PrepareInterestPoint();
    co_await PrepareCampfireRobbers();
    // On again before the monster is placed, because its agent joins the mesh as it wakes.
    if (NavSurface* surface = meshSurfaceEnemies.get()) surface->SetEnabled(true);
    co_await PrepareMonster();
    // Zero progress is not above one half, so this hides the monster just placed.
    OnUpdatedSteps(0.0f);
    if (_callback) _callback();
}

void Level::PrepareZones() {
    // Each SetZone takes one zone from the free ones, so a build needs at least three. Without the
    // clearing, a rebuild would start with fewer: of six zones, two builds would use up the lot
    // and a third would find none.
    ClearAllZones();
    SetZone(LevelZone::Type::Hero);
    SetZone(LevelZone::Type::InterestPoint);
    SetZone(LevelZone::Type::Monster);
}

void Level::ClearAllZones() {
    for (const Ref<LevelZone>& zone : levelZones) {
        if (LevelZone* z = zone.get()) z->SetBusy(false, LevelZone::Type::None);
    }
}

void Level::SetZone(LevelZone::Type _type, LevelZone* _zoneExcept) {
    std::vector<LevelZone*> candidates = GetFreeZones();
    // With the default null this removes nothing, since GetFreeZones leaves null zones out.
    std::erase(candidates, _zoneExcept);
    HUNT_ASSERT(!candidates.empty(), "a location needs a free zone for every use it hands out");
    // Relies on the integer Range leaving out its upper end: with three candidates the index has
    // to be 0, 1 or 2.
    LevelZone* zone = candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    zone->SetBusy(true, _type);
}

Vector3 Level::GetZonePointByType(LevelZone::Type _type) const {
    LevelZone* zone = GetLevelZoneByType(_type);
    // Without a zone of that type the answer is the origin, the same value a free zone's
    // RandomPoint holds.
    return zone != nullptr ? zone->RandomPoint : Vector3(0.0f);
}

LevelZone* Level::GetLevelZoneByType(LevelZone::Type _type) const {
    for (const Ref<LevelZone>& zone : levelZones) {
        if (LevelZone* z = zone.get(); z != nullptr && z->ZoneType == _type) return z;
    }
    return nullptr;
}

std::vector<LevelZone*> Level::GetFreeZones() const {
    std::vector<LevelZone*> free;
    for (const Ref<LevelZone>& zone : levelZones) {
        if (LevelZone* z = zone.get(); z != nullptr && !z->IsBusy) free.push_back(z);
    }
    return free;
}

Vector3 Level::HeroSpawnPoint() const {
    for (const Ref<LevelZone>& zone : levelZones) {
        if (LevelZone* z = zone.get(); z != nullptr && z->ZoneType == LevelZone::Type::Hero && z->IsBusy) {
            return z->RandomPoint;
        }
    }
    return Vector3(0.0f);
}

Routine Level::PrepareInterestPoint() {
    std::shared_ptr<CurrencyTaskData> task;
    if (playerStorageSO != nullptr && playerStorageSO->ConcretePlayerData) {
        task = playerStorageSO->ConcretePlayerData->PlayerWorld.GetCurrencyTaskData();
    }
    // A missing task, storage or template all end in null: the warning is logged and the build
    // goes on without a new point of interest.
    const Template* source = (task && interestPointStorageSO != nullptr)
                                 ? interestPointStorageSO->GetInterestPoint(task->PointOfInterest)
                                 : nullptr;
    if (source != nullptr) {
        GameObject& copy = source->Instantiate(scene(), enviromentContainer.get());
        CurrrencyInterestPoint = copy.GetComponent<InterestPoint>();
        // On a first build OnEnable had no point to listen to, so the subscription is made here,
        // once the reference is set.
        ListenToTracks();
        copy.transform().SetPosition(GetZonePointByType(LevelZone::Type::InterestPoint));
        if (InterestPoint* point = CurrrencyInterestPoint.get()) {
            if (StepTracesInterestPoint* traces = point->StepTraces.get()) {
                // PrepareMonster later reads the same stored point, so tracks and monster agree
                // although the monster does not exist yet.
                traces->SetMonsterPosition(GetZonePointByType(LevelZone::Type::Monster));
            }
            if (dependencyContainerSO != nullptr) {
                if (PlayerController* hero = dependencyContainerSO->PlayerController.get()) {
                    if (PlayerTargetArrow* arrow = hero->PlayerTargetArrow.get())
                        arrow->SetArrowTarget(&copy.transform());
                }
            }
        }
    } else {
        Debug::LogWarning("Level " + gameObject().name + ": no current task or no point of interest template");
    }
    co_await NextFrame();
}

Routine Level::PrepareCampfireRobbers() {
    campfireRobbers.clear();
    for (const Ref<LevelZone>& zoneRef : levelZones) {
        LevelZone* zone = zoneRef.get();
        // The point of interest's zone is not skipped: five zones, less the hero's and the
        // monster's, give three camps.
        if (zone == nullptr || zone->ZoneType == LevelZone::Type::Hero || zone->ZoneType == LevelZone::Type::Monster) {
            continue;
        }
        // A fresh draw, not RandomPoint: that is the origin in a free zone, and in the point of
        // interest's zone it would put the camp right on top of the point.
        const Vector3 point = zone->GetRandomPoint();
        if (enemiesStorageSO != nullptr && enemiesStorageSO->CampfireRobbersTemplate.valid()) {
            GameObject& camp =
                enemiesStorageSO->CampfireRobbersTemplate.Instantiate(scene(), enviromentContainer.get());
            camp.transform().SetPosition(point);
            campfireRobbers.push_back(&camp);
            // The camp readies its robbers; each holds still until the whole location is built.
            for (IEnemy* robber : camp.GetComponentsInChildren<IEnemy>(true)) robber->PrepareToLevel();
        }
        co_await NextFrame();
    }
}

IMonster* Level::GetCurrencyMonster() const {
    const GameObject* monster = CurrencyMonster.get();
    return monster != nullptr ? monster->GetComponent<IMonster>() : nullptr;
}

Routine Level::PrepareMonster() {
    std::shared_ptr<CurrencyTaskData> task;
    if (playerStorageSO != nullptr && playerStorageSO->ConcretePlayerData) {
        task = playerStorageSO->ConcretePlayerData->PlayerWorld.GetCurrencyTaskData();
    }
    const Template* monster =
        (task && enemiesStorageSO != nullptr) ? enemiesStorageSO->GetEnemyMonsterByType(task->MonsterType) : nullptr;
    // Reset up front, so a monster that comes alone does not keep its predecessor's helper in this
    // field.
    CurrencyHelper = nullptr;
    if (monster != nullptr && monster->valid()) {
        // Placed before it wakes, so its agent joins the mesh where it stands.
        GameObject& copy = Instantiate(*monster, GetZonePointByType(LevelZone::Type::Monster), kQuaternionIdentity,
                                       enviromentContainer.get());
        CurrencyMonster = &copy;
        IMonster* hunted = copy.GetComponent<IMonster>();
        HUNT_ASSERT(hunted != nullptr, "monster templates carry an IMonster on their root (MonsterBuilder)");
        hunted->PrepareToLevel();

        // No new null checks are needed for the player or enemies storage: a non-null monster
        // template means both were there above.
        const int level = playerStorageSO->ConcretePlayerData->PlayerWorld.GetResourceLevel(hunted->ResourceType());
        const int needed =
            gameStorageSO != nullptr ? gameStorageSO->GameParameters().Balance.EnemiesBalance.NeedLevelForHelpers : 4;
        const Template* helperTemplate = enemiesStorageSO->GetMonsterHelperByType(task->MonsterType);
        // Strictly above: with the fallback of 4, level 4 still meets the monster alone and level
        // 5 adds a helper.
        if (level > needed && helperTemplate != nullptr && helperTemplate->valid()) {
            // Between 1 and 2 on both axes, so the helper starts roughly 1.4 to 2.8 away and never
            // inside the monster's own position.
            const Vector3 beside(Random::Range(1.0f, 2.0f), 0.0f, Random::Range(1.0f, 2.0f));
            GameObject& extra = Instantiate(*helperTemplate, copy.transform().position() + beside, kQuaternionIdentity,
                                            enviromentContainer.get());
            CurrencyHelper = &extra;
            IMonster* helper = extra.GetComponent<IMonster>();
            HUNT_ASSERT(helper != nullptr, "helper templates carry an IMonster on their root (MonsterBuilder)");
            hunted->AddParentMonster(*helper);
            helper->PrepareToLevel();
        }
    }
    co_await NextFrame();
}

void Level::OnUpdatedSteps(float _time) {
    GameObject* monster = CurrencyMonster.get();
    if (monster == nullptr) return;
    // Strictly above: exactly half of the trail keeps the monster hidden.
    const bool show = _time > kShowMonsterProgress;
    // Acts on a change alone. Otherwise each further update past the threshold would run
    // PrepareToLevel again and reset a monster already in play.
    if (show == monster->activeSelf()) return;
    monster->SetActive(show);
    // Shown again: whatever happened while it was hidden, it starts whole and standing.
    if (show) {
        if (IMonster* hunted = monster->GetComponent<IMonster>()) hunted->PrepareToLevel();
    }
}

}  // namespace hunt
