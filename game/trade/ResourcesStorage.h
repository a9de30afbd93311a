// What each resource looks like: its icon (interface lists, notices) and whether it goes in the
// hero's bag. One entry per ResourceType; lookups take the first entry of a type.
//
// Lifecycle: a configuration asset, shared by pointer (`resourcesStorageSO`) and read-only at run
// time. BuiltIn() is the game's own set, drawn from the renderer's built-in shapes, alive for the
// whole process. The pools' object templates join the entries when the pools do.
#pragma once

#include <vector>

#include "engine/math/Types.h"
#include "engine/ui/Image.h"
#include "game/player/ResourceType.h"

namespace hunt {

class Resource {
public:
    bool FitsInBackpack = true;
    hunt::ResourceType ResourceType = hunt::ResourceType::Coin;
    Sprite Icon;
    /// Tint of the icon: the built-in shapes are white and take their colour from the image.
    Color IconColor = Color::white();
};

class PrestResources {
public:
    std::vector<Resource> resources;

    const std::vector<Resource>& ResourcesList() const { return resources; }
    /// The first entry of that type, or null when the asset has none (a content mistake).
    const Resource* GetResource(ResourceType type) const;
};

class ResourcesStorage {
public:
    /// The hero's bag, shown with bag notices.
    Sprite BagIcon;
    PrestResources Resources;

    /// Coins in gold, each species' head as a round badge in the species' colour.
    static const ResourcesStorage& BuiltIn();
};

}  // namespace hunt
