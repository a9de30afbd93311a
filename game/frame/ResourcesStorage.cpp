/*
 * Answers both lookups by scanning the list in order, without an index.
 */
#include "game/frame/ResourcesStorage.h"

namespace hunt {

const Resource* PrestResources::GetResource(ResourceType type) const {
    for (const Resource& resource : resources) {
        // The pointer leads into the vector, so adding or removing entries can leave it dangling.
        if (resource.ResourceType == type) return &resource;
    }
    return nullptr;
}

const std::vector<ResourceType>& PrestResources::GetResourceTypesInBackpack() const {
    result.clear();
    for (const Resource& resource : resources) {
        if (resource.FitsInBackpack) result.push_back(resource.ResourceType);
    }
    return result;
}
}  // namespace hunt
