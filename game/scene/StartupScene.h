// Builds the game's scene: GameManager, UIController, the main camera with the camera rig, the hub
// village with its stations (the teleport among them), the location controller with the location
// templates, the turning scene behind the start-up screen, the loading screen (PromoPanelController) and the game panel
// with the on-screen joystick.
//
// Everything is created inside one build scope, so every component wakes with its authored
// values in place, as a scene loaded from an editor would.
//
// BuildLoadingPicture fills a scene of its own with what the loading screen's first frame shows,
// and nothing that acts: a window shows it while the game's content loads, before the game scene
// exists. It needs no content and draws no random numbers.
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
    static void BuildLoadingPicture(Scene& scene);
};

}  // namespace hunt
