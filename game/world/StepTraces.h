// A monster's tracks: a trail along the walkable ground from where the tracks start (a point of
// interest, or a dead monster) to the next monster. The trail is a navigation path resampled into
// track points two per metre; a point shows as found once it comes within the hero's find range,
// and the line through the points turns visible up to the progress.
//
// Lifecycle: not generated -> generating (BeginFinding, a 0.1 s wait) -> being revealed
// (IsGenerated) -> completed (IsCompletedFinding; a second BeginFinding does nothing). The hero's
// TracesStepDetector follows the tracks generated last and calls ShowSteps every frame. Two kinds
// derive from it: StepTracesInterestPoint (started by an interaction zone) and StepTracesMonster
// (started on a dead monster).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/math/Gradient.h"
#include "engine/math/Types.h"
#include "engine/signal/Channel.h"

namespace hunt {

class DependencyContainer;
class LineRenderer;
class PathPoint;

class StepTraces : public Component {
public:
    /// Track points per metre of path.
    static constexpr int kPointsPerMetre = 2;
    /// Seconds between BeginFinding and the path query: the point of interest lifts its obstacle
    /// on OnBeginFindingAction and the mesh must see that first.
    static constexpr float kBeginDelay = 0.1f;
    /// Progress beyond which the finding ends.
    static constexpr float kEndProgress = 0.95f;
    /// Progress from which the whole line shows.
    static constexpr float kFullShowProgress = 0.98f;
    /// Share of the line over which it fades out just beyond the progress.
    static constexpr float kFadeLength = 0.025f;
    /// Navigation area mask of path queries: the first area only.
    static constexpr int kAreaMask = 1;

    /// Reaches the hero's detector (PlayerController.StepDetector).
    DependencyContainer* dependencyContainerSO = nullptr;
    /// The finding has ended.
    bool IsCompletedFinding = false;
    /// The tracks exist and are being revealed.
    bool IsGenerated = false;
    /// Metres of line per repetition of its texture; > 0.
    float stepsScale = 2.0f;
    /// Its alpha keys show the whole line.
    Gradient fullShowGradient;
    /// The line through the track points; its gradient needs at least three alpha keys (key 1 and
    /// key 2 move with the progress).
    Ref<LineRenderer> pathLine;
    /// Copied once per track point; its root carries a PathPoint.
    Template pathPointTemplate;
    /// The created track points, in index order.
    std::vector<PathPoint*> pathPoints;
    /// Where the tracks lead (world position).
    Vector3 monsterPosition{0.0f};
    /// Corners of the last path query (empty when no path was found).
    std::vector<Vector3> path;
    /// The resampled track points.
    std::vector<Vector3> allPoints;

    /// Per tracks. Raised by BeginFinding before generation starts.
    Event<> OnBeginFindingAction;
    /// The finding ended.
    Event<> OnCompletedTracesAction;
    /// Generation ended (the point of interest may block the mesh again).
    Event<> OnEndFindingAction;
    /// A point was newly found: progress 0..1 (exactly 1 once completed).
    Event<float> OnUpdatedStepsAction;

    // ---- working values (shown in tools) ----
    PathPoint* createdPoint = nullptr;
    std::vector<Vector3> additionalPoints;
    float distance = 0.0f;
    int pointCount = 0;
    Vector3 pStart{0.0f};
    Vector3 pEnd{0.0f};
    int multiplay = kPointsPerMetre;
    Vector3 tempVector{0.0f};
    /// Last progress, 0..1.
    float inverseLerp = 0.0f;
    /// Metres of the path (sum over its corners).
    float resultDistance = 0.0f;

    virtual void BeginFinding();
    void SetMonsterPosition(const Vector3& _monsterPosition) { monsterPosition = _monsterPosition; }
    /// One newly found point: everything behind it is found too; line, progress and listeners follow.
    void OnUpdatedSteps(PathPoint& _lastPoint);
    /// The points within the hero's range this frame.
    void ShowSteps(const std::vector<PathPoint*>& _points);
    /// The index of the first unfound point after the first one; 0 when there is none.
    int GetLastUpIndex() const;
    /// Line position `_index` (the origin when the line has no such position).
    Vector3 GetPathPointVector(int _index) const;
    static int GetPathPointIndex(const PathPoint& _point);
    /// Metres along the polyline; 0 for fewer than two points.
    static float GetPathDistance(const std::vector<Vector3>& _points);
    /// Two points per metre along each segment, starting at its first corner; the last corner is
    /// not included. Empty for fewer than two corners.
    std::vector<Vector3> AddMorePoints(const std::vector<Vector3>& _path);
    const std::vector<Vector3>& DefaultPath() const { return path; }
    std::vector<Vector3> Path() { return AddMorePoints(path); }
    void EndFinding();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "StepTraces"; }

protected:
    Routine WaitBeginFinding();
    void GenerateCollidersPoints();
    void CheckPointsCorrect(int _index);
    void UpdateLineRendererColor();
    /// Progress from the first unfound point, 0..1.
    float Progress() const;
    /// The line's gradient with these alpha keys (its colour keys kept).
    void ApplyAlphaKeys(const std::vector<GradientAlphaKey>& alphas);
    /// The first track point with that index, or null.
    PathPoint* PointAt(int _index) const;

private:
    /// pathPoints[k] has index k for every k (how GenerateCollidersPoints makes them).
    bool pointsInIndexOrder_ = false;
};

}  // namespace hunt
