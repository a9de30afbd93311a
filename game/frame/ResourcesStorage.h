// What each resource looks like: its icon (interface lists, notices) and whether it goes in the
// hero's bag. One entry per ResourceType; lookups take the first entry of a type.
//
// Lifecycle: a configuration asset, shared by pointer (`resourcesStorageSO`) and read-only at run
// time. The game's own set is ResourcesBuilder::BuiltInStorage(): the renderer's built-in shapes
// as icons and the game's own models as the pools' templates.
#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "engine/math/Types.h"
#include "engine/ui/Image.h"
#include "game/types/ResourceType.h"

namespace hunt {

class Resource {
public:
    bool FitsInBackpack = true;
    hunt::ResourceType ResourceType = hunt::ResourceType::Coin;
    Sprite Icon;
    /// Tint of the icon: the built-in shapes are white and take their colour from the image.
    Color IconColor = Color::white();
    /// Builds the type's flying object; its root carries a ResourceMover.
    Template ResourceMoverTemplate;
    /// Builds the type's body model; its root carries a ResourceBody.
    Template ResourceBodyTemplate;
    /// Builds the type's ground pick-up; its root carries a PickUpResource and its trigger.
    Template PickUpResourceTemplate;
};

class PrestResources {
public:
    std::vector<Resource> resources;

    const std::vector<Resource>& ResourcesList() const { return resources; }
    /// The first entry of that type, or null when the asset has none (a content mistake).
    const Resource* GetResource(ResourceType type) const;
    /// The types that take room in the bag, in list order. Returns the same buffer each time,
    /// overwritten by the next call: copy it to keep it.
    const std::vector<ResourceType>& GetResourceTypesInBackpack() const;

private:
    /// The reused result of GetResourceTypesInBackpack.
    mutable std::vector<ResourceType> result;
};

class ResourcesStorage {
public:
    /// The hero's bag, shown with bag notices.
    Sprite BagIcon;
    PrestResources Resources;
};

}  // namespace hunt
