// Builds the game's scene: GameManager, UIController, the main camera with the camera rig, the hub
// village with its stations (the teleport among them), the location controller with the location
// templates, the turning scene behind the start-up screen, the loading screen (PromoPanelController) and the game panel
// with the on-screen joystick.
//
// Everything is created inside one build scope, so every component wakes with its authored
// values in place, as a scene loaded from an editor would.
#pragma once

#include "engine/core/Scene.h"

namespace hunt {

class GameSession;
class PromoPanelController;
class GamePanelController;
class PlayerController;
class Transform;
class LocationController;
class TeleportToLevel;

class StartupScene {
public:
    struct Built {
        PromoPanelController* promo = nullptr;
        GamePanelController* gamePanel = nullptr;
        Transform* heroSpawnPoint = nullptr;
        PlayerController* hero = nullptr;
        LocationController* locations = nullptr;
        TeleportToLevel* teleport = nullptr;
    };
    static Built Build(Scene& scene, GameSession& session);
};

}  // namespace hunt
