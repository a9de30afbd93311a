/*
 * Turns the hero's presence and stillness into a filling bar and a signal. The trigger's routine
 * starts when the hero enters the sphere and reports enter, then one update per frame, then exit;
 * the zone subscribes to these while enabled and runs its timer from them. The timer logic sits in
 * the base class and reaches the screen through virtual calls, which the circle answers with a
 * fill amount and the rectangle with a vertical offset. Both variants share the tweens that scale
 * and pulse the bar's container, and each new tween there first kills the one before it.
 */
#include "game/world/BarEventZone.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTweens.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/Tags.h"
#include "game/hero/PlayerController.h"

namespace hunt {

// ---- BarEventTrigger ----

void BarEventTrigger::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(Tags::Player())) return;
    // Kept as the fallback for HeroPosition when the container offers no hero.
    entered_ = &other.transform();
    // The old watch has to stop before a new one starts, or two routines would each report updates
    // in the same frame and the bar would fill twice as fast. A stopped watch does not reach its
    // OnExit.
    StopRoutine(watch_);
    PlayerInRadius = true;
    watch_ = StartRoutine(StatusBarUpdate());
}

Vector3 BarEventTrigger::HeroPosition() const {
    if (dependencyContainerSO != nullptr) {
        if (PlayerController* hero = dependencyContainerSO->PlayerController.get()) return hero->transform().position();
    }
    if (Transform* hero = entered_.get()) return hero->position();
    // The hero is gone: read as far away so the watch ends and the zone resets.
    return transform().position() + Vector3(1e6f, 0.0f, 0.0f);
}

// The update is reported before the distance is tested, so an entry gives at least one update, and
// the frame in which the hero is found outside still reports one before the exit. With a radius of
// 1.5 m the watch ends at 1.9 m or more. Without a sphere only the 0.4 m margin remains.
Routine BarEventTrigger::StatusBarUpdate() {
    OnEnter.Invoke();
    while (PlayerInRadius) {
        OnUpdate.Invoke();
        const float radius = sphereTrigger.get() != nullptr ? sphereTrigger.get()->radius : 0.0f;
        PlayerInRadius = glm::distance(HeroPosition(), transform().position()) < radius + kExitMargin;
        co_await NextFrame();
    }
    OnExit.Invoke();
}

// ---- BarEventZone ----

void BarEventZone::Awake() {
    used = false;
    // DropFill is virtual, so this also starts the variant's tweens. Pulsation comes after it
    // because Pulse kills the container's scale tween and settles to 1 itself; in the other order
    // the drop would kill the pulse.
    DropFill(1.0f);
    if (pulsation) PlayPulsation();
}

// Handlers go into subscriptions_, which OnDisable clears, so enabling the zone again does not
// leave each handler registered twice.
void BarEventZone::OnEnable() {
    if (BarEventTrigger* trigger = eventTrigger.get()) {
        trigger->OnEnter.AddListner(subscriptions_, [this] { EventTriggerEnter(); });
        trigger->OnUpdate.AddListner(subscriptions_, [this] { EventTriggerUpdate(); });
        trigger->OnExit.AddListner(subscriptions_, [this] { EventTriggerExit(); });
    }
    if (pulsation) PlayPulsation();
}

void BarEventZone::OnDisable() { subscriptions_.Clear(); }

void BarEventZone::OnDestroy() { OnZoneDestroyed(); }

void BarEventZone::DropFill(float /*scale*/) { interactebleCurrenctTimer = interactableTimer; }

bool BarEventZone::JoystickAtRest() const {
    if (dependencyContainerSO == nullptr) return true;
    const Joystick* stick = dependencyContainerSO->CurrencyJoystick.get();
    if (stick == nullptr) return true;
    const Vector2 direction = stick->Direction();
    // Compares squared lengths, which avoids a square root: 1e-10 corresponds to a stick
    // deflection of 0.00001.
    return glm::dot(direction, direction) < 1e-10f;
}

void BarEventZone::EventTriggerEnter() {
    if (BlockUsing) return;
    used = false;
    interactebleCurrenctTimer = interactableTimer;
    DropFill(interactScale);
}

// A zone that has fired does nothing until the stick moves, then re-arms and waits for the next
// frame. An armed zone restarts its full time whenever the stick moves, so only unbroken standing
// counts.
void BarEventZone::EventTriggerUpdate() {
    if (used) {
        if (JoystickAtRest() || BlockUsing) return;
        // The hero moved after the zone fired: re-arm it, bar still at the inside scale.
        used = false;
        interactebleCurrenctTimer = interactableTimer;
        DropFill(interactScale);
        return;
    }
    if (BlockUsing) return;
    if (!JoystickAtRest()) {
        interactebleCurrenctTimer = interactableTimer;
        ChangeFilling(0.0f);
        return;
    }
    interactebleCurrenctTimer -= Time::deltaTime;
    // With a timer of 0.5 s and 0.2 s left, the fill is 1 - 0.4 = 0.6. The clamp covers the last
    // frame, where the time left drops below zero, and a timer of zero counts as full at once
    // instead of dividing by it.
    inverseValue =
        interactableTimer > 0.0f ? std::clamp(1.0f - interactebleCurrenctTimer / interactableTimer, 0.0f, 1.0f) : 1.0f;
    ChangeFilling(inverseValue);
    if (interactebleCurrenctTimer <= 0.0f) {
        // The flag and the bar are settled before listeners run, so a listener sees a zone that
        // has already fired, and anything it changes on the zone is not overwritten here.
        used = true;
        DropFill(1.0f);
        OnInteractedAction.Raise();
    }
}

