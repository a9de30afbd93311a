/*
 * Assembles a working buyer on an existing station. Build turns the "Zone" child into an
 * interaction zone, puts a villager together from simple shapes and adds a Buyer to the station,
 * handing it the context's storages, the kinds of heads it takes and the new zone. All of this
 * happens inside one build scope, and the zone is made first because the Buyer refers to it.
 */
#include "game/trade/BuyerBuilder.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SharedMeshes.h"
#include "game/frame/ResourcesStorage.h"
#include "game/kit/Palette.h"
#include "game/trade/Buyer.h"
#include "game/world/BarEventZone.h"
#include "game/world/ZoneBuilder.h"

namespace hunt {

namespace {

// Muted village colours, so the buyer reads as a person and not as a station marker.

// Stands behind the counter (the zone lies in front, on the station's +z side), facing the zone.
void BuildVillager(Scene& scene, Transform& station) {
    GameObject& villager = scene.CreateGameObject("BuyerVillager", &station);
    villager.transform().localPosition = Vector3(0.0f, 0.0f, -0.95f);
    Transform& t = villager.transform();
    CreateMeshPart(scene, t, "Legs", SharedMeshes::Box({0.36f, 0.8f, 0.24f}), Palette::Trousers, {0.0f, 0.4f, 0.0f});
    CreateMeshPart(scene, t, "Body", SharedMeshes::Cylinder(0.24f, 0.65f, 8), Palette::MossTunic, {0.0f, 1.12f, 0.0f});
    CreateMeshPart(scene, t, "Apron", SharedMeshes::Box({0.34f, 0.5f, 0.04f}), Palette::Linen, {0.0f, 1.05f, 0.24f});
    // The two arms mirror each other. The body's radius of 0.24 plus half an arm's width, 0.06, is
    // 0.30, so at 0.31 they just clear the body.
    for (float x : {-0.31f, 0.31f}) {
        CreateMeshPart(scene, t, "Arm", SharedMeshes::Box({0.12f, 0.55f, 0.14f}), Palette::MossTunic,
                       {x, 1.12f, 0.04f});
    }
    CreateMeshPart(scene, t, "Head", SharedMeshes::Sphere(0.19f, 8, 6, false), Palette::TannedSkin,
                   {0.0f, 1.62f, 0.0f});
    CreateMeshPart(scene, t, "HatBrim", SharedMeshes::Cylinder(0.3f, 0.04f, 10), Palette::FeltHat, {0.0f, 1.76f, 0.0f});
    CreateMeshPart(scene, t, "HatTop", SharedMeshes::Cone(0.2f, 0.26f, 8), Palette::FeltHat, {0.0f, 1.9f, 0.0f});
}

}  // namespace

std::vector<ResourceType> BuyerBuilder::AllHeads() {
    // A trade follows the inventory's order, so the order here has no effect on it, but a new kind
    // of head must be added for default buyers to take it.
    return {ResourceType::Cyclop_Head, ResourceType::Deer_Head, ResourceType::Demon_Head, ResourceType::Wolf_Head};
}

Buyer& BuyerBuilder::Build(const BuildContext& context, Transform& station, std::vector<ResourceType> resourceTypesBuy,
                           float zoneRadius) {
    Scene& scene = context.scene;
    PlayerStorage* playerStorage = &context.playerStorage;
    GameStorage* gameStorage = &context.gameStorage;
    DependencyContainer* container = &context.dependencyContainer;
    Transform* zoneObject = station.Find("Zone");
    HUNT_ASSERT(zoneObject != nullptr,
                "BuyerBuilder::Build needs a \"Zone\" child on the buyer station (HubScene makes it)");
    // Waking is held back inside the scope. Buyer::OnEnable subscribes to eventZone, so it would
    // miss the zone if it ran before the assignment below.
    Scene::BuildScope scope(scene);

    BarEventZone& zone = ZoneBuilder::Build(scene, *zoneObject, *container, gameStorage, zoneRadius);
    BuildVillager(scene, station);

    auto& buyer = station.gameObject().AddComponent<Buyer>();
    buyer.dependencyContainerSO = container;
    buyer.playerStorageSO = playerStorage;
    buyer.resourcesStorageSO = &context.resources;
    buyer.gameStorageSO = gameStorage;
    buyer.resourceTypesBuy = std::move(resourceTypesBuy);
    buyer.eventZone = &zone;
    // tutorialTarget is left unset, which lets the zone show as soon as the player is loaded; the
    // caller can assign one through the returned reference.
    return buyer;
}

}  // namespace hunt
