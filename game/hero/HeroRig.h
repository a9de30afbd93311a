// Makes an object the hero: his controller, mover, health and health bar, enemy detector, bag,
// resource stack, tools, skins, animation driver, target arrow and attack marker (a red ring on the
// ground under the enemy he is about to strike), with every reference between them.
// The game's HeroBuilder calls it after building the model; tests call it with a bare model, so
// the hero they drive is wired exactly like the one in play.
//
// Call inside a scene build scope (the hero wakes with every reference in place). The model
// parts and the track sensor are made by the caller: the model is looks, the sensor belongs to
// the world's tracks.
#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "game/hero/HeroSkins.h"
#include "game/kit/BuildContext.h"
#include "game/types/PlayerPropertyType.h"

namespace hunt {

class Animator;
class PlayerController;
class TracesSensor;

class HeroRig {
public:
    /// Metres per second of the hero's run.
    static constexpr float kBaseSpeed = 5.0f;
    /// Metres: the enemy detector's trigger radius follows EnemiesDetector::detectorRange.
    static constexpr float kMoverRadius = 0.4f;
    static constexpr float kMoverHeight = 1.8f;
    /// Metres above the hero's feet where his health bar floats (clear of the hat).
    static constexpr float kHealthBarHeight = 2.4f;
    /// Metres across the attack marker's ring, wide enough to read around the biggest monster's feet.
    static constexpr float kMarkerDiameter = 1.7f;

    /// What the model gives the behaviour: the object that carries the Animator (tools, skins and
    /// the animation driver go next to it), where each tool is held and carried (null: none), the
    /// target arrow object with its body (may be an empty object), and the body parts that show
    /// from a level of `skinProperty` on (may be none).
    struct Model {
        GameObject* model = nullptr;
        Animator* animator = nullptr;
        GameObject* swordInHand = nullptr;
        GameObject* swordOnBack = nullptr;
        GameObject* toolInHand = nullptr;
        GameObject* toolOnBack = nullptr;
        GameObject* targetArrow = nullptr;
        Transform* arrowBody = nullptr;
        std::vector<HeroSkins::Skin> skins;
        PlayerPropertyType skinProperty = PlayerPropertyType::AttackForce;
    };

    static PlayerController& Wire(const BuildContext& context, GameObject& hero, const Model& model,
                                  TracesSensor& tracks, float baseSpeed = kBaseSpeed);
};

}  // namespace hunt
