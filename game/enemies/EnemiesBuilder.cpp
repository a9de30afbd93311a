#include "game/enemies/EnemiesBuilder.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/kit/WidgetFactory.h"

namespace hunt {

namespace {

constexpr float kCanvasUnit = 0.01f;  // metres per canvas unit
constexpr float kFontSize = 64.0f;
constexpr float kIconSize = 72.0f;

}  // namespace

HitPointController& EnemiesBuilder::BuildHitPoints(Scene& scene, DependencyContainer* container, Transform* parent) {
    // The pool is made in Awake, so the template must be in place before the object wakes.
    Scene::BuildScope scope(scene);
    GameObject& object = scene.CreateGameObject("HitPointController", parent);
    auto& controller = object.AddComponent<HitPointController>();
    controller.dependencyContainerSO = container;
    controller.hitPointTemplate = HitPointTemplate();
    return controller;
}

Template EnemiesBuilder::HitPointTemplate() {
    return Template("HitPoint", [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = CreateUIObject(scene, "HitPoint", parent);
        auto& rootRect = static_cast<RectTransform&>(root.transform());
        rootRect.sizeDelta = Vector2(400.0f, 120.0f);
        rootRect.localScale = Vector3(kCanvasUnit, kCanvasUnit, kCanvasUnit);
        root.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
        auto& group = root.AddComponent<CanvasGroup>();
        group.blocksRaycasts = false;
        auto& marker = root.AddComponent<HitPointObject>();
        marker.fadeGroup = &group;

        RectTransform& content =
            WidgetFactory::Widget(scene, rootRect, "Content", Vector2(0.0f, 0.0f), Vector2(400.0f, 120.0f));
        // The marker's forward is turned to the camera, so its face (the canvas's back) is
        // turned once more to read the right way round.
        content.localRotation = glm::angleAxis(glm::pi<float>(), Vector3(0.0f, 1.0f, 0.0f));
        marker.ContentContainer = &content;

        RectTransform& icon =
            WidgetFactory::Widget(scene, content, "Icon", Vector2(-130.0f, 0.0f), Vector2(kIconSize, kIconSize));
        auto& image = icon.gameObject().AddComponent<Image>();
        image.raycastTarget = false;
        image.preserveAspect = true;
        marker.iconHit = &image;

        Text& label =
            WidgetFactory::Label(scene, content, "Text", Vector2(20.0f, 0.0f), Vector2(360.0f, 120.0f), kFontSize, "");
        label.fontStyle = FontStyle::Bold;
        label.wrap = false;
        marker.textMesh = &label;
        return root;
    });
}

}  // namespace hunt
