// Makes an object the hero: his controller, mover, health, enemy detector, bag, resource stack,
// tools, animation driver, target arrow and attack marker, with every reference between them.
// The game's HeroBuilder calls it after building the model; tests call it with a bare model, so
// the hero they drive is wired exactly like the one in play.
//
// Call inside a scene build scope (the hero wakes with every reference in place). The model
// parts and the track sensor are made by the caller: the model is looks, the sensor belongs to
// the world's tracks.
#pragma once

#include "engine/core/Scene.h"
#include "game/kit/BuildContext.h"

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

    /// What the model gives the behaviour: the object that carries the Animator (tools and the
    /// animation driver go next to it), where each tool is held and carried (null: none), and the
    /// target arrow object with its body (may be an empty object).
    struct Model {
        GameObject* model = nullptr;
        Animator* animator = nullptr;
        GameObject* swordInHand = nullptr;
        GameObject* swordOnBack = nullptr;
        GameObject* toolInHand = nullptr;
        GameObject* toolOnBack = nullptr;
        GameObject* targetArrow = nullptr;
        Transform* arrowBody = nullptr;
    };

    static PlayerController& Wire(const BuildContext& context, GameObject& hero, const Model& model,
                                  TracesSensor& tracks, float baseSpeed = kBaseSpeed);
};

}  // namespace hunt
