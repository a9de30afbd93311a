/*
 * Assembles the two smithy stations from scene objects and wires their components together by
 * reference. Build makes the construction half first and the shop half second, with the same zone
 * radius for both. The halves meet in the building object: SmithyBuild holds it as buildContainer
 * and switches it, while Smithy sits on it and is therefore enabled and disabled along with it.
 */
#include "game/trade/SmithyBuilder.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SharedMeshes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/kit/Palette.h"
#include "game/kit/WidgetFactory.h"
#include "game/trade/Smithy.h"
#include "game/trade/SmithyBuild.h"
#include "game/world/BarEventZone.h"
#include "game/world/ZoneBuilder.h"

namespace hunt {

namespace {

// Side of the square price canvas in its own units; the label's font size is measured against it.
constexpr float kCanvasUnits = 200.0f;

// The remaining price lies on the pay zone, readable from the hub camera above.
Text& PriceLabel(Scene& scene, Transform& zone, float radius) {
    GameObject& canvasObject = CreateUIObject(scene, "PriceCanvas", &zone);
    auto& rect = static_cast<RectTransform&>(canvasObject.transform());
    rect.sizeDelta = Vector2(kCanvasUnits);
    // Two centimetres above the zone's origin, so the flat label does not share a plane with a
    // surface at that height.
    rect.localPosition = Vector3(0.0f, 0.02f, 0.0f);
    // A quarter turn about X lays the upright canvas flat.
    rect.localRotation = Euler(90.0f, 0.0f, 0.0f);
    // Fits the canvas to the zone's diameter: a radius of 1.5 gives 3 / 200 = 0.015 metres per
    // unit, so 200 units span 3 metres and the 56-unit font is about 0.84 metres high.
    rect.localScale = Vector3(2.0f * radius / kCanvasUnits);
    canvasObject.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    GameObject& labelObject = CreateUIObject(scene, "Price", &rect);
    static_cast<RectTransform&>(labelObject.transform()).StretchToParent();
    Text& label = labelObject.AddComponent<Text>();
    label.fontSize = 56.0f;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = Palette::Gold;
    label.raycastTarget = false;
    // Agrees with savePrice, which starts at 0; the price tween overwrites it once the player is
    // loaded.
    label.text = "x0";
    return label;
}

}  // namespace

SmithyStations SmithyBuilder::Build(const BuildContext& context, Transform& constructionSite, Transform& smithy,
                                    float zoneRadius) {
    Scene& scene = context.scene;
    PlayerStorage* playerStorage = &context.playerStorage;
    GameStorage* gameStorage = &context.gameStorage;
    DependencyContainer* container = &context.dependencyContainer;
    // Both zones are looked up before anything is created, so a station without one trips the
    // assert while the scene is still unchanged.
    Transform* siteZone = constructionSite.Find("Zone");
    Transform* shopZone = smithy.Find("Zone");
    HUNT_ASSERT(siteZone != nullptr && shopZone != nullptr,
                "SmithyBuilder::Build needs a \"Zone\" child on both smithy stations (HubScene makes them)");
    // Lasts until the function returns and so spans the whole assembly. Both components read
    // eventZone in OnEnable, yet their references are filled only after AddComponent, so OnEnable
    // must not run in between.
    Scene::BuildScope scope(scene);

    // Construction site. The controller sits beside the site: hiding the site must not stop it.
    BarEventZone& payZone = ZoneBuilder::Build(scene, *siteZone, *container, gameStorage, zoneRadius);
    Text& price = PriceLabel(scene, *siteZone, zoneRadius);
    GameObject& controller = scene.CreateGameObject("SmithyBuild", constructionSite.parent());
    // SmithyBuild falls back on its own transform when the hero or the site is absent, so the
    // controller is placed where the site is.
    controller.transform().SetPosition(constructionSite.position());
    auto& build = controller.AddComponent<SmithyBuild>();
    // The price and tutorialTarget are not set here: the price keeps its default of 150, and while
    // the target is null the site counts as on offer.
    build.playerStorageSO = playerStorage;
    build.dependencyContainerSO = container;
    build.gameStorageSO = gameStorage;
    build.eventZone = &payZone;
    build.buildContainer = &smithy.gameObject();
    build.buyZoneContainer = &constructionSite.gameObject();
    build.priceBuildText = &price;

    // The finished smithy: its zone is always on while the building stands.
    BarEventZone& openZone = ZoneBuilder::Build(scene, *shopZone, *container, gameStorage, zoneRadius);
    openZone.gameObject().SetActive(true);
    GameObject& shopPoint = scene.CreateGameObject("ShopPoint", &smithy);
    // The local position can be copied unchanged because the zone and this point are both children
    // of the smithy.
    shopPoint.transform().localPosition = shopZone->localPosition;
    // Faces the counter (the building's centre).
    shopPoint.transform().localRotation = Euler(0.0f, 180.0f, 0.0f);

    GameObject& arrow = scene.CreateGameObject("ArrowUpgrade", &smithy);
    arrow.transform().localPosition = Vector3(0.0f, 6.0f, 0.0f);
    // Turns the cone upside down, 6 metres above the building's origin.
    arrow.transform().localRotation = Euler(180.0f, 0.0f, 0.0f);
    arrow.AddComponent<MeshRenderer>(SharedMeshes::Cone(0.5f, 1.0f, 12), Palette::Gold);

    GameObject& effectObject = scene.CreateGameObject("UpgradeEffect", &smithy);
    effectObject.transform().localPosition = shopZone->localPosition + Vector3(0.0f, 0.3f, 0.0f);
    // Turns the node's local Z axis to point straight up.
    effectObject.transform().localRotation = Euler(-90.0f, 0.0f, 0.0f);
    auto& effect = effectObject.AddComponent<ParticleSystem>();
    // With no loop, no automatic start and a zero rate, the effect emits just the burst of 30
    // particles at time 0, each time Smithy calls Play.
    effect.loop = false;
    effect.playOnAwake = false;
    effect.duration = 0.6f;
    effect.rateOverTime = 0.0f;
    effect.bursts = {ParticleBurst{0.0f, 30}};
    effect.startColor = Palette::Gold;
    effect.startLifetime = ParticleRange{0.8f};
    effect.startSpeed = ParticleRange{3.0f};
    effect.gravityModifier = 0.5f;

    auto& shop = smithy.gameObject().AddComponent<Smithy>();
    shop.dependencyContainerSO = container;
    shop.eventZone = &openZone;
    shop.playerShopPoint = &shopPoint.transform();
    shop.arrowUpgradeTransform = &arrow.transform();
    shop.particleSystemUpgraded = &effect;
    return {&build, &shop};
}

}  // namespace hunt
