/*
 * Assembles the resource pools and the models they are stocked with. Each template function wraps
 * a recipe that runs later, whenever a pool instantiates it, and BuiltInStorage gathers these
 * templates into one entry per resource type. BuildPools hands that storage, or the caller's own,
 * to the pools that need it, and relies on its build scope to delay their waking until the
 * pointers are in place.
 */
#include "game/resources/ResourcesBuilder.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SharedMeshes.h"
#include "game/frame/ResourcesStorage.h"
#include "game/frame/Tags.h"
#include "game/resources/EmptyObjectsPool.h"
#include "game/resources/PickUpResource.h"
#include "game/resources/PickUpsPoolController.h"
#include "game/resources/ResourceBody.h"
#include "game/resources/ResourceMover.h"
#include "game/resources/ResourcePoolController.h"
#include "game/resources/ResourcesBodyPool.h"

namespace hunt {
namespace {

// Only Coin gets the disc; any other type falls through to the ball, so a new type has a model
// without a change here.
std::shared_ptr<Mesh> ModelMesh(ResourceType type) {
    return type == ResourceType::Coin ? SharedMeshes::Cylinder(0.22f, 0.05f, 16)
                                      : SharedMeshes::Sphere(0.22f, 10, 8, false);
}

// Joins the two with an underscore, so the kind "ResourceBody" gives "ResourceBody_" followed by
// the type's own text.
std::string NameOf(const char* kind, ResourceType type) { return std::string(kind) + "_" + ToString(type); }

void AddModel(GameObject& object, ResourceType type, Color color) {
    object.AddComponent<MeshRenderer>(ModelMesh(type), color);
}

}  // namespace

// The recipe outlives this call, so it captures type and colour by value. The mover must sit on
// the returned root, because the pool looks for it there; the visible mesh goes on a child.
Template ResourcesBuilder::ResourceMoverTemplate(ResourceType type, Color color) {
    return Template(NameOf("ResourceMover", type), [type, color](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateGameObject(NameOf("ResourceMover", type), parent);
        ResourceMover& mover = root.AddComponent<ResourceMover>();
        mover.ResourceType = type;
        // Rises to the top in the middle of the flight and lands on the end point.
        mover.resourceMoveCurve = AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
        AddModel(scene.CreateGameObject("Body", &root.transform()), type, color);
        return root;
    });
}

// Unlike the mover and the pick-up, the mesh sits on the root itself, next to the ResourceBody
// component.
Template ResourcesBuilder::ResourceBodyTemplate(ResourceType type, Color color) {
    return Template(NameOf("ResourceBody", type), [type, color](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateGameObject(NameOf("ResourceBody", type), parent);
        root.AddComponent<ResourceBody>().ResourceType = type;
        AddModel(root, type, color);
        return root;
    });
}

Template ResourcesBuilder::PickUpResourceTemplate(ResourceType type, Color color) {
    return Template(NameOf("PickUpResource", type), [type, color](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateGameObject(NameOf("PickUpResource", type), parent);
        root.tag = Tags::PickUp();
        SphereCollider& trigger = root.AddComponent<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = kPickUpRadius;
        // With the 0.6 radius the trigger spans local heights from 0.3 - 0.6 = -0.3 to 0.3 + 0.6 =
        // 0.9, so it reaches below the root's own level and takes in the body placed at 0.1.
        trigger.center = Vector3(0.0f, 0.3f, 0.0f);
        PickUpResource& pickUp = root.AddComponent<PickUpResource>();
        pickUp.ResourceType = type;
        // Points at the collider on this same object, so each instance gets its own trigger, not
        // one shared through the template.
        pickUp.Trigger = &trigger;
        GameObject& body = scene.CreateGameObject("Body", &root.transform());
        body.transform().localPosition = Vector3(0.0f, 0.1f, 0.0f);
        AddModel(body, type, color);
        pickUp.BodyTransform = &body.transform();
        return root;
    });
}

TradePools ResourcesBuilder::BuildPools(Scene& scene, DependencyContainer& container, const ResourcesStorage* resources,
                                        Transform* parent) {
    // The pools keep this pointer after the call. The fallback is a function static, so it stays
    // valid; a storage passed in must be kept alive by the caller.
    const ResourcesStorage* storage = resources != nullptr ? resources : &ResourcesBuilder::BuiltInStorage();
    // Must open before the first AddComponent: the pools assert on their references in Awake, and
    // without the scope they could wake before the assignments below.
    Scene::BuildScope scope(scene);
    TradePools pools;

    GameObject& movers = scene.CreateGameObject("ResourcePoolController", parent);
    pools.resourcePool = &movers.AddComponent<ResourcePoolController>();
    pools.resourcePool->resourcesStorageSO = storage;

    GameObject& pickUps = scene.CreateGameObject("PickUpsPoolController", parent);
    pools.pickUpsPool = &pickUps.AddComponent<PickUpsPoolController>();
    pools.pickUpsPool->resourcesStorageSO = storage;
    pools.pickUpsPool->dependencyContainerSO = &container;

    GameObject& bodies = scene.CreateGameObject("ResourcesBodyPool", parent);
    pools.bodyPool = &bodies.AddComponent<ResourcesBodyPool>();
    pools.bodyPool->resourcesStorageSO = storage;
    pools.bodyPool->dependencyContainerSO = &container;

    // This pool is given the container only, as no resource storage is set on it.
    GameObject& empties = scene.CreateGameObject("EmptyObjectsPool", parent);
    pools.emptyObjectsPool = &empties.AddComponent<EmptyObjectsPool>();
    pools.emptyObjectsPool->dependencyContainerSO = &container;
    return pools;
}

// Built on the first call and shared by later ones; the language makes that first initialisation
// safe across threads.
const ResourcesStorage& ResourcesBuilder::BuiltInStorage() {
    static const ResourcesStorage storage = [] {
        ResourcesStorage s;
        s.BagIcon = Sprite{"icon_bag_size"};
        auto add = [&s](ResourceType type, const char* sprite, Color color, bool fits) {
            Resource r;
            r.ResourceType = type;
            r.Icon = Sprite{sprite};
            // Heads are drawn in their own colours; the coin is a white shape tinted gold.
            r.IconColor = type == ResourceType::Coin ? color : Color::white();
            r.FitsInBackpack = fits;
            // The models take the entry's colour even where the icon does not: Deer_Head has a
            // white icon tint, but its three templates use 0.62, 0.43, 0.25.
            r.ResourceMoverTemplate = ResourceMoverTemplate(type, color);
            r.ResourceBodyTemplate = ResourceBodyTemplate(type, color);
            r.PickUpResourceTemplate = ResourcesBuilder::PickUpResourceTemplate(type, color);
            s.Resources.resources.push_back(r);
        };
        // Coins do not take room in the bag; heads do. Colours follow the species' silhouettes.
        add(ResourceType::Coin, "coin", Color{0.98f, 0.78f, 0.22f, 1.0f}, false);
        add(ResourceType::Cyclop_Head, "monster_cyclop", Color{0.45f, 0.72f, 0.35f, 1.0f}, true);
        add(ResourceType::Deer_Head, "monster_deer", Color{0.62f, 0.43f, 0.25f, 1.0f}, true);
        add(ResourceType::Demon_Head, "monster_demon", Color{0.62f, 0.12f, 0.12f, 1.0f}, true);
        add(ResourceType::Wolf_Head, "monster_wolf", Color{0.62f, 0.64f, 0.68f, 1.0f}, true);
        return s;
    }();
    return storage;
}

}  // namespace hunt
