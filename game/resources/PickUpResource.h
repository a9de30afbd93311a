// A resource lying on the ground (usually a coin) worth `RewardedCount` units. It cannot be taken
// in the frame it is placed; from the next frame the hero's touch collects it, and half a second
// after placement it comes to the hero on its own if he is in the same world. Collecting it hands
// the count to the hero's resource stack and sends a flying copy to the hero.
//
// Lifecycle: a pooled object of PickUpsPoolController, created inactive; the pool activates,
// places and Configs it; collecting deactivates it (free again). Its wait routine ends with it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "game/resources/PickUpObject.h"
#include "game/types/ResourceType.h"

namespace hunt {

class DependencyContainer;

class PickUpResource : public PickUpObject {
public:
    /// Seconds after placement when the pick-up comes to the hero without contact.
    static constexpr float kAutoPickUpDelay = 0.5f;

    /// Finds the hero (his world and his resource stack).
    DependencyContainer* dependencyContainerSO = nullptr;
    /// The visible body, which wobbles while the pick-up waits.
    Ref<Transform> BodyTransform;
    /// Units of the resource the pick-up is worth; >= 0.
    int RewardedCount = 0;
    hunt::ResourceType ResourceType = hunt::ResourceType::Coin;

    /// World position where it was placed (metres).
    Vector3 savePos{0.0f};
    /// A hop is playing.
    bool jumpPlaying = false;

    /// Lying in the world, so its pool must not hand it out.
    bool IsBusy() const { return gameObject().activeSelf(); }

    void Config(hunt::WorldType _worldType) override;
    void PickUp(Transform& pointPickUp) override;
    /// A short hop on the spot (ignored while one is playing).
    void Jump();

    const char* TypeName() const override { return "PickUpResource"; }

private:
    Routine WaitForPickUp();
    void SetTriggerEnabled(bool enabled);

    RoutineHandle waitRoutine_;
};

}  // namespace hunt
