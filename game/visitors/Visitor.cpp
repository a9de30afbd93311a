/*
 * Moves a visitor between random points, with a random pause before some of the walks. Release
 * readies and activates a pooled visitor, LateUpdate either counts down the pause or walks, and
 * ChangeTarget starts the next leg on arrival. Being active doubles as the busy flag, so Reserve
 * frees the visitor just by deactivating it.
 */
#include "game/visitors/Visitor.h"

#include <glm/geometric.hpp>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/nav/NavAgent.h"
#include "game/frame/DependencyContainer.h"
#include "game/visitors/VisitorAnimatorController.h"
#include "game/visitors/VisitorsController.h"

namespace hunt {

float Visitor::MoveSpeed() const {
    const NavAgent* agent = meshAgent.get();
    return agent != nullptr ? glm::length(agent->velocity()) : 0.0f;
}

bool Visitor::IsBusy() const { return gameObject().activeSelf(); }

void Visitor::Release(int _priority, Vector3 _position) {
    ChangeTarget();
    if (NavAgent* agent = meshAgent.get()) agent->avoidancePriority = _priority;
    // Placed while inactive, so the agent joins the mesh right here when it wakes.
    transform().SetPosition(_position);
    // Forgets the request from the previous use, so an equal target is still sent to the agent.
    hasRequested_ = false;
    gameObject().SetActive(true);
}

void Visitor::Reserve() { gameObject().SetActive(false); }

void Visitor::ChangeTarget() {
    HUNT_ASSERT(dependencyContainerSO != nullptr, "Visitor needs dependencyContainerSO set by its template");
    VisitorsController* controller = dependencyContainerSO->VisitorsController.get();
    HUNT_ASSERT(controller != nullptr,
                "Visitor needs a VisitorsController in the registry: build the visitors with VisitorsBuilder");
    targetPosition = controller->GetRandomPoint(-1);
    if (VisitorAnimatorController* animation = animatorController.get()) {
        animation->SetRandomIdle();
        animation->SetRandomWalk();
    }
    waitTime = 0.0f;
    // The target is already chosen, so a pause delays this walk and does not replace it.
    isWait = Random::Range(0, 2) == 0;
    targetWaitTime = Random::Range(minWaitTime, maxWaitTime);
}

void Visitor::SetDestinationAgent(Vector3 _position, float _stoppingDistance) {
    NavAgent* agent = meshAgent.get();
    if (agent == nullptr || !agent->IsOnNavMesh() || !isActiveAndEnabled()) return;
    agent->stoppingDistance = _stoppingDistance;
    const bool stillGoing = agent->hasPath() || agent->pathPending();
    // Called each frame while walking, so an unchanged target is skipped as long as its path
    // exists or is pending; a lost path is requested again.
    if (hasRequested_ && stillGoing && requested_ == _position) return;
    // Recorded only on success, so a refused request is retried next frame.
    if (agent->SetDestination(_position)) {
        requested_ = _position;
        hasRequested_ = true;
    }
}

void Visitor::LateUpdate() {
    if (isWait) {
        // The agent keeps the destination it has reached, so the visitor stands where it is.
        waitTime += Time::deltaTime;
        // With a target of 2 seconds and 0.5 second frames, the fourth frame ends the pause and
        // walking starts on the fifth.
        isWait = waitTime < targetWaitTime;
    } else {
        SetDestinationAgent(targetPosition, 0.0f);
        distanceToTarget = glm::distance(transform().position(), targetPosition);
        if (distanceToTarget < distanceChangeTarget) ChangeTarget();
    }
    if (VisitorAnimatorController* animation = animatorController.get())
        animation->SetMove(MoveSpeed() > 0.0f ? 1.0f : 0.0f);
}

}  // namespace hunt
