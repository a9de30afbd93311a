/*
 * Keeps the robbers found at one look and hands them back while the scene, its structure version
 * and the camps are unchanged. Otherwise it walks the camps again and stores the new key beside
 * the new list.
 */
#include "app/bot/RobberWatch.h"

#include "engine/core/Scene.h"
#include "game/monsters/EnemyRobber.h"

namespace hunt::bot {

bool RobberWatch::Holds(const Scene& scene, const std::vector<Ref<GameObject>>& camps) const {
    if (&scene != scene_ || scene.structureVersion() != version_ || camps.size() != camps_.size()) return false;
    // Compared by address and in order, so the same camps in another order are walked anew.
    for (std::size_t i = 0; i < camps.size(); ++i) {
        if (camps[i].get() != camps_[i]) return false;
    }
    return true;
}

const std::vector<const EnemyRobber*>& RobberWatch::InShownCamps(const Scene& scene,
                                                                 const std::vector<Ref<GameObject>>& camps) {
    if (Holds(scene, camps)) return robbers_;
    scene_ = &scene;
    version_ = scene.structureVersion();
    camps_.clear();
    robbers_.clear();
    for (const Ref<GameObject>& camp : camps) {
        const GameObject* object = camp.get();
        // Null and hidden camps are recorded too, or the size check in Holds would fail at every
        // look.
        camps_.push_back(object);
        // Whether a camp shows belongs to the hierarchy too, so it holds as long as the list.
        if (object == nullptr || !object->activeInHierarchy()) continue;
        object->ForEachComponentInChildren<EnemyRobber>(
            [this](const EnemyRobber& robber) { robbers_.push_back(&robber); });
    }
    return robbers_;
}

}  // namespace hunt::bot
