// The code-built low-poly figure of each monster species: a "Model" object with its Animator and
// the CharacterPose that bends its legs, plus the places the monster's behaviour needs (where the
// head's flight starts, the parts that form the head, the body renderers that get the death look,
// the cyclops's throwing hand and rock). The figure is looks only: no behaviour, no colliders.
//
// Plain function; call it inside a scene build scope. The figure stands on its parent's origin,
// facing +Z; sizes in metres. The pose reads the monster's animation parameters: "MoveSpeed"
// (float 0..1), "Attack" (trigger), "Hit" (trigger: a short flinch), "Kneel" (bool, set beside
// the "ExecutionIdle" trigger, which a pose cannot hold) and "ExecutionDeath" (bool). Wolves and
// deer trot and lunge; demons and cyclopes walk upright and strike overarm with the right arm,
// which for the cyclops is the throw: its strike lands at 40..60 % of `pose->attackDuration`, so
// set that to suit the throw's timing, and start the rock's flight from
// `pose->PosedPoint(*rockHolder)`, where the hand is drawn, not from the unposed holder.
#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "game/types/MonsterType.h"

namespace hunt {

class Animator;
class CharacterPose;
class MeshRenderer;

struct MonsterFigure {
    GameObject* model = nullptr;
    Animator* animator = nullptr;
    CharacterPose* pose = nullptr;
    /// Where a taken head starts its flight.
    Transform* head = nullptr;
    /// Hidden when the head is taken.
    std::vector<GameObject*> headParts;
    /// Every renderer of the body (the head parts too): hit flashes and the death look act on them.
    std::vector<MeshRenderer*> bodyRenderers;
    /// The cyclops's throwing hand (under its right arm) and the rock it holds, null for the
    /// other species. The rock is not among the body renderers: it leaves the body.
    Transform* rockHolder = nullptr;
    GameObject* rock = nullptr;
    /// Metres from the ground to the top of the figure (where a health bar goes).
    float height = 1.5f;
    /// Metres: the body's radius seen from above (collider and navigation agent).
    float radius = 0.5f;
};

/// A "Model" child of `parent`. `helper` gives the smaller companion that comes along with a
/// hunted monster of a high species level.
MonsterFigure BuildMonsterFigure(Scene& scene, Transform& parent, MonsterType type, bool helper);

}  // namespace hunt
