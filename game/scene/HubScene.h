// Builds the hub village from its layout: ground and paths, houses, fences and trees as solid
// objects, the hero's spawn point, every station's place as scenery (task board, teleport, buyers,
// smithy construction site and smithy, visitors' area) and the hub's navigation surface.
//
// The stations carry no behaviour yet: each is an object named after its station with its model
// and an inactive "Zone" child where its interaction zone will stand, so the game's stations only
// add components to them.
#pragma once

#include "engine/core/Scene.h"
#include "game/scene/HubLayout.h"

namespace hunt {

class HubScene {
public:
    struct Built {
        GameObject* root = nullptr;
        Transform* heroSpawnPoint = nullptr;
    };
    static Built Build(Scene& scene, const HubLayout& layout);
};

}  // namespace hunt
