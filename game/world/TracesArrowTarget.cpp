/*
 * Moves a marker toward the path point its tracks currently report, driven by three signals from
 * StepTraces. The begin signal shows the body, picks the first target and points the hero's arrow
 * at this transform; each step update picks the target again; completion hides the body and clears
 * the hero's arrow. Between signals Update closes part of the gap, but only while the body is
 * active.
 */
#include "game/world/TracesArrowTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/frame/DependencyContainer.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTargetArrow.h"
#include "game/world/StepTraces.h"

namespace hunt {

namespace {

// Unclamped spherical interpolation of two vectors taken from the origin: the direction turns
// along the great circle and the length blends linearly.
Vector3 SlerpUnclamped(const Vector3& from, const Vector3& to, float t) {
    const float lengthFrom = glm::length(from);
    const float lengthTo = glm::length(to);
    // A near-zero vector has no direction to turn, and dividing by its length could give
    // infinities or NaN, so this case blends in a straight line.
    if (lengthFrom < 1e-6f || lengthTo < 1e-6f) return from + (to - from) * t;
    const Vector3 a = from / lengthFrom;
    const Vector3 b = to / lengthTo;
    const float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float length = lengthFrom + (lengthTo - lengthFrom) * t;
    // Nearly parallel vectors give a cross product too small to normalise reliably.
    if (angle < 1e-5f) return glm::normalize(a + (b - a) * t) * length;
    Vector3 axis = glm::cross(a, b);
    if (glm::dot(axis, axis) < 1e-12f) {
        // Opposite directions: any axis across them will do.
        axis = glm::cross(a, std::abs(a.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0));
    }
    axis = glm::normalize(axis);
    const float turn = angle * t;
    // Rotates a about the axis by turn. From (2, 0, 0) to (0, 0, 4) at t = 0.5 the angle is 90
    // degrees, turn is 45 and length is 3, giving about (2.12, 0, 2.12).
    const Vector3 direction =
        a * std::cos(turn) + glm::cross(axis, a) * std::sin(turn) + axis * glm::dot(axis, a) * (1.0f - std::cos(turn));
    return direction * length;
}

}  // namespace

void TracesArrowTarget::Awake() { ShowArrow(false); }

void TracesArrowTarget::OnEnable() {
    if (StepTraces* traces = stepTraces.get()) {
        subscriptions_.Add(traces->OnBeginFindingAction, [this] { OnBeginFinding(); });
        subscriptions_.Add(traces->OnUpdatedStepsAction, [this](float p) { OnUpdatedSteps(p); });
        subscriptions_.Add(traces->OnCompletedTracesAction, [this] { OnCompletedTraces(); });
    }
}

void TracesArrowTarget::OnDisable() { subscriptions_.Clear(); }

void TracesArrowTarget::OnBeginFinding() {
    ShowArrow(true);
    // The argument is unused; this call sets targetArrow before Update next moves the marker.
    OnUpdatedSteps(0.0f);
    AimHeroArrow(&transform());
}

void TracesArrowTarget::OnUpdatedSteps(float /*_progression*/) {
    if (StepTraces* traces = stepTraces.get()) targetArrow = traces->GetPathPointVector(traces->GetLastUpIndex());
}

void TracesArrowTarget::OnCompletedTraces() {
    ShowArrow(false);
    AimHeroArrow(nullptr);
}

void TracesArrowTarget::ShowArrow(bool _show) {
    if (GameObject* body = bodyContainer.get()) body->SetActive(_show);
}

void TracesArrowTarget::Update() {
    GameObject* body = bodyContainer.get();
    if (body == nullptr || !body->activeSelf()) return;
    transform().SetPosition(SlerpUnclamped(transform().position(), targetArrow, Time::fixedDeltaTime * speedMove));
}

void TracesArrowTarget::AimHeroArrow(Transform* target) {
    if (dependencyContainerSO == nullptr) return;
    PlayerController* hero = dependencyContainerSO->PlayerController.get();
    if (hero == nullptr) return;
    if (PlayerTargetArrow* arrow = hero->PlayerTargetArrow.get()) arrow->SetArrowTarget(target);
}

}  // namespace hunt
