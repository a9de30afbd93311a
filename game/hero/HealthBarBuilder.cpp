/*
 * Assembles a character's health bar as a small object tree: an object at the given height carries
 * the HealthBar component, and under it a world-space canvas holds a frame and two sliders. The
 * duplicate slider is built before the main one, and both start from the health values found in
 * HeroStats. The component then gets its sliders and fill, HeroStats gets the bar, and the bar's
 * object is switched off last.
 */
#include "game/hero/HealthBarBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/hero/HealthBar.h"
#include "game/hero/HeroStats.h"
#include "game/kit/Palette.h"
#include "game/kit/WidgetFactory.h"

namespace hunt {

namespace {

// Applied as the canvas's scale, so 140 by 20 units come out as 1.4 m by 0.2 m in the world.
constexpr float kCanvasUnit = 0.01f;  // metres per canvas unit
// Canvas units between the frame's edge and the bars inside it.
constexpr float kInset = 3.0f;

constexpr Color kFull{0.36f, 0.84f, 0.32f, 1.0f};
constexpr Color kHalf{0.98f, 0.82f, 0.22f, 1.0f};
// The trailing duplicate: pale, so the part a hit took reads as a flash behind the bar.
constexpr Color kTrail{1.0f, 0.96f, 0.86f, 0.95f};

// The track is the frame less the inset on both sides: 140 - 2 * 3 = 134 units wide and 20 - 2 * 3
// = 14 high. `fillImage` hands the fill's picture back, so the caller can tint it later.
Slider& BuildSlider(Scene& scene, RectTransform& frame, const char* name, Color fillColor, Image*& fillImage) {
    RectTransform& track = WidgetFactory::Widget(
        scene, frame, name, {0, 0}, {HealthBarBuilder::kWidth - 2 * kInset, HealthBarBuilder::kHeight - 2 * kInset});
    RectTransform& fill = WidgetFactory::Widget(scene, track, "Fill", {0, 0}, {0, 0});
    fillImage = &WidgetFactory::Picture(fill, "pill", fillColor);
    Slider& slider = track.gameObject().AddComponent<Slider>();
    slider.interactable = false;
    slider.fillRect = &fill;
    return slider;
}

}  // namespace

// Both alpha keys are 1, so the bar stays opaque at every share of health.
Gradient HealthBarBuilder::HealthGradient() {
    return Gradient({{Palette::Danger, 0.0f}, {kHalf, 0.5f}, {kFull, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
}

HealthBar& HealthBarBuilder::Build(Scene& scene, HeroStats& stats, float heightMetres, DependencyContainer* container) {
    Scene::BuildScope scope(scene);
    GameObject& object = scene.CreateGameObject("HealthBar", &stats.transform());
    object.transform().localPosition = Vector3(0.0f, heightMetres, 0.0f);
    auto& bar = object.AddComponent<HealthBar>();
    bar.dependencyContainerSO = container;
    bar.healthGradient = HealthGradient();

    GameObject& root = CreateUIObject(scene, "Canvas", &object.transform());
    auto& rect = static_cast<RectTransform&>(root.transform());
    rect.sizeDelta = Vector2(kWidth, kHeight);
    rect.localScale = Vector3(kCanvasUnit);
    root.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    root.AddComponent<CanvasGroup>().blocksRaycasts = false;
    WidgetFactory::Picture(WidgetFactory::Stretch(scene, rect, "Frame"), "pill", Palette::Shade);

    Image* trailFill = nullptr;
    Image* mainFill = nullptr;
    // The duplicate first, so the main bar draws over it.
    Slider& duplicate = BuildSlider(scene, rect, "Duplicate", kTrail, trailFill);
    Slider& main = BuildSlider(scene, rect, "Main", bar.healthGradient.Evaluate(1.0f), mainFill);
    const float max = static_cast<float>(stats.MaxHealth);
    const float health = static_cast<float>(stats.Health);
    for (Slider* slider : {&duplicate, &main}) {
        slider->SetMaxValue(max);
        // The values are set silently, so no listener tints the fill for them; Build does that
        // itself below.
        slider->SetValueWithoutNotify(health);
    }
    // Health 50 of 100 gives 0.5, the yellow key. The test on `max` avoids dividing by zero.
    mainFill->color = bar.healthGradient.Evaluate(max > 0.0f ? health / max : health);

    bar.healthSliderMain = &main;
    bar.healthSliderDublicate = &duplicate;
    bar.healthSliderFill = mainFill;
    stats.healthBar = &bar;
    object.SetActive(false);
    return bar;
}

}  // namespace hunt
