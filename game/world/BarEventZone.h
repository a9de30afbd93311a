// Interaction zones: the player never presses a button to use a station. Every station has a bar
// on the ground; walking in makes it grow, standing still fills it over `interactableTimer`
// seconds, and a full bar raises the zone's OnInteractedAction once. The hero must move (stick off
// rest) or walk out and in again before it fires again.
//
// The pieces, all on the zone's own object (ZoneBuilder puts them together):
// - ActionListner: a list of parameterless callbacks the trigger reports through.
// - BarEventTrigger: a sphere trigger that notices the hero ("Player" tag), then watches him with
//   a routine, once per frame, until he is 0.4 m beyond the sphere's authored radius.
// - BarEventZone: the fill timer and OnInteractedAction; BarEventZoneCircle draws a radial bar,
//   BarEventZoneRectangle a bar filled from below.
//
// Lifecycle: stations show and hide the zone by (de)activating its object; a hidden zone neither
// reacts nor fires. The zone hears its trigger while enabled (subscribes in OnEnable, leaves in
// OnDisable). Stations subscribe to OnInteractedAction while they are enabled and leave it when
// disabled. All on the main thread; the per-frame step comes from the trigger's routine, not from
// an Update of the zone.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"
#include "engine/signal/Subscriptions.h"

namespace hunt {

class DependencyContainer;
class Image;
class RectTransform;
class SphereCollider;
class Transform;

/// A list of parameterless callbacks, called in order of addition. Safe to change while invoked.
class ActionListner {
public:
    using Callback = std::function<void()>;

    /// Appends `callback` under `set`, so it leaves with the set's other listeners; the trigger
    /// holding this list may be destroyed first.
    void AddListner(Subscriptions& set, Callback callback) { set.Add(onAction, std::move(callback)); }
    void RemoveAll() { onAction.Clear(); }
    void Invoke() { onAction.Raise(); }
    bool HasListeners() const { return onAction.HasListeners(); }

private:
    Event<> onAction;
};

/// Notices the hero walking into the sphere and reports enter, every frame inside, and exit.
class BarEventTrigger : public Component {
public:
    /// How far beyond the authored radius the hero still counts as inside (metres), so a hero
    /// standing on the rim does not flicker in and out.
    static constexpr float kExitMargin = 0.4f;

    /// Gives the hero (PlayerController) for the inside test. Without one registered, the
    /// object that entered the sphere is watched instead.
    DependencyContainer* dependencyContainerSO = nullptr;
    /// The hero counts as inside.
    bool PlayerInRadius = false;
    /// Its `radius` value (as authored, not scaled) is also the range of the inside test.
    Ref<SphereCollider> sphereTrigger;

    ActionListner OnEnter;
    ActionListner OnUpdate;
    ActionListner OnExit;

    /// Only colliders tagged "Player" count. Another entry while inside restarts the watch,
    /// which reports OnEnter again.
    void OnTriggerEnter(Collider& other) override;
    const char* TypeName() const override { return "BarEventTrigger"; }

private:
    Routine StatusBarUpdate();
    Vector3 HeroPosition() const;

    RoutineHandle watch_;
    Ref<Transform> entered_;
};

/// The fill timer of an interaction zone; the base draws nothing.
class BarEventZone : public Component {
public:
    /// The look of every bar's tweens (seconds).
    static constexpr float kDropDuration = 0.3f;
    static constexpr float kRevertDuration = 0.6f;
    static constexpr float kPulseSettleDuration = 0.2f;
    static constexpr float kPulseScale = 1.2f;

    /// Gives the on-screen stick (CurrencyJoystick). No stick counts as a stick at rest.
    DependencyContainer* dependencyContainerSO = nullptr;
    /// Seconds the hero must stand still in the zone; > 0.
    float interactableTimer = 0.5f;
    /// The bar's scale while the hero is inside.
    float interactScale = 1.3f;
    /// The bar pulses while nobody uses it.
    bool pulsation = false;
    /// Seconds of one pulse of the circular bar.
    float pulsationDuration = 0.5f;
    /// Editor switch: the zone ignores the hero entirely (no code sets it).
    bool BlockUsing = false;
    /// The trigger that feeds this zone.
    Ref<BarEventTrigger> eventTrigger;

    /// Raised each time the bar fills up. Per zone; listeners leave it when they are disabled.
    Event<> OnInteractedAction;

    /// Standing time still needed (seconds).
    float interactebleCurrenctTimer = 0.0f;
    /// The zone has fired and waits for the hero to move.
    bool used = false;
    /// Fill fraction shown last, 0..1.
    float inverseValue = 0.0f;

    /// Resets the timer; the variants also tween the bar to `scale` and empty it.
    virtual void DropFill(float scale);
    virtual void PlayPulsation() {}
    virtual void ChangeFilling(float /*_fillAmount*/) {}
    /// Empties the bar slowly; the variants call `onCompleted` when that ends or is stopped.
    // By value: the variants keep the callback for the end of their tween.
    virtual void RevertFilling(std::function<void()> /*onCompleted*/) {}  // NOLINT(performance-unnecessary-value-param)

    void EventTriggerEnter();
    /// The fill step, once per frame while the hero is inside.
    void EventTriggerUpdate();
    void EventTriggerExit();

    const char* TypeName() const override { return "BarEventZone"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void OnZoneDestroyed() {}

private:
    bool JoystickAtRest() const;

    Subscriptions subscriptions_{this};
};

/// A round bar: a radial fill image on a node that grows and pulses.
class BarEventZoneCircle : public BarEventZone {
public:
    /// The node that carries the bar; scaled for growth and pulsation.
    Ref<Transform> canvasContainer;
    /// Radial fill image; its fill amount is the bar's fill.
    Ref<Image> fillImage;

    void DropFill(float scale) override;
    void PlayPulsation() override;
    void ChangeFilling(float _fillAmount) override;
    void RevertFilling(std::function<void()> onCompleted) override;
    const char* TypeName() const override { return "BarEventZoneCircle"; }

protected:
    void OnZoneDestroyed() override;
};

/// A rectangular bar filled from below by moving the fill rectangle up.
class BarEventZoneRectangle : public BarEventZone {
public:
    static constexpr float kPulseDuration = 0.3f;

    Ref<Transform> canvasContainer;
    /// The fill, moved vertically.
    Ref<RectTransform> fillTransform;
    /// The fill's anchored height when empty (canvas units); 0 is full.
    float emptyYPosition = -792.0f;

    void DropFill(float scale) override;
    void PlayPulsation() override;
    void ChangeFilling(float _fillAmount) override;
    void RevertFilling(std::function<void()> onCompleted) override;
    const char* TypeName() const override { return "BarEventZoneRectangle"; }

protected:
    void OnZoneDestroyed() override;
};

}  // namespace hunt
