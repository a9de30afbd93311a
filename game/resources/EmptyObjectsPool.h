// A pool of empty scene nodes that other objects borrow as temporary points in the world (the
// landing points of coins), reached through DependencyContainer::EmptyObjectsPool.
//
// Lifecycle: a scene component with `dependencyContainerSO` set before it wakes. Awake creates
// `poolSize` free nodes under its own node, then registers the pool. Entries are never removed, so
// a returned EmptyObject& stays valid only until the next lookup may grow the list: keep the
// pointer to the node (EmptyObject::Object) or the index, not the reference.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/resources/EmptyObject.h"

namespace hunt {

class DependencyContainer;

class EmptyObjectsPool : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    /// Nodes created when the pool wakes; >= 0.
    int poolSize = 10;
    std::vector<EmptyObject> objectsPool;

    /// The first free node, or a new one (kept in the pool). Still free: the taker sets it busy.
    EmptyObject& GetFreeEmptyObject();
    EmptyObject& CreateEmptyObject();

    void Awake() override;
    const char* TypeName() const override { return "EmptyObjectsPool"; }
};

}  // namespace hunt
