// One villager walking about the hub: it walks with its navigation agent to a random point, pauses
// there for a few seconds about every other time, then picks the next point and fresh idle and walk
// styles. Purely for looks; nothing in play depends on it.
//
// Lifecycle: made inactive by VisitorsPool from the visitor template; Release() places and
// activates it, Reserve() puts it back. While active it takes its walk step every LateUpdate, so it
// reads the agent's velocity after this frame's navigation step. Needs the registry's
// VisitorsController for its points.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace hunt {

class DependencyContainer;
class NavAgent;
class VisitorAnimatorController;

class Visitor : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    /// Metres: this close to its target the visitor picks the next one.
    float distanceChangeTarget = 0.5f;
    /// Seconds: a pause at a point lasts between these two (both included).
    float minWaitTime = 3.0f;
    float maxWaitTime = 5.0f;
    Ref<NavAgent> meshAgent;
    Ref<VisitorAnimatorController> animatorController;

    // Run-time state of the walk.
    Vector3 targetPosition{0.0f};
    float distanceToTarget = 0.0f;  ///< metres, as of the last walk step
    bool isWait = false;
    float waitTime = 0.0f;        ///< seconds paused so far at this point
    float targetWaitTime = 0.0f;  ///< seconds this pause lasts

    /// m/s: the length of the agent's current velocity (0 without an agent).
    float MoveSpeed() const;
    /// Handed out by the pool: its object is active.
    bool IsBusy() const;

    /// Picks a first target, takes avoidance priority `_priority` (0 most important .. 99), stands
    /// at `_position` and activates.
    void Release(int _priority, Vector3 _position);
    /// Back to the pool: deactivated.
    void Reserve();
    /// A new random point, new styles, and a pause there with probability one half.
    void ChangeTarget();
    /// Sends the agent to `_position`, stopping `_stoppingDistance` metres short; ignored while the
    /// agent is off the mesh or the visitor is inactive.
    void SetDestinationAgent(Vector3 _position, float _stoppingDistance);

    void LateUpdate() override;
    const char* TypeName() const override { return "Visitor"; }

private:
    // Re-asking Detour for the same destination every frame would keep restarting its path search.
    Vector3 requested_{0.0f};
    bool hasRequested_ = false;
};

}  // namespace hunt
