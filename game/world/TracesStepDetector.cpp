#include "game/world/TracesStepDetector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/events/UIUpgradeBuildEvents.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameStorage.h"
#include "game/frame/Tags.h"
#include "game/world/PathPoint.h"
#include "game/world/StepTraces.h"

namespace hunt {

void TracesStepDetector::OnEnable() {
    subscriptions_.Add(GameManager::PlayerLoadedAction, [this] { PrepareToLevel(); });
    subscriptions_.Add(UIUpgradeBuildEvents::OnUpgradePlayerPropertyAction,
                       [this](PlayerPropertyType type) { OnUpgradePlayerProperty(type); });
}

void TracesStepDetector::OnDisable() { subscriptions_.Clear(); }

void TracesStepDetector::PrepareToLevel() { OnUpgradePlayerProperty(PlayerPropertyType::FindRange); }

void TracesStepDetector::OnUpgradePlayerProperty(PlayerPropertyType _type) {
    if (_type != PlayerPropertyType::FindRange || gameStorageSO == nullptr) return;
    SetRange(static_cast<float>(gameStorageSO->GameParameters().Balance.GetCurrencyProprtyValue(_type)));
}

void TracesStepDetector::SetRange(float _range) {
    detectingRange = _range;
    if (SphereCollider* sphere = sphereTrigger.get()) sphere->radius = _range;
}

void TracesStepDetector::SetStepTraces(StepTraces* _traces) {
    detectedPoints.clear();
    currencyStepTraces = _traces;
}

void TracesStepDetector::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(Tags::PathPoint())) return;
    detectedPoint = other.gameObject().GetComponent<PathPoint>();
    if (detectedPoint == nullptr || currencyStepTraces.get() == nullptr) return;
    if (detectedPoint->ParentStepTraces != currencyStepTraces.get()) return;
    if (std::find(detectedPoints.begin(), detectedPoints.end(), detectedPoint) == detectedPoints.end()) {
        detectedPoints.push_back(detectedPoint);
    }
}

void TracesStepDetector::LateUpdate() {
    StepTraces* traces = currencyStepTraces.get();
    if (traces != nullptr && traces->IsGenerated) CalculateDetector(*traces);
}

void TracesStepDetector::CalculateDetector(StepTraces& traces) {
    // At most every point of these tracks is in range at once (each is noted once): room for all
    // of them is made in the frame the tracks appear, not as the hero walks into them.
    if (detectedPoints.capacity() < traces.pathPoints.size()) {
        detectedPoints.reserve(traces.pathPoints.size());
        resultPoints.reserve(traces.pathPoints.size());
        seenPlaces_.reserve(traces.pathPoints.size());
    }
    resultPoints.clear();
    const Vector3 here = transform().position();
    const float dropDistance = detectingRange + kDropMargin;
    if (seenPlaces_.size() < detectedPoints.size()) seenPlaces_.resize(detectedPoints.size());
    // Nothing writes a transform during this loop, so one pass serves every point.
    const std::uint64_t pass = Transform::NewPass();
    // Points near the hero stay, in their order; OnTriggerEnter never adds a point twice, so the
    // ones that stay are this frame's points in range as they are.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < detectedPoints.size(); ++i) {
        PathPoint* point = detectedPoints[i];
        const Transform& placed = point->transform();
        const std::uint64_t stamp = placed.PlacementStamp(pass);
        SeenPlace& seen = seenPlaces_[i];
        if (seen.point != point || seen.stamp != stamp) seen = SeenPlace{point, stamp, placed.position()};
        if (glm::length(seen.position - here) > dropDistance) continue;
        seenPlaces_[kept] = seen;
        detectedPoints[kept++] = point;
        resultPoints.push_back(point);
    }
    detectedPoints.resize(kept);
    if (detectedPoints.empty() && preTracePointsCount != 0) OnExitFindTracersAction.Raise();
    if (!detectedPoints.empty() && preTracePointsCount == 0 && !traces.IsCompletedFinding) {
        OnEnterFindTracersAction.Raise();
    }
    preTracePointsCount = static_cast<int>(detectedPoints.size());
    traces.ShowSteps(resultPoints);
}

}  // namespace hunt
