// The tween engine for code that has no object at hand: plain value tweens, delayed calls,
// sequences and kill-by-target on the current scene (Scene::Current(), the newest live scene).
// Code that has a transform uses the shortcuts in TransformTweens.h, which pick the transform's
// own scene; code that has a scene can use scene.GetSystem<TweenManager>() directly.
//
// Widget shortcuts (colour, alpha, fill, slider value, anchored position, size) are built on To():
//   Tweens::To([&w] { return w.color; }, [&w](const Color& c) { w.color = c; }, to, 0.3f)
//       .SetTarget(&w).SetLink(w);
// SetLink makes the tween stop, untouched, once the widget is destroyed.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace hunt::Tweens {

/// The tween engine of Scene::Current() (made on first use). There must be a scene.
TweenManager& Manager();

/// Tweens the value behind `getter`/`setter` to `end`; see TweenManager::To.
template <class Getter, class Setter>
Tween To(Getter&& getter, Setter&& setter, const TweenValueOf<Getter>& end, float duration) {
    return Manager().To(std::forward<Getter>(getter), std::forward<Setter>(setter), end, duration);
}

/// A plain value from `from` to `to`, handed to `onValue` every step.
template <class T>
Tween Value(const T& from, const T& to, float duration, std::type_identity_t<TweenFunction<void(const T&)>> onValue) {
    return Manager().Value<T>(from, to, duration, std::move(onValue));
}

Tween DelayedCall(float seconds, TweenCallback callback);
Sequence CreateSequence();

/// Kill-by-target on the current scene: every tween whose target is `target` stops without
/// completing (OnKill runs, OnComplete does not), or jumps to its end and completes with `complete`.
/// Returns how many; 0 when there is no scene or it never tweened.
int Kill(const void* target, bool complete = false);
int Pause(const void* target);
int Play(const void* target);
bool IsTweening(const void* target, bool alsoPaused = true);
int KillAll(bool complete = false);

}  // namespace hunt::Tweens
