/*
 * Creates the model object first, hangs six separately coloured mesh parts directly under it, then
 * hands their transforms to the pose component. The same pointers go back to the caller in the
 * returned struct, so both refer to one set of limbs.
 */
#include "game/kit/Humanoid.h"

#include "engine/anim/Animator.h"
#include "engine/render/CharacterPose.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SharedMeshes.h"

namespace hunt {

// The result holds plain pointers to objects created in the scene and does not keep them alive, so
// drop it once the figure is destroyed.
Humanoid BuildHumanoid(Scene& scene, Transform& parent, const HumanoidShape& shape, const HumanoidLook& look) {
    Humanoid made;
    GameObject& model = scene.CreateGameObject("Model", &parent);
    Transform& m = model.transform();
    made.model = &model;
    made.animator = &model.AddComponent<Animator>();
    made.body = &CreateMeshPart(scene, m, "Body", SharedMeshes::Capsule(shape.bodyRadius, shape.bodyHeight, 10),
                                look.tunic, {0, shape.bodyY, 0})
                     .transform();
    made.head =
        &CreateMeshPart(scene, m, "Head", SharedMeshes::Sphere(shape.headRadius, 12, 8), look.skin, {0, shape.headY, 0})
             .transform();
    const auto arm = [&](const char* name, float x) {
        return &CreateMeshPart(scene, m, name, SharedMeshes::Capsule(shape.armRadius, shape.armLength, 6), look.tunic,
                               {x, shape.armY, 0})
                    .transform();
    };
    const auto leg = [&](const char* name, float x) {
        return &CreateMeshPart(scene, m, name, SharedMeshes::Capsule(shape.legRadius, shape.legLength, 6),
                               look.trousers, {x, shape.legY, 0})
                    .transform();
    };
    // Left is negative X: with the hero's armX of 0.4 the arms sit at x = -0.4 and 0.4.
    made.leftArm = arm("LeftArm", -shape.armX);
    made.rightArm = arm("RightArm", shape.armX);
    made.leftLeg = leg("LeftLeg", -shape.legX);
    made.rightLeg = leg("RightLeg", shape.legX);

    // Wired last because it copies the pointers as they are now; a limb built after this would
    // stay null in the pose.
    CharacterPose& pose = model.AddComponent<CharacterPose>();
    pose.animator = made.animator;
    pose.body = made.body;
    pose.head = made.head;
    pose.leftArm = made.leftArm;
    pose.rightArm = made.rightArm;
    pose.leftLeg = made.leftLeg;
    pose.rightLeg = made.rightLeg;
    made.pose = &pose;
    return made;
}

}  // namespace hunt
