/*
 * Moves an object in two stages: a routine follows an arc to a fixed point and waits there, then
 * sets `target`, and from then on LateUpdate chases that transform until it is close enough to
 * call Reserve. LateUpdate does nothing while `target` is null, which keeps the stages from moving
 * the object at the same time.
 */
#include "game/resources/PickUpMover.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace hunt {

void PickUpMover::Config(Transform& _target, std::function<void()> _callback, bool _scaleEnd, bool withJump,
                         float delayToMove) {
    IsBusy = true;
    gameObject().SetActive(true);
    const Vector2 disc = Random::InsideUnitCircle();
    pointToJump = Vector3(disc.x * radiusJump, disc.y * radiusJump, 0.0f);
    // A flight still running would otherwise go on moving the object alongside the new one.
    StopRoutine(flight_);
    const Vector3 targetPos = _target.position();
    // The disc's y becomes world z: a disc point (0.5, -0.25) with radiusJump 4 lands 2 m along x
    // and -1 m along z from the target, at height 0.
    toPos = withJump ? Vector3(targetPos.x + pointToJump.x, 0.0f, targetPos.z + pointToJump.y) : targetPos;
    // Stored before the routine starts: its first step runs at once, and a zero-length arc with no
    // delay may already hand the mover to homing in this frame.
    callback = std::move(_callback);
    scaleEnd = _scaleEnd;
    flight_ = StartRoutine(PlayResourceAnimation(transform().position(), toPos, Ref<Transform>(_target), delayToMove));
}

Routine PickUpMover::PlayResourceAnimation(Vector3 from, Vector3 to, Ref<Transform> moveTaregt, float delayToMove) {
    Transform& self = transform();
    resourceScale = 1.2f;
    KillTweens();
    DOScale(self, resourceScale, 0.1f);
    target = nullptr;
    startDistanceToTarget = Distance(from, to);
    currencyDistance = startDistanceToTarget;
    DOShakeRotation(self, 2.0f, 120.0f, 5, 90.0f, true).SetLoops(-1, LoopType::Incremental);

    do {
        // The share of the way still left, so the curve is read from 1 down to 0. With 8 m at the
        // start and 2 m left it is 0.25; a curve value of 0.5 there lifts the aim point by 2 m. A
        // zero-length flight gives 0 instead of dividing by zero.
        interpolant = startDistanceToTarget > zeroValue
                          ? std::clamp(currencyDistance / startDistanceToTarget, zeroValue, currValueMax)
                          : zeroValue;
        curveValue = interpolant;
        toPosition = Vector3(to.x, to.y + resourceMoveCurve.Evaluate(curveValue) * yMultiplier, to.z);
        const Vector3 next = MoveTowards(self.position(), toPosition, moveSpeedMover * Time::deltaTime);
        self.SetPosition(next);
        // Measured on the ground plane, so the height added by the curve does not count towards
        // arrival.
        currencyDistance = Distance(Vector2(next.x, next.z), Vector2(toPosition.x, toPosition.z));
        co_await NextFrame();
    } while (currencyDistance > moveDistance);

    co_await WaitSeconds(delayToMove);

    // The shake loops without end, so it must stop before the turn to the target's rotation.
    KillTweens();
    if (Transform* goal = moveTaregt.get()) {
        DORotateQuaternion(self, goal->rotation(), 0.3f);
        DOScale(self, resourceScale, 0.1f);
        target = goal;
    } else {
        // The target went away during the flight: nothing to home in on.
        Reserve();
    }
}

void PickUpMover::LateUpdate() {
    Transform* goal = target.get();
    if (goal == nullptr) return;
    Transform& self = transform();
    self.SetPosition(MoveTowards(self.position(), goal->position(), moveSpeed * Time::deltaTime));
    if (Distance(self.position(), goal->position()) < moveDistance) Reserve();
}

void PickUpMover::Reserve() {
    // Cleared first, or LateUpdate would go on homing and call Reserve again during the shrink.
    target = nullptr;
    KillTweens();
    if (scaleEnd) {
        DOScale(transform(), 0.0f, 0.4f).SetEase(Ease::Linear).OnComplete([this] {
            gameObject().SetActive(false);
            IsBusy = false;
        });
    } else {
        gameObject().SetActive(false);
        IsBusy = false;
    }
    if (callback) callback();
}

void PickUpMover::KillTweens() { TweenManager::KillTarget(gameObject().scene(), &transform()); }

}  // namespace hunt
