// The robbers of a location's camps, as the bot looks for one upon the hero every frame. Walking
// every camp's children each frame costs more than the rest of the bot's hunt, so the robbers are
// found again only when the scene's hierarchy changes (Scene::structureVersion: objects made,
// destroyed, moved or switched on or off) or the location's camps are others.
//
// Lifecycle: a member of whoever looks; holds pointers only between two looks at the same
// hierarchy, so a destroyed robber is never reached.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hunt {
class EnemyRobber;
class Scene;
}  // namespace hunt

namespace hunt::bot {

class RobberWatch {
public:
    /// Every robber of the camps that show, camp by camp, each camp's in the order its children
    /// are walked (GameObject::ForEachComponentInChildren); dead ones included.
    const std::vector<const EnemyRobber*>& InShownCamps(const Scene& scene, const std::vector<Ref<GameObject>>& camps);

private:
    bool Holds(const Scene& scene, const std::vector<Ref<GameObject>>& camps) const;

    const Scene* scene_ = nullptr;
    std::uint64_t version_ = 0;
    std::vector<const GameObject*> camps_;
    std::vector<const EnemyRobber*> robbers_;
};

}  // namespace hunt::bot
