// Every component of one type in the scene, as the bot looks for telegraphs and coins each frame.
// A search over the whole scene costs more than a frame of the game, so the list is found again
// only when objects or components come or go (Scene::populationVersion); switching objects on and
// off is read at each look.
//
// Lifecycle: a member of whoever looks; holds pointers only between two looks at the same scene
// population, so a destroyed component is never reached.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"

namespace hunt::bot {

template <class T>
class SceneWatch {
public:
    /// `visit(const T&)` for each live component of an active object, in the order
    /// Scene::FindObjectsOfType<T>() lists them.
    template <class F>
    void ForEachShown(const Scene& scene, F&& visit) {
        if (&scene != scene_ || scene.populationVersion() != version_) {
            all_ = scene.FindObjectsOfType<T>(true);
            scene_ = &scene;
            version_ = scene.populationVersion();
        }
        for (const T* component : all_) {
            const GameObject& object = component->gameObject();
            if (component->IsAlive() && object.IsAlive() && object.activeInHierarchy()) visit(*component);
        }
    }

private:
    const Scene* scene_ = nullptr;
    std::uint64_t version_ = 0;
    std::vector<T*> all_;
};

}  // namespace hunt::bot
