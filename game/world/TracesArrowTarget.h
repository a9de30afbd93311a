// A marker that runs ahead along a set of tracks to the first point not yet found; the hero's
// target arrow points at it while the tracks are being revealed.
//
// Lifecycle: belongs to one StepTraces (set by the builder); its body is hidden when created, shown
// when the finding begins and hidden when it ends. Listens to its tracks while enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/signal/Subscriptions.h"

namespace hunt {

class DependencyContainer;
class GameObject;
class StepTraces;

class TracesArrowTarget : public Component {
public:
    /// Reaches the hero's target arrow.
    DependencyContainer* dependencyContainerSO = nullptr;
    /// Share of the way per physics step scale: fraction = fixedDeltaTime x speedMove.
    float speedMove = 15.0f;
    Ref<StepTraces> stepTraces;
    /// The visible marker.
    Ref<GameObject> bodyContainer;
    /// World position it moves toward.
    Vector3 targetArrow{0.0f};

    void OnBeginFinding();
    void OnUpdatedSteps(float _progression);
    void OnCompletedTraces();
    void ShowArrow(bool _show);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    const char* TypeName() const override { return "TracesArrowTarget"; }

private:
    void AimHeroArrow(Transform* target);

    Subscriptions subscriptions_{this};
};

}  // namespace hunt
