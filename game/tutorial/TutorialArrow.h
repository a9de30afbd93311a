// The arrow that rides beside the hero in the hub and turns towards the tutorial's current step,
// with the marker over the step itself. It also holds the current step for the whole game
// (`TutorialTarget`): stations, the upgrade window and the HUD's tick read it from here.
//
// Pointers show only in the hub, while a step is open and the player holds what it needs
// (CanCompleted); the arrow's body hides within `distanceForShow` of the step.
//
// Lifecycle: a scene component, written into DependencyContainer::TutorialArrow when it wakes and
// taken out when destroyed. While enabled it hears the level start (takes the hero, leaves its
// parent, takes the current step) and the tutorial's completed channel (takes the current step
// again and tells everyone it changed).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/signal/Subscriptions.h"

namespace hunt {

class DependencyContainer;
class GameObject;
class TutorialTarget;
class TutorialTargetArrow;

class TutorialArrow : public Component {
public:
    /// Easing factors per second of the facing turn and of the ride towards the hero.
    static constexpr float kTurnSpeed = 8.0f;
    static constexpr float kFollowSpeed = 35.0f;

    DependencyContainer* dependencyContainerSO = nullptr;
    /// Metres: the body shows only farther than this from the step.
    float distanceForShow = 2.0f;
    /// Metres from the hero where the arrow rides.
    Vector3 offsetPosition{0.0f};
    /// The visible arrow body.
    Ref<GameObject> arrowTransform;
    Ref<hunt::TutorialTargetArrow> tutorialTargetArrow;
    /// The current step, or null when none is open.
    Ref<hunt::TutorialTarget> TutorialTarget;

    /// Step position + its AdditionalArrowOffset (world, metres).
    Vector3 targetPosition{0.0f};
    float distanceToTarget = 0.0f;
    /// Hero position + offsetPosition.
    Vector3 arrowTargetPosition{0.0f};
    /// The step's transform while the arrow is active, else null.
    Ref<Transform> targetTransform;

    void Prepare();
    /// Takes the controller's current step and raises TutorialTargetChangedAction.
    void UpdateTarget();
    /// Whether the body is shown now.
    bool IsBodyShown() const;
    Transform* hero() const { return hero_.get(); }

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "TutorialArrow"; }

private:
    Ref<Transform> hero_;
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
