/*
 * Fills a list with inactive nodes on waking, then lends out the first free one and grows by one
 * when none is left.
 */
#include "game/resources/EmptyObjectsPool.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/frame/DependencyContainer.h"

namespace hunt {

void EmptyObjectsPool::Awake() {
    HUNT_ASSERT(dependencyContainerSO != nullptr, "set EmptyObjectsPool::dependencyContainerSO before the pool wakes");
    objectsPool.reserve(static_cast<std::size_t>(poolSize > 0 ? poolSize : 0));
    for (int i = 0; i < poolSize; ++i) CreateEmptyObject();
    // Registered last, so whoever finds the pool through the container finds it already filled.
    dependencyContainerSO->EmptyObjectsPool = this;
}

EmptyObject& EmptyObjectsPool::GetFreeEmptyObject() {
    for (EmptyObject& entry : objectsPool) {
        // An entry whose node is gone is skipped but keeps its slot, so indices held by borrowers
        // stay right.
        if (!entry.IsBusy && entry.Object) return entry;
    }
    return CreateEmptyObject();
}

EmptyObject& EmptyObjectsPool::CreateEmptyObject() {
    GameObject& node = gameObject().scene().CreateGameObject("empty-temp", &transform());
    EmptyObject& entry = objectsPool.emplace_back();
    entry.Object = &node.transform();
    entry.SetBusy(false);
    return entry;
}

}  // namespace hunt
