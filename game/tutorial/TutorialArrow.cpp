/*
 * Holds the current tutorial step and steers the hub arrow towards it. Signals choose the step,
 * through Prepare and UpdateTarget; the frame methods do the moving. Update turns the arrow and
 * works out where it should ride, then LateUpdate decides what is shown, moves the arrow and
 * refreshes targetPosition, so the turn uses the position stored by the previous LateUpdate. The
 * hero's transform is taken in Prepare, and until then the arrow stays put with its body hidden.
 */
#include "game/tutorial/TutorialArrow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "game/events/GameManagerEvents.h"
#include "game/events/TutorialControllerEvents.h"
#include "game/frame/DependencyContainer.h"
#include "game/hero/PlayerController.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/tutorial/TutorialTargetArrow.h"

namespace hunt {

namespace {

// Spherical blend of two points seen from the origin: the direction turns on the sphere and the
// length blends linearly, the classic "slerp" of positions.
Vector3 SlerpPoints(const Vector3& from, const Vector3& to, float t) {
    // The caller passes speed times frame time, which exceeds 1 on slow frames: 35 / 30 is about
    // 1.17 at 30 frames per second. Clamping makes the arrow land on its goal instead of passing
    // it.
    t = std::clamp(t, 0.0f, 1.0f);
    const float lengthFrom = Magnitude(from);
    const float lengthTo = Magnitude(to);
    // A point at the origin has no direction, and dividing by its length would fail, so the blend
    // falls back to a straight line.
    if (lengthFrom < 1e-5f || lengthTo < 1e-5f) return Lerp(from, to, t);
    const Vector3 a = from / lengthFrom;
    const Vector3 b = to / lengthTo;
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos returns
    // NaN.
    const float dot = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(dot);
    Vector3 direction;
    // For nearly equal directions the sine below approaches zero, so a normalized straight blend
    // replaces the division.
    if (angle < 1e-4f) {
        direction = Normalized(Lerp(a, b, t));
    } else {
        const float s = std::sin(angle);
        direction = a * (std::sin((1.0f - t) * angle) / s) + b * (std::sin(t * angle) / s);
    }
    // Halfway from (2, 0, 0) to (0, 0, 4) the direction is (0.71, 0, 0.71) and the length 3,
    // giving about (2.12, 0, 2.12).
    return direction * (lengthFrom + (lengthTo - lengthFrom) * t);
}

}  // namespace

void TutorialArrow::Awake() {
    if (dependencyContainerSO != nullptr) dependencyContainerSO->TutorialArrow = this;
}

void TutorialArrow::OnDestroy() {
    // Clears the slot only while it still points here, so another arrow that has registered since
    // keeps its place.
    if (dependencyContainerSO != nullptr && dependencyContainerSO->TutorialArrow.get() == this) {
        dependencyContainerSO->TutorialArrow = nullptr;
    }
}

void TutorialArrow::OnEnable() {
    subscriptions_.Add(GameManagerEvents::LevelStartAction, [this] { Prepare(); });
    subscriptions_.Add(TutorialControllerEvents::TutorialTargetCompletedAction, [this] { UpdateTarget(); });
}

void TutorialArrow::OnDisable() { subscriptions_.Clear(); }

void TutorialArrow::Prepare() {
    const PlayerController* player =
        dependencyContainerSO != nullptr ? dependencyContainerSO->PlayerController.get() : nullptr;
    hero_ = player != nullptr ? &player->transform() : nullptr;
    transform().SetParent(nullptr, true);
    UpdateTarget();
}

void TutorialArrow::UpdateTarget() {
    const TutorialController* controller =
        dependencyContainerSO != nullptr ? dependencyContainerSO->TutorialController.get() : nullptr;
    TutorialTarget = controller != nullptr ? controller->GetTutorialTarget() : nullptr;
    // Raised after the step is stored, so a listener reading TutorialTarget sees the new one. It
    // is raised without comparing, so the step may be the same as before, or null.
    TutorialControllerEvents::TutorialTargetChangedAction.Raise();
}

bool TutorialArrow::IsBodyShown() const {
    const GameObject* body = arrowTransform.get();
    // Also false when the body itself is on but a parent is switched off.
    return body != nullptr && body->activeInHierarchy();
}

void TutorialArrow::Update() {
    const Transform* heroTransform = hero_.get();
    if (heroTransform == nullptr) return;
    const Vector3 relativePos = targetPosition - transform().position();
    // With the arrow exactly on the target there is no direction to look along, so the rotation is
    // left alone.
    if (!IsZero(relativePos)) {
        // At 60 frames per second the factor is 8 / 60, so about 13 percent of the remaining turn
        // is made per frame.
        transform().SetRotation(
            Lerp(transform().rotation(), LookRotation(relativePos, kVector3Up), kTurnSpeed * Time::deltaTime));
    }
    arrowTargetPosition = heroTransform->position() + offsetPosition;
}

void TutorialArrow::LateUpdate() {
    const PlayerController* player =
        dependencyContainerSO != nullptr ? dependencyContainerSO->PlayerController.get() : nullptr;
    const hunt::TutorialTarget* target = TutorialTarget.get();
    const bool active = player != nullptr && player->CurrencyWorld == WorldType::Hub && target != nullptr &&
                        target->CanCompleted && hero_.get() != nullptr;
    hunt::TutorialTargetArrow* marker = tutorialTargetArrow.get();
    GameObject* body = arrowTransform.get();
    if (!active) {
        if (body != nullptr && body->activeSelf()) body->SetActive(false);
        // Also skips the follow block at the end, so an inactive arrow stays where it was.
        targetTransform = nullptr;
        if (marker != nullptr) marker->Hide();
    } else {
        targetTransform = &target->transform();
        if (marker != nullptr) {
            if (target->UseAdditionalArrow) {
                marker->Set(target->transform().position() + target->AdditionalArrowOffset);
            } else {
                marker->Hide();
            }
        }
        // Measured from the arrow, not from the hero, to the target position stored last frame. At
        // exactly distanceForShow the body is hidden.
        distanceToTarget = Magnitude(targetPosition - transform().position());
        const bool show = distanceToTarget > distanceForShow;
        if (body != nullptr && body->activeSelf() != show) body->SetActive(show);
    }
    if (const Transform* step = targetTransform.get()) {
        // The blend turns about the world origin, since both points are world positions. At 60
        // frames per second the factor is about 0.58, so the arrow keeps close to the hero.
        transform().SetPosition(
            SlerpPoints(transform().position(), arrowTargetPosition, kFollowSpeed * Time::deltaTime));
        targetPosition = step->position() + (target != nullptr ? target->AdditionalArrowOffset : Vector3(0.0f));
    }
}

}  // namespace hunt
