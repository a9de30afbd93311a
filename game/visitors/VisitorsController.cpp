/*
 * Populates the hub after the player has loaded: the signal fills the pool, then a routine
 * releases one villager per frame with a random priority and a random starting point. Priorities
 * are taken from a list filled on waking, and points are drawn by sampling the navigation mesh
 * until one lands.
 */
#include "game/visitors/VisitorsController.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameManager.h"
#include "game/visitors/Visitor.h"
#include "game/visitors/VisitorsPool.h"

namespace hunt {

void VisitorsController::Awake() {
    if (dependencyContainerSO != nullptr) dependencyContainerSO->VisitorsController = this;
    agentsPriorities.clear();
    for (int i = 0; i < visitorsInLocation; ++i) agentsPriorities.push_back(i);
}

void VisitorsController::OnEnable() {
    subscriptions_.Add(GameManager::PlayerLoadedAction, [this] { PlayerLoaded(); });
}

void VisitorsController::OnDisable() { subscriptions_.Clear(); }

void VisitorsController::PlayerLoaded() {
    VisitorsPool* pool = visitorsPool.get();
    if (pool == nullptr) {
        Debug::LogWarning("VisitorsController: no visitorsPool, the hub stays empty");
        return;
    }
    pool->Init();
    StartRoutine(LoadVisitors());
}

Routine VisitorsController::LoadVisitors() {
    // Release activates the visitor, which marks it busy, so the next pass gets a different one
    // from the pool. The pool is looked up again on each pass because it may have gone away while
    // the routine waited.
    for (int i = 0; i < visitorsInLocation; ++i) {
        VisitorsPool* pool = visitorsPool.get();
        if (pool == nullptr) co_return;
        Visitor& visitor = pool->GetFreeVisitor();
        int priority = kSparePriority;
        if (!agentsPriorities.empty()) {
            const int index = Random::Range(0, static_cast<int>(agentsPriorities.size()));
            priority = agentsPriorities[static_cast<std::size_t>(index)];
            // Removing the number keeps priorities unique. The list is refilled only in Awake, so
            // once it is empty further visitors share kSparePriority.
            agentsPriorities.erase(agentsPriorities.begin() + index);
        }
        visitor.Release(priority, GetRandomPoint(kFirstPointAreaMask));
        co_await NextFrame();
    }
}

Vector3 VisitorsController::GetRandomPoint(int _area) {
    const Vector3 center = transform().position();
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        // With the centre at x = 10 and a radius of 8, x is drawn from 2 to 18. The hit may lie up
        // to 1 m from the draw, so a point can fall slightly outside the square.
        randomPosition = Vector3(Random::Range(center.x - spawnRadius, center.x + spawnRadius), 0.0f,
                                 Random::Range(center.z - spawnRadius, center.z + spawnRadius));
        navMeshHit = NavMesh::SamplePosition(randomPosition, 1.0f, _area);
        // The zero vector stands for a miss. Height is cleared before the comparison, so a hit at
        // x = 0, z = 0 is also redrawn, whatever its height.
        finalPosition = navMeshHit ? navMeshHit->position : Vector3(0.0f);
        finalPosition.y = 0.0f;
        if (finalPosition != Vector3(0.0f)) return finalPosition;
        _area = NavMesh::AllAreas;
    }
    Debug::LogWarning("VisitorsController: no walkable ground within spawnRadius, visitors stay put");
    return Vector3(center.x, 0.0f, center.z);
}

}  // namespace hunt