// Unlike entering, leaving resets the zone even while BlockUsing is set.
void BarEventZone::EventTriggerExit() {
    used = false;
    DropFill(1.0f);
    if (pulsation) PlayPulsation();
}

// ---- shared tweens of the two bars ----

namespace {

// Killing first keeps an endless pulse from fighting the new scale tween over the same transform.
void ScaleContainer(Transform& container, float scale) {
    TweenManager::KillTarget(container.scene(), &container);
    DOScale(container, scale, BarEventZone::kDropDuration);
}

// Settles the bar at scale 1, then pulses it forever. The second tween is made when the first
// completes, so a kill of the container's tweens in between stops the whole pulse.
void Pulse(Transform& container, float pulseDuration) {
    TweenManager::KillTarget(container.scene(), &container);
    // The callback runs later, when the container may be gone, so it holds a Ref and checks it
    // instead of keeping the raw reference.
    Ref<Transform> node = &container;
    DOScale(container, 1.0f, BarEventZone::kPulseSettleDuration)
        .SetEase(Ease::Linear)
        .OnComplete([node, pulseDuration] {
            if (Transform* target = node.get()) {
                DOScale(*target, BarEventZone::kPulseScale, pulseDuration)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Yoyo);
            }
        });
}

void StopContainer(const Ref<Transform>& container) {
    if (Transform* node = container.get()) TweenManager::KillTarget(node->scene(), node);
}

}  // namespace

// ---- BarEventZoneCircle ----

void BarEventZoneCircle::DropFill(float scale) {
    BarEventZone::DropFill(scale);
    if (Transform* container = canvasContainer.get()) ScaleContainer(*container, scale);
    if (Image* fill = fillImage.get()) {
        // A fill tween still running from an earlier drop or revert is stopped before the new one
        // starts from the current fill. Stopping a revert runs its callback.
        TweenManager::KillTarget(fill->scene(), fill);
        DOFillAmount(*fill, 0.0f, kDropDuration).SetEase(Ease::Linear);
    }
}

void BarEventZoneCircle::PlayPulsation() {
    if (Transform* container = canvasContainer.get()) Pulse(*container, pulsationDuration);
}

void BarEventZoneCircle::ChangeFilling(float _fillAmount) {
    Image* fill = fillImage.get();
    if (fill == nullptr) return;
    // Tweens step after routines, so a running empty tween would overwrite the standing fill for
    // its whole 0.3 s; the fill step's value is the one the player must see.
    TweenManager::KillTarget(fill->scene(), fill);
    fill->SetFillAmount(_fillAmount);
}

// Since the callback is tied to the tween's end, a later DropFill or ChangeFilling that kills the
// tween also runs it, possibly before the bar is empty.
void BarEventZoneCircle::RevertFilling(std::function<void()> onCompleted) {
    Image* fill = fillImage.get();
    if (fill == nullptr) return;
    TweenManager::KillTarget(fill->scene(), fill);
    Tween tween = DOFillAmount(*fill, 0.0f, kRevertDuration).SetEase(Ease::Linear);
    if (onCompleted) tween.OnKill(std::move(onCompleted));  // runs on completion and on a stop alike
}

// A pulse loops without end, so it has to be stopped when its zone is destroyed.
void BarEventZoneCircle::OnZoneDestroyed() { StopContainer(canvasContainer); }

// ---- BarEventZoneRectangle ----

void BarEventZoneRectangle::DropFill(float scale) {
    BarEventZone::DropFill(scale);
    if (Transform* container = canvasContainer.get()) ScaleContainer(*container, scale);
    if (RectTransform* fill = fillTransform.get())
        DOAnchorPosY(*fill, emptyYPosition, kDropDuration).SetEase(Ease::Linear);
}

void BarEventZoneRectangle::PlayPulsation() {
    // The rectangle pulses at its own fixed duration; pulsationDuration affects only the circle.
    if (Transform* container = canvasContainer.get()) Pulse(*container, kPulseDuration);
}

void BarEventZoneRectangle::ChangeFilling(float _fillAmount) {
    if (RectTransform* fill = fillTransform.get()) {
        TweenManager::KillTarget(fill->scene(), fill);  // as for the circle: the fill step wins
        // The offset shrinks to 0 as the bar fills: with an empty height of -792, a fill of 0.25
        // gives -792 x 0.75 = -594. Clamping keeps the rectangle from sliding past either end.
        fill->anchoredPosition = Vector2(0.0f, emptyYPosition * (1.0f - std::clamp(_fillAmount, 0.0f, 1.0f)));
    }
}

void BarEventZoneRectangle::RevertFilling(std::function<void()> onCompleted) {
    RectTransform* fill = fillTransform.get();
    if (fill == nullptr) return;
    TweenManager::KillTarget(fill->scene(), fill);
    // The tween starts from wherever the fill stands, so a nearly empty bar takes the same 0.6 s
    // as a full one.
    Tween tween = DOAnchorPosY(*fill, emptyYPosition, kRevertDuration).SetEase(Ease::Linear);
    if (onCompleted) tween.OnKill(std::move(onCompleted));
}

void BarEventZoneRectangle::OnZoneDestroyed() { StopContainer(canvasContainer); }

}  // namespace hunt
