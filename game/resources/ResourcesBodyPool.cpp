/*
 * Keeps resource bodies for reuse, matched by type and by not being busy. Waking publishes the
 * pool in the container and stocks it; GetFreeBody then scans that stock and falls back on
 * CreateResourceBody, which both paths share.
 */
#include "game/resources/ResourcesBodyPool.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/ResourcesStorage.h"
#include "game/resources/ResourceBody.h"

namespace hunt {

void ResourcesBodyPool::Awake() {
    HUNT_ASSERT(resourcesStorageSO != nullptr, "set ResourcesBodyPool::resourcesStorageSO before the pool wakes");
    HUNT_ASSERT(dependencyContainerSO != nullptr, "set ResourcesBodyPool::dependencyContainerSO before the pool wakes");
    dependencyContainerSO->ResourcesBodyPool = this;
    // Walks the list of types rather than the storage's entries, so the storage needs an entry for
    // each of these types as soon as the pool wakes.
    for (ResourceType type : AllResourceTypes) {
        for (int i = 0; i < kBodiesPerType; ++i) CreateResourceBody(type);
    }
}

// Taking a body does not mark it: a second call before the first body turns busy returns that same
// body again.
ResourceBody& ResourcesBodyPool::GetFreeBody(ResourceType resourceType) {
    for (const Ref<ResourceBody>& ref : resourceBodies) {
        ResourceBody* body = ref.get();
        if (body != nullptr && !body->IsBusy && body->ResourceType == resourceType) return *body;
    }
    return CreateResourceBody(resourceType);
}

ResourceBody& ResourcesBodyPool::CreateResourceBody(ResourceType resourceType) {
    const Resource* entry = resourcesStorageSO->Resources.GetResource(resourceType);
    HUNT_ASSERT(entry != nullptr, "give ResourcesStorage an entry for every ResourceType");
    GameObject& object = entry->ResourceBodyTemplate.Instantiate(gameObject().scene(), &transform());
    ResourceBody* body = object.GetComponent<ResourceBody>();
    HUNT_ASSERT(body != nullptr, "put a ResourceBody on the root of every ResourceBodyTemplate");
    body->ResourceType = resourceType;
    body->saveParent = &transform();
    body->Reserve();
    resourceBodies.emplace_back(body);
    return *body;
}

}  // namespace hunt
