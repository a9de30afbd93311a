// Every live component of one type on an active object, as Scene::FindObjectsOfType<T>() lists
// them, for what the bot searches for each frame a panel is open (the task board's cards and
// close buttons). A search over the whole scene costs more than the rest of the bot's frame, so the
// list is found again only when the hierarchy changes (Scene::structureVersion: objects and
// components made, destroyed, moved or switched on or off), which is all the search depends on.
//
// Lifecycle: a member of whoever searches; holds pointers only between two searches of the same
// hierarchy, so a destroyed component is never reached.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"

namespace hunt::bot {

template <class T>
class SceneSearch {
public:
    const std::vector<T*>& Found(const Scene& scene) {
        if (&scene != scene_ || scene.structureVersion() != version_) {
            found_ = scene.FindObjectsOfType<T>();
            scene_ = &scene;
            version_ = scene.structureVersion();
        }
        return found_;
    }

private:
    const Scene* scene_ = nullptr;
    std::uint64_t version_ = 0;
    std::vector<T*> found_;
};

}  // namespace hunt::bot
