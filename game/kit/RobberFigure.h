// The code-built looks of a robber camp: the camp itself (a burning campfire ringed with stones,
// seat logs, a lean-to tent and a stack of loot) and the robbers who sit by it. Robbers are
// humanoids, but heavier than villagers and the hero, in dark leather with a red mask across the
// face and a club in the right hand, so a player tells them from the village at a glance.
//
// Plain functions; call them inside a scene build scope. Everything stands on its parent's
// origin, facing +Z; sizes in metres. Looks only: no behaviour, no colliders.
#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "game/kit/Humanoid.h"

namespace hunt {

class MeshRenderer;

struct RobberFigure {
    Humanoid figure;
    /// The club in the right hand (swings with the attack pose).
    GameObject* club = nullptr;
    /// Every renderer of the figure: hit flashes and the death look act on them.
    std::vector<MeshRenderer*> bodyRenderers;
    /// Metres from the ground to the top of the figure (where a health bar goes).
    float height = 1.9f;
    /// Metres: the body's radius seen from above (collider and navigation agent).
    float radius = 0.4f;
};

struct CampFigure {
    /// The fire's flames (a looping particle system) and its glowing embers.
    GameObject* fire = nullptr;
    /// Where robbers sit around the fire: local positions on the camp's ground, facing the fire.
    std::vector<Vector3> seats;
    /// Metres: the camp's radius (tent included) seen from above.
    float radius = 3.0f;
};

/// A "Model" child of `parent` holding one robber.
RobberFigure BuildRobberFigure(Scene& scene, Transform& parent);

/// The camp's scenery under `parent`.
CampFigure BuildCampFigure(Scene& scene, Transform& parent);

}  // namespace hunt
