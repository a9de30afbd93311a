/*
 * Draws the walking route from the hero to targetTransform as a smoothed line. Update asks the nav
 * mesh for a path at intervals, eases the drawn points towards it every frame, and hands them to
 * the line renderer. Prepare has to run first, because it supplies the starting point; without one
 * the path stays empty. While targetTransform is null, Update returns at once and leaves the line
 * as last drawn.
 */
#include "game/tutorial/TutorialArrowPath.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/LineRenderer.h"
#include "game/events/GameManagerEvents.h"
#include "game/frame/DependencyContainer.h"
#include "game/hero/PlayerController.h"

namespace hunt {

void TutorialArrowPath::Awake() {
    if (dependencyContainerSO != nullptr) dependencyContainerSO->TutorialArrowPath = this;
}

void TutorialArrowPath::OnDestroy() {
    // Another path object may have registered since, and its entry must stay.
    if (dependencyContainerSO != nullptr && dependencyContainerSO->TutorialArrowPath.get() == this) {
        dependencyContainerSO->TutorialArrowPath = nullptr;
    }
}

void TutorialArrowPath::OnEnable() {
    subscriptions_.Add(GameManagerEvents::PrepareLevelAction, [this] { Prepare(); });
}

void TutorialArrowPath::OnDisable() { subscriptions_.Clear(); }

void TutorialArrowPath::Prepare() {
    if (LineRenderer* line = pathRenderer.get(); line != nullptr && useLineRenderer) line->SetEnabled(true);
    PlayerController* player =
        dependencyContainerSO != nullptr ? dependencyContainerSO->PlayerController.get() : nullptr;
    pointFrom = player != nullptr ? &player->transform() : nullptr;
}

void TutorialArrowPath::Update() {
    const Transform* goal = targetTransform.get();
    const Transform* from = pointFrom.get();
    if (goal == nullptr) return;
    elapsed_ += Time::deltaTime;
    if (elapsed_ > updateDelay) {
        elapsed_ = 0.0f;
        // A failed search or a missing start empties the path, which brings the line down to zero
        // points.
        if (from == nullptr || !NavMesh::CalculatePath(from->position(), goal->position(), -1, path_)) path_.clear();
        // Points are paired by index, so easing makes sense only between paths of equal length.
        // Going from 3 points to 5, the line jumps to the new corners.
        isNewCount_ = path_.size() != resultPath_.size();
        if (isNewCount_) resultPath_.assign(path_.size(), Vector3(0.0f));
    }
    const float t = std::clamp(smoothMoveLerp * Time::deltaTime, 0.0f, 1.0f);
    for (std::size_t i = 0; i < path_.size() && i < resultPath_.size(); ++i) {
        const Vector3 point = path_[i] + Vector3(0.0f, height, 0.0f);
        resultPath_[i] = isNewCount_ ? point : Lerp(resultPath_[i], point, t);
    }
    if (LineRenderer* line = pathRenderer.get(); line != nullptr && useLineRenderer) {
        // Point by point: the line keeps its own buffer, so a steady frame allocates nothing.
        if (line->positionCount() != static_cast<int>(resultPath_.size())) {
            line->SetPositionCount(static_cast<int>(resultPath_.size()));
        }
        for (std::size_t i = 0; i < resultPath_.size(); ++i) line->SetPosition(static_cast<int>(i), resultPath_[i]);
        // Ties the texture repeat to the length so the pattern keeps its size: 6 metres at
        // lineRendererOffset 0.5 gives 3 repeats. The offset of -3 makes the texture coordinate 0
        // where the line's own coordinate is 1.
        const float scale = GetLineDistance() * lineRendererOffset;
        line->textureScale = Vector2(scale, 1.0f);
        line->textureOffset = Vector2(-scale, 0.0f);
    }
}

float TutorialArrowPath::GetLineDistance() {
    distance_ = 0.0f;
    // Starts at the second point, so an empty or single-point path has length 0.
    for (std::size_t i = 1; i < resultPath_.size(); ++i) distance_ += Magnitude(resultPath_[i] - resultPath_[i - 1]);
    return distance_;
}

}  // namespace hunt
