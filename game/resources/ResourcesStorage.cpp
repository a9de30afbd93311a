/*
 * Looks up resource entries by type, lists the types that take room in the bag, and holds a
 * ready-made storage whose templates come from ResourcesBuilder.
 */
#include "game/resources/ResourcesStorage.h"

#include "game/resources/ResourcesBuilder.h"

namespace hunt {

// Returns the first match, so a second entry of the same type is never found here. The pointer
// leads into the vector: adding entries later may invalidate it.
const Resource* PrestResources::GetResource(ResourceType type) const {
    for (const Resource& resource : resources) {
        if (resource.ResourceType == type) return &resource;
    }
    return nullptr;
}

// Each call clears and refills the same list, so a caller that needs the types beyond the next
// call must copy them. The order is that of the entries.
const std::vector<ResourceType>& PrestResources::GetResourceTypesInBackpack() const {
    result.clear();
    for (const Resource& resource : resources) {
        if (resource.FitsInBackpack) result.push_back(resource.ResourceType);
    }
    return result;
}

// A separate table from ResourcesBuilder::BuiltInStorage, which BuildPools falls back on; an edit
// here does not reach that one.
const ResourcesStorage& ResourcesStorage::BuiltIn() {
    static const ResourcesStorage storage = [] {
        ResourcesStorage s;
        s.BagIcon = Sprite{"rounded"};
        auto add = [&s](ResourceType type, const char* sprite, Color color, bool fits) {
            Resource r;
            r.ResourceType = type;
            r.Icon = Sprite{sprite};
            // The heads share the "circle" sprite, so the tint alone tells their icons apart.
            r.IconColor = color;
            r.FitsInBackpack = fits;
            r.ResourceMoverTemplate = ResourcesBuilder::ResourceMoverTemplate(type, color);
            r.ResourceBodyTemplate = ResourcesBuilder::ResourceBodyTemplate(type, color);
            r.PickUpResourceTemplate = ResourcesBuilder::PickUpResourceTemplate(type, color);
            s.Resources.resources.push_back(r);
        };
        // Coins do not take room in the bag; heads do. Colours follow the species' silhouettes.
        add(ResourceType::Coin, "coin", Color{0.98f, 0.78f, 0.22f, 1.0f}, false);
        add(ResourceType::Cyclop_Head, "circle", Color{0.45f, 0.72f, 0.35f, 1.0f}, true);
        add(ResourceType::Deer_Head, "circle", Color{0.62f, 0.43f, 0.25f, 1.0f}, true);
        add(ResourceType::Demon_Head, "circle", Color{0.62f, 0.12f, 0.12f, 1.0f}, true);
        add(ResourceType::Wolf_Head, "circle", Color{0.62f, 0.64f, 0.68f, 1.0f}, true);
        return s;
    }();
    return storage;
}

}  // namespace hunt
