#include "game/world/StepTraces.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/LineRenderer.h"
#include "game/events/FindProgressEvents.h"
#include "game/frame/DependencyContainer.h"
#include "game/hero/PlayerController.h"
#include "game/hero/TracesSensor.h"
#include "game/world/PathPoint.h"

namespace hunt {

void StepTraces::Awake() {
    // Every line scales its texture by its own length, so none may share the material.
    if (LineRenderer* line = pathLine.get()) line->material();
    IsGenerated = false;
}

void StepTraces::OnEnable() {}
void StepTraces::OnDisable() {}

void StepTraces::BeginFinding() {
    if (IsCompletedFinding) return;
    OnBeginFindingAction.Raise();
    StartRoutine(WaitBeginFinding());
}

Routine StepTraces::WaitBeginFinding() {
    co_await WaitSeconds(kBeginDelay);
    path = NavMesh::CalculatePath(transform().position(), monsterPosition, kAreaMask);
    if (dependencyContainerSO != nullptr) {
        if (PlayerController* hero = dependencyContainerSO->PlayerController.get()) {
            if (TracesSensor* detector = hero->StepDetector.get()) detector->SetStepTraces(this);
        }
    }
    allPoints = AddMorePoints(path);
    resultDistance = GetPathDistance(path);
    if (LineRenderer* line = pathLine.get()) {
        line->SetPositions(allPoints);
        line->material().mainTextureScale = Vector2(resultDistance / stepsScale, 1.0f);
    }
    GenerateCollidersPoints();
    FindProgressEvents::ShowProgressAction.Raise(true);
    FindProgressEvents::SetProgressFindAction.Raise(0.0f, resultDistance);
    IsGenerated = true;
    OnEndFindingAction.Raise();
}

std::vector<Vector3> StepTraces::AddMorePoints(const std::vector<Vector3>& _path) {
    additionalPoints.clear();
    for (std::size_t i = 1; i < _path.size(); ++i) {
        pStart = _path[i - 1];
        pEnd = _path[i];
        distance = glm::length(pEnd - pStart);
        pointCount = static_cast<int>(distance * static_cast<float>(multiplay));
        for (int j = 0; j < pointCount; ++j) {
            tempVector = pStart + (pEnd - pStart) * (static_cast<float>(j) / static_cast<float>(pointCount));
            additionalPoints.push_back(tempVector);
        }
    }
    return additionalPoints;
}

float StepTraces::GetPathDistance(const std::vector<Vector3>& _points) {
    float sum = 0.0f;
    for (std::size_t i = 1; i < _points.size(); ++i) sum += glm::length(_points[i] - _points[i - 1]);
    return sum;
}

void StepTraces::GenerateCollidersPoints() {
    for (std::size_t j = 0; j < allPoints.size(); ++j) {
        GameObject& copy = pathPointTemplate.Instantiate(scene(), &transform());
        createdPoint = copy.GetComponent<PathPoint>();
        HUNT_ASSERT(createdPoint != nullptr, "give the track point template a PathPoint on its root");
        createdPoint->ParentStepTraces = this;
        createdPoint->Index = static_cast<int>(j);
        copy.transform().SetPosition(allPoints[j]);
        if (std::find(pathPoints.begin(), pathPoints.end(), createdPoint) == pathPoints.end()) {
            pathPoints.push_back(createdPoint);
        }
    }
    pointsInIndexOrder_ = true;
    for (std::size_t k = 0; k < pathPoints.size(); ++k) {
        if (pathPoints[k]->Index != static_cast<int>(k)) pointsInIndexOrder_ = false;
    }
}

void StepTraces::ShowSteps(const std::vector<PathPoint*>& _points) {
    for (PathPoint* point : _points) {
        if (point == nullptr) continue;
        if (!point->Finded) OnUpdatedSteps(*point);
        // Already found points cost nothing more than this.
        if (!point->Finded) point->SetFinded(true);
    }
}

void StepTraces::OnUpdatedSteps(PathPoint& _lastPoint) {
    CheckPointsCorrect(_lastPoint.Index);
    UpdateLineRendererColor();
    if (OnUpdatedStepsAction.HasListeners()) {
        OnUpdatedStepsAction.Raise(IsCompletedFinding ? 1.0f : Progress());
    }
}

void StepTraces::CheckPointsCorrect(int _index) {
    // The first point stays as it is: it is found only by being in range or by the end.
    for (int i = _index; i >= 1; --i) {
        PathPoint* point = PointAt(i);
        if (point != nullptr && !point->Finded) point->SetFinded(true);
    }
}

PathPoint* StepTraces::PointAt(int _index) const {
    // Generated once, the points stand in index order: the one with an index is at that place.
    if (pointsInIndexOrder_) {
        return _index >= 0 && static_cast<std::size_t>(_index) < pathPoints.size()
                   ? pathPoints[static_cast<std::size_t>(_index)]
                   : nullptr;
    }
    for (PathPoint* point : pathPoints) {
        if (point->Index == _index) return point;
    }
    return nullptr;
}

int StepTraces::GetLastUpIndex() const {
    for (std::size_t i = 1; i < pathPoints.size(); ++i) {
        if (!pathPoints[i]->Finded) return pathPoints[i]->Index;
    }
    return 0;
}

float StepTraces::Progress() const {
    const LineRenderer* line = pathLine.get();
    const int count = line != nullptr ? line->positionCount() : 0;
    if (count == 0) return 0.0f;
    return std::clamp(static_cast<float>(GetLastUpIndex()) / static_cast<float>(count), 0.0f, 1.0f);
}

Vector3 StepTraces::GetPathPointVector(int _index) const {
    const LineRenderer* line = pathLine.get();
    if (line == nullptr || _index < 0 || _index >= line->positionCount()) return Vector3(0.0f);
    return line->GetPosition(_index);
}

int StepTraces::GetPathPointIndex(const PathPoint& _point) { return _point.Index; }

void StepTraces::UpdateLineRendererColor() {
    if (!IsGenerated) return;
    LineRenderer* line = pathLine.get();
    const float p = Progress();
    inverseLerp = p;
    // Ending first means a progress between the end and the full-show threshold keeps the faded
    // keys below.
    if (p > kEndProgress) EndFinding();
    FindProgressEvents::SetProgressFindAction.Raise(p, resultDistance);
    if (line == nullptr) return;
    // In place: a found point changes two key times, and a copy of the keys each time would
    // allocate on every step along the tracks.
    std::vector<GradientAlphaKey>& alphas = line->colorGradient.alphaKeys;
    if (p >= kFullShowProgress) {
        alphas = fullShowGradient.alphaKeys;
        return;
    }
    if (alphas.size() > 1) alphas[1].time = p;
    if (alphas.size() > 2) alphas[2].time = p + kFadeLength;
}

void StepTraces::ApplyAlphaKeys(const std::vector<GradientAlphaKey>& alphas) {
    LineRenderer* line = pathLine.get();
    if (line == nullptr) return;
    // In place: the colour keys stay, and the alpha keys reuse their room (a copy of the
    // gradient would allocate at the end of every hunt's tracks).
    line->colorGradient.alphaKeys = alphas;
}

void StepTraces::EndFinding() {
    IsCompletedFinding = true;
    IsGenerated = false;
    FindProgressEvents::ShowProgressAction.Raise(false);
    if (dependencyContainerSO != nullptr) {
        if (PlayerController* hero = dependencyContainerSO->PlayerController.get()) {
            if (TracesSensor* detector = hero->StepDetector.get()) detector->OnExitFindTracersAction.Raise();
        }
    }
    OnCompletedTracesAction.Raise();
    ApplyAlphaKeys(fullShowGradient.alphaKeys);
    for (PathPoint* point : pathPoints) point->SetFinded(true);
}

}  // namespace hunt
