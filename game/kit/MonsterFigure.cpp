#include "game/kit/MonsterFigure.h"

#include "engine/anim/Animator.h"
#include "engine/render/CharacterPose.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/kit/Palette.h"

namespace hunt {

MonsterFigure BuildMonsterFigure(Scene& scene, Transform& parent, MonsterType type, bool helper) {
    MonsterFigure made;
    GameObject& model = scene.CreateGameObject("Model", &parent);
    Transform& m = model.transform();
    if (helper) m.localScale = Vector3(0.7f);
    made.model = &model;
    made.animator = &model.AddComponent<Animator>();
    auto part = [&](const char* name, std::shared_ptr<Mesh> mesh, const Color& color, Vector3 at) -> GameObject& {
        GameObject& object = CreateMeshPart(scene, m, name, std::move(mesh), color, at);
        if (auto* renderer = object.GetComponent<MeshRenderer>()) made.bodyRenderers.push_back(renderer);
        return object;
    };
    GameObject& body = part("Body", Mesh::Box({0.6f, 0.7f, 1.4f}), Palette::DarkStone, {0, 0.8f, 0});
    GameObject& head = part("Head", Mesh::Box({0.45f, 0.45f, 0.5f}), Palette::DarkStone, {0, 1.1f, 0.9f});
    made.head = &head.transform();
    made.headParts.push_back(&head);
    if (type == MonsterType::Cyclop) {
        GameObject& hand = scene.CreateGameObject("RockHolder", &m);
        hand.transform().localPosition = Vector3(0.6f, 1.2f, 0.3f);
        made.rockHolder = &hand.transform();
        made.rock = &CreateMeshPart(scene, hand.transform(), "Rock", Mesh::Sphere(0.3f, 6, 4), Palette::Stone, {});
    }
    auto& pose = model.AddComponent<CharacterPose>();
    pose.animator = made.animator;
    pose.body = &body.transform();
    pose.head = made.head;
    pose.speedParameter = "MoveSpeed";
    pose.kneelParameter = "Kneel";
    pose.deathParameter = "ExecutionDeath";
    made.pose = &pose;
    made.height = helper ? 1.2f : 1.7f;
    made.radius = helper ? 0.4f : 0.55f;
    return made;
}

}  // namespace hunt
