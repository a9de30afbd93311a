// Puts a robber camp together the way the content would: the campfire scenery (BuildCampFigure)
// with a robber on each seat, each robber a figure (BuildRobberFigure) with his behaviour, health,
// hit flash, animation driver, navigation agent (off until the location has loaded), body
// collider, senses and swing.
//
// Lifecycle: static helpers called while the scene is built; the template keeps pointers to the
// run-long assets it is given (which must outlive every copy) and lives for the whole run.
#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/monsters/MonsterBuilder.h"

namespace hunt {

class CampfireRobbers;
class EnemyRobber;

class RobberBuilder {
public:
    /// Metres: radius of a robber's senses.
    static constexpr float kDetectorRange = 5.0f;
    /// Metres per second a robber runs (the hero runs 5).
    static constexpr float kRunSpeed = 3.8f;
    /// Robbers per camp.
    static constexpr int kRobbersPerCamp = 2;

    /// A camp under `parent` (null: the scene root), as the template makes it.
    static CampfireRobbers& Build(Scene& scene, Transform* parent, const MonsterAssets& assets);
    /// One robber of `camp` standing at `localPosition` in the camp, facing `facing` degrees.
    static EnemyRobber& BuildRobber(Scene& scene, CampfireRobbers& camp, const Vector3& localPosition, float facing,
                                    const MonsterAssets& assets);
    static Template CampTemplate(const MonsterAssets& assets);
};

}  // namespace hunt
