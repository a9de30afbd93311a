// A line drawn along the walkable ground from the hero to one place of the scene, so the way
// round houses and fences is plain to see. The path is worked out again every `updateDelay`
// seconds and the drawn points glide towards it in between; the line's texture is anchored at
// the far end, so its pattern slides towards the goal as the hero walks.
//
// Lifecycle: a scene component, written into DependencyContainer::TutorialArrowPath when it wakes
// and taken out when destroyed. While enabled it hears the level preparation (takes the hero).
// It draws only while `targetTransform` is set.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/signal/Subscriptions.h"

namespace hunt {

class DependencyContainer;
class LineRenderer;

class TutorialArrowPath : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    bool useLineRenderer = true;
    /// Seconds between two path queries, > 0.
    float updateDelay = 1.0f;
    /// Easing speed (per second) of the drawn points towards a new path.
    float smoothMoveLerp = 5.0f;
    /// Metres above the walkable ground.
    float height = 2.0f;
    /// Texture repeats per metre of line.
    float lineRendererOffset = 2.5f;
    Ref<LineRenderer> pathRenderer;
    /// Start of the path: the hero, taken at level preparation.
    Ref<Transform> pointFrom;
    /// End of the path; none: nothing is drawn.
    Ref<Transform> targetTransform;

    void Prepare();
    void SetTargetTransform(Transform* target) { targetTransform = target; }
    /// Length of the drawn line in metres.
    float GetLineDistance();
    const std::vector<Vector3>& resultPath() const { return resultPath_; }
    /// The next frame queries a new path (a new target should not wait out the delay).
    void ResetElapsed() { elapsed_ = updateDelay + 1.0f; }

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    const char* TypeName() const override { return "TutorialArrowPath"; }

private:
    std::vector<Vector3> path_;
    std::vector<Vector3> resultPath_;
    float elapsed_ = 0.0f;
    bool isNewCount_ = false;
    float distance_ = 0.0f;
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
