// A monster's warning on the ground as the bot reads it off the screen: the drawn circle or strip,
// where it lies, how full it is, and the quickest way out of it for a hero standing inside.
//
// Lifecycle: a value, read afresh every frame from the telegraphs shown (Telegraph::Shown); it
// holds no pointer into the scene (the Watch does, between two looks).
#pragma once

#include <vector>

#include "app/bot/SceneWatch.h"
#include "engine/math/Types.h"

namespace hunt {
class AttackZoneCircle;
class AttackZoneSlider;
class Scene;
}

namespace hunt::bot {

class Telegraph {
public:
    enum class Shape { Circle, Strip };

    /// Where the bot keeps its eye on the scene's telegraphs between frames.
    struct Watch {
        SceneWatch<AttackZoneCircle> circles;
        SceneWatch<AttackZoneSlider> strips;
    };
    /// Every telegraph on the screen now (a thrown rock's circle lies apart from its thrower).
    static std::vector<Telegraph> Shown(const Scene& scene, Watch& watch);

    Shape shape = Shape::Circle;
    Vector3 centre{0.0f};  ///< middle of the drawn area on the ground (world, metres)
    Vector3 along{0.0f, 0.0f, 1.0f};   ///< unit: the strip's length (the circle: any)
    Vector3 across{1.0f, 0.0f, 0.0f};  ///< unit, square to `along`
    float halfLength = 0.0f;  ///< metres from the centre to either end along `along` (circle: radius)
    float halfWidth = 0.0f;   ///< metres from the centre to either side along `across`
    float fill = 0.0f;        ///< how far the wind-up has come, 0..1

    /// `at` lies in the drawn area widened by `margin` metres.
    bool Covers(const Vector3& at, float margin) const;
    /// The unit direction on the ground that takes a hero at `at` out of the area widened by
    /// `margin` soonest. `avoid` is a point not to run through (the monster at a strip's end): an
    /// exit toward it is taken only when it is the one way out.
    Vector3 WayOut(const Vector3& at, float margin, const Vector3& avoid) const;
};

}  // namespace hunt::bot
