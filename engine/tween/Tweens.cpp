/*
 * Forwards free-function calls to the TweenManager of whichever scene is current at that moment.
 * Calls that make tweens go through Manager(), which creates the engine on demand; kill, pause,
 * play and query calls only look it up through Existing(). No manager is cached here, so each call
 * follows a scene change.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Assert.h"
#include "engine/core/Scene.h"

namespace hunt::Tweens {

namespace {
// The current scene's engine if it has one yet; the queries below never create it.
TweenManager* Existing() {
    Scene* scene = Scene::Current();
    return scene != nullptr ? scene->FindSystem<TweenManager>() : nullptr;
}
}  // namespace

TweenManager& Manager() {
    Scene* scene = Scene::Current();
    // Creating a tween has no null fallback, since the return below dereferences scene.
    HUNT_ASSERT(scene != nullptr,
                "tweens need a scene; create one before tweening, or use scene.GetSystem<TweenManager>()");
    return scene->GetSystem<TweenManager>();
}

Tween DelayedCall(float seconds, TweenCallback callback) { return Manager().DelayedCall(seconds, std::move(callback)); }

Sequence CreateSequence() { return Manager().CreateSequence(); }

int Kill(const void* target, bool complete) {
    TweenManager* manager = Existing();
    // Without an engine there is nothing to kill, so 0 is the true count.
    return manager != nullptr ? manager->Kill(target, complete) : 0;
}

int Pause(const void* target) {
    TweenManager* manager = Existing();
    return manager != nullptr ? manager->Pause(target) : 0;
}

int Play(const void* target) {
    TweenManager* manager = Existing();
    return manager != nullptr ? manager->Play(target) : 0;
}

bool IsTweening(const void* target, bool alsoPaused) {
    TweenManager* manager = Existing();
    return manager != nullptr && manager->IsTweening(target, alsoPaused);
}

int KillAll(bool complete) {
    TweenManager* manager = Existing();
    return manager != nullptr ? manager->KillAll(complete) : 0;
}

}  // namespace hunt::Tweens
