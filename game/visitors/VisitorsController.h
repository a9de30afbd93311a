// Sends the hub's villagers out once the player record is loaded: `visitorsInLocation` of them, one
// per frame, each with its own avoidance priority so they give way to each other in a fixed order,
// and hands them random walkable points in the square of half-side `spawnRadius` around itself.
//
// Lifecycle: one component in the hub. Registers itself as DependencyContainer::VisitorsController
// and fills `agentsPriorities` when it wakes; listens to GameManager::PlayerLoadedAction while
// enabled. `visitorsPool` and `dependencyContainerSO` are set by whoever builds it (VisitorsBuilder).
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/signal/Subscriptions.h"

namespace hunt {

class DependencyContainer;
class VisitorsPool;

class VisitorsController : public Component {
public:
    /// Area mask the first point of each visitor is drawn from (where villagers appear).
    static constexpr int kFirstPointAreaMask = 4;
    /// Avoidance priority of a visitor sent out after every priority has been handed out.
    static constexpr int kSparePriority = 50;
    /// Draws before GetRandomPoint gives up on a square with no walkable ground.
    static constexpr int kMaxDraws = 1000;

    DependencyContainer* dependencyContainerSO = nullptr;
    /// Metres: half the side of the square around this object in which points are drawn.
    float spawnRadius = 8.0f;
    /// Visitors walking at the same time.
    int visitorsInLocation = 5;
    Ref<VisitorsPool> visitorsPool;
    /// Avoidance priorities still to hand out: 0 .. visitorsInLocation - 1, each once.
    std::vector<int> agentsPriorities;

    // Scratch values of the last draw.
    Vector3 randomPosition{0.0f};
    Vector3 finalPosition{0.0f};
    std::optional<NavMeshHit> navMeshHit;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "VisitorsController"; }

    /// Fills the pool and starts sending visitors out.
    void PlayerLoaded();
    /// A random walkable point at height 0. The draw is sampled with area mask `_area` (-1 = all
    /// areas); a draw that misses the mesh is redrawn over all areas. When no walkable ground lies
    /// in the square at all, gives up after kMaxDraws with this object's position at height 0.
    Vector3 GetRandomPoint(int _area);

private:
    Routine LoadVisitors();

    Subscriptions subscriptions_{this};
};

}  // namespace hunt
