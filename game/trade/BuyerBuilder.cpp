#include "game/trade/BuyerBuilder.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/BarEventZone.h"
#include "game/trade/Buyer.h"
#include "game/resources/ResourcesStorage.h"
#include "game/world/ZoneBuilder.h"

namespace hunt {

namespace {

// Muted village colours, so the buyer reads as a person and not as a station marker.
constexpr Color kSkin{0.80f, 0.66f, 0.54f, 1.0f};
constexpr Color kTunic{0.42f, 0.47f, 0.36f, 1.0f};
constexpr Color kApron{0.62f, 0.57f, 0.47f, 1.0f};
constexpr Color kTrousers{0.33f, 0.29f, 0.26f, 1.0f};
constexpr Color kHat{0.47f, 0.36f, 0.27f, 1.0f};

void Piece(Scene& scene, Transform& parent, const char* name, std::shared_ptr<Mesh> mesh, const Color& color,
           Vector3 localPosition) {
    GameObject& piece = scene.CreateGameObject(name, &parent);
    piece.transform().localPosition = localPosition;
    piece.AddComponent<MeshRenderer>(std::move(mesh), color);
}

// Stands behind the counter (the zone lies in front, on the station's +z side), facing the zone.
void BuildVillager(Scene& scene, Transform& station) {
    GameObject& villager = scene.CreateGameObject("BuyerVillager", &station);
    villager.transform().localPosition = Vector3(0.0f, 0.0f, -0.95f);
    Transform& t = villager.transform();
    Piece(scene, t, "Legs", Mesh::Box({0.36f, 0.8f, 0.24f}), kTrousers, {0.0f, 0.4f, 0.0f});
    Piece(scene, t, "Body", Mesh::Cylinder(0.24f, 0.65f, 8), kTunic, {0.0f, 1.12f, 0.0f});
    Piece(scene, t, "Apron", Mesh::Box({0.34f, 0.5f, 0.04f}), kApron, {0.0f, 1.05f, 0.24f});
    for (float x : {-0.31f, 0.31f}) {
        Piece(scene, t, "Arm", Mesh::Box({0.12f, 0.55f, 0.14f}), kTunic, {x, 1.12f, 0.04f});
    }
    Piece(scene, t, "Head", Mesh::Sphere(0.19f, 8, 6, false), kSkin, {0.0f, 1.62f, 0.0f});
    Piece(scene, t, "HatBrim", Mesh::Cylinder(0.3f, 0.04f, 10), kHat, {0.0f, 1.76f, 0.0f});
    Piece(scene, t, "HatTop", Mesh::Cone(0.2f, 0.26f, 8), kHat, {0.0f, 1.9f, 0.0f});
}

}  // namespace

std::vector<ResourceType> BuyerBuilder::AllHeads() {
    return {ResourceType::Cyclop_Head, ResourceType::Deer_Head, ResourceType::Demon_Head, ResourceType::Wolf_Head};
}

Buyer& BuyerBuilder::Build(Scene& scene, Transform& station, PlayerStorage* playerStorage, GameStorage* gameStorage,
                           const ResourcesStorage* resources, DependencyContainer* container,
                           std::vector<ResourceType> resourceTypesBuy, float zoneRadius) {
    HUNT_ASSERT(container != nullptr, "BuyerBuilder::Build needs the scene's DependencyContainer");
    Transform* zoneObject = station.Find("Zone");
    HUNT_ASSERT(zoneObject != nullptr, "BuyerBuilder::Build needs a \"Zone\" child on the buyer station (HubScene makes it)");
    Scene::BuildScope scope(scene);

    BarEventZone& zone = ZoneBuilder::Build(scene, *zoneObject, *container, gameStorage, zoneRadius);
    BuildVillager(scene, station);

    auto& buyer = station.gameObject().AddComponent<Buyer>();
    buyer.dependencyContainerSO = container;
    buyer.playerStorageSO = playerStorage;
    buyer.resourcesStorageSO = resources != nullptr ? resources : &ResourcesStorage::BuiltIn();
    buyer.gameStorageSO = gameStorage;
    buyer.resourceTypesBuy = std::move(resourceTypesBuy);
    buyer.eventZone = &zone;
    return buyer;
}

}  // namespace hunt
