#include "game/world/ZoneBuilder.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/kit/Palette.h"
#include "game/world/BarEventZone.h"

namespace hunt {

namespace {

// Cyan is the colour of everything the hero can use by standing in it.
// Just above the disc, so the bar never fights it for depth.
constexpr float kLift = 0.01f;

Image& Picture(Scene& scene, const char* name, Transform& parent, const char* sprite, const Color& color) {
    GameObject& object = CreateUIObject(scene, name, &parent);
    static_cast<RectTransform&>(object.transform()).StretchToParent();
    Image& image = object.AddComponent<Image>();
    image.sprite.name = sprite;
    image.color = color;
    return image;
}

}  // namespace

BarEventZone& ZoneBuilder::Build(Scene& scene, Transform& zoneObject, DependencyContainer& container,
                                 GameStorage* /*gameStorage*/, float radius) {
    HUNT_ASSERT(radius > 0.0f, "ZoneBuilder::Build needs a positive zone radius (the station's zoneRadius)");
    Scene::BuildScope scope(scene);
    GameObject& zone = zoneObject.gameObject();
    zone.SetActive(false);

    auto& sphere = zone.AddComponent<SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = radius;

    auto& trigger = zone.AddComponent<BarEventTrigger>();
    trigger.dependencyContainerSO = &container;
    trigger.sphereTrigger = &sphere;

    // The canvas lies flat, its front facing up; scaled so kCanvasUnits cover the diameter.
    GameObject& canvasObject = CreateUIObject(scene, "BarCanvas", &zoneObject);
    auto& canvasRect = static_cast<RectTransform&>(canvasObject.transform());
    canvasRect.sizeDelta = Vector2(kCanvasUnits);
    canvasRect.localPosition = Vector3(0.0f, kLift, 0.0f);
    canvasRect.localRotation = Euler(90.0f, 0.0f, 0.0f);
    canvasRect.localScale = Vector3(2.0f * radius / kCanvasUnits);
    canvasObject.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;

    // Its own node, so growing and pulsing never touch the canvas's metre scale.
    GameObject& containerObject = CreateUIObject(scene, "Container", &canvasRect);
    static_cast<RectTransform&>(containerObject.transform()).StretchToParent();
    Picture(scene, "Track", containerObject.transform(), "ring", Palette::WithAlpha(Palette::Cyan, 0.35f));
    Image& fill =
        Picture(scene, "Fill", containerObject.transform(), "circle", Palette::WithAlpha(Palette::Cyan, 0.85f));
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Radial360;
    fill.fillOrigin = static_cast<int>(Origin360::Top);
    fill.SetFillAmount(0.0f);

    auto& bar = zone.AddComponent<BarEventZoneCircle>();
    bar.dependencyContainerSO = &container;
    bar.eventTrigger = &trigger;
    bar.canvasContainer = &containerObject.transform();
    bar.fillImage = &fill;
    return bar;
}

}  // namespace hunt
