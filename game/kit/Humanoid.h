// The six-limb figure every person in the game is made of (the hero, the villagers): a capsule
// body, a round head, two arms and two legs under a "Model" object with an Animator and the
// CharacterPose that bends the limbs from the animation parameters. Hats, bags and tools are
// added on top by whoever builds the person.
//
// Plain function; call it inside a scene build scope. The figure stands on its parent's origin,
// facing +Z; sizes in metres.
#pragma once

#include "engine/core/Scene.h"
#include "engine/math/Types.h"

namespace hunt {

class Animator;
class CharacterPose;

/// Proportions of the figure (metres, local to the model).
struct HumanoidShape {
    float bodyRadius = 0.32f;
    float bodyHeight = 1.0f;
    float bodyY = 0.95f;
    float headRadius = 0.26f;
    float headY = 1.65f;
    float armRadius = 0.09f;
    float armLength = 0.6f;
    float armX = 0.4f;
    float armY = 1.05f;
    float legRadius = 0.11f;
    float legLength = 0.6f;
    float legX = 0.15f;
    float legY = 0.3f;

    /// The hero's build.
    static constexpr HumanoidShape Hero() { return {}; }
    /// Villagers are a little slighter than the hero.
    static constexpr HumanoidShape Villager() {
        return {0.3f, 0.95f, 0.92f, 0.24f, 1.58f, 0.08f, 0.56f, 0.37f, 1.0f, 0.1f, 0.58f, 0.14f, 0.29f};
    }
};

/// Colours of the figure.
struct HumanoidLook {
    Color tunic;
    Color skin;
    Color trousers;
};

struct Humanoid {
    GameObject* model = nullptr;
    Animator* animator = nullptr;
    CharacterPose* pose = nullptr;
    Transform* body = nullptr;
    Transform* head = nullptr;
    Transform* leftArm = nullptr;
    Transform* rightArm = nullptr;
    Transform* leftLeg = nullptr;
    Transform* rightLeg = nullptr;
};

/// A "Model" child of `parent` holding the figure.
Humanoid BuildHumanoid(Scene& scene, Transform& parent, const HumanoidShape& shape, const HumanoidLook& look);

}  // namespace hunt
