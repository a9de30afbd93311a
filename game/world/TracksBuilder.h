// Puts together what a location needs for a hunt's tracks, the way the content would: points of
// interest (a low-poly model, its obstacle, its interaction zone and its tracks with line, track
// points and guiding marker) and the tracks a monster leaves behind.
//
// Lifecycle: static helpers called while a location is built; everything they make belongs to the
// scene (and to the location's node when a parent is given).
#pragma once

#include "engine/core/Template.h"
#include "engine/math/Types.h"
#include "game/world/InterestPoint.h"
#include "game/world/InterestPointStorage.h"

namespace hunt {

class DependencyContainer;
class GameStorage;
class Scene;
class StepTraces;
class StepTracesMonster;
class Transform;

class TracksBuilder {
public:
    /// Metres: radius of a track point's trigger.
    static constexpr float kPathPointRadius = 0.3f;
    /// Metres: radius of a point of interest's interaction zone.
    static constexpr float kZoneRadius = 2.0f;
    /// Metres: radius of the obstacle that keeps walkers off the point.
    static constexpr float kObstacleRadius = 1.6f;
    /// Metres: the zone sits this far in front of the model (+Z).
    static constexpr float kZoneOffset = 3.0f;

    /// A track point: PathPoint, a "PathPoint"-tagged sphere trigger and a small dust puff.
    /// `fixedInPlace`: the tracks never move once made, so the trigger is a static collider.
    static Template PathPointTemplate(bool fixedInPlace = false);
    /// Gives `traces` its line (cyan, faded beyond the progress), gradients, track point template
    /// and a guiding marker. `container` may be null (no hero to hand the tracks to).
    /// `fixedInPlace`: the tracks' owner stays where it is while they exist (a point of interest,
    /// or a monster's body, which makes tracks only once dead).
    static void SetupTracks(Scene& scene, StepTraces& traces, DependencyContainer* container,
                            bool fixedInPlace = false);
    /// A monster's own tracks on `monster` (started by StepTracesMonster::Begin when it dies).
    static StepTracesMonster& AddMonsterTracks(Scene& scene, GameObject& monster, DependencyContainer* container);
    /// The template of one kind of point of interest; `gameStorage` may be null.
    static Template InterestPointTemplate(InterestPoint::InterestType type, DependencyContainer& container,
                                          GameStorage* gameStorage);
    /// A template for each of the four kinds.
    static InterestPointStorage BuiltInInterestPoints(DependencyContainer& container, GameStorage* gameStorage);
    /// A point of interest of `type` at `position` whose tracks lead to `target` (world positions);
    /// its zone shows at once.
    static InterestPoint& CreateInterestPoint(Scene& scene, InterestPoint::InterestType type, const Vector3& position,
                                              const Vector3& target, DependencyContainer& container,
                                              GameStorage* gameStorage, Transform* parent = nullptr);
    /// The low-poly model of `type` under `parent`, about 3 m across, standing at its origin.
    static void BuildModel(Scene& scene, InterestPoint::InterestType type, Transform& parent);
};

}  // namespace hunt
