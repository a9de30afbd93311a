#include "game/monsters/MonsterBuilder.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/enemies/EnemiesStorage.h"
#include "game/frame/Tags.h"
#include "game/hero/BodyGlow.h"
#include "game/hero/HealthBarBuilder.h"
#include "game/hero/HeroStats.h"
#include "game/kit/MonsterFigure.h"
#include "game/kit/Palette.h"
#include "game/kit/WidgetFactory.h"
#include "game/monsters/AttackZoneCircle.h"
#include "game/monsters/AttackZoneSlider.h"
#include "game/monsters/DeerMonster.h"
#include "game/monsters/DemonMonster.h"
#include "game/monsters/EnemyBody.h"
#include "game/monsters/MonsterAnimationController.h"
#include "game/monsters/MonsterCyclop.h"
#include "game/monsters/MonsterDetector.h"
#include "game/monsters/WolfMonster.h"
#include "game/world/BarEventZone.h"
#include "game/world/StepTracesMonster.h"
#include "game/world/TracksBuilder.h"
#include "game/world/ZoneBuilder.h"

namespace hunt {

namespace {

// Telegraphs read from the high camera against any ground: red-orange, seen through.
constexpr Color kWarning{1.0f, 0.36f, 0.12f, 1.0f};
constexpr float kAreaAlpha = 0.18f;
constexpr float kFillAlpha = 0.5f;
constexpr float kOutlineAlpha = 0.95f;
// Canvas units are centimetres; the telegraph lies just above the ground and the zone bars.
constexpr float kCanvasUnit = 0.01f;
constexpr float kLift = 0.03f;
// Centimetres: the strip's outline.
constexpr float kEdge = 8.0f;

// Metres above the figure's top: the bar floats clear of horns and antlers.
constexpr float kHealthBarLift = 0.4f;
// A beaten body goes grey and dull once its head is taken.
constexpr Color kDeathColor{0.26f, 0.24f, 0.24f, 1.0f};
// Helpers are smaller and reach less far.
constexpr float kHelperReach = 0.8f;

// Authored per species. Wind-ups (the telegraph's fill) run about a second, so a player who sees
// the warning has time to step out; every species walks slower than the hero's 5 m/s run. A
// monster stands while it strikes at `rangeAttack`, so every reach is kept inside the hero's own
// (EnemiesDetector::AttackRange, 2 m): a hero who stands still can always strike back.
struct Species {
    float speed;
    float rangeAttack;
};

Species SpeciesOf(MonsterType type) {
    switch (type) {
        case MonsterType::Wolf:
            return {4.0f, 1.8f};
        case MonsterType::Deer:
            return {4.2f, 1.9f};
        case MonsterType::Demon:
            return {3.6f, 1.6f};
        case MonsterType::Cyclop:
            return {3.0f, 1.9f};
    }
    return {3.5f, 2.0f};
}

// Metres ahead of the deer where its antlers come down.
constexpr float kDeerStrikeAhead = 1.2f;

Image& Picture(GameObject& object, const char* sprite, float alpha) {
    Image& image = object.AddComponent<Image>();
    image.sprite = Sprite{sprite};
    image.color = Palette::WithAlpha(kWarning, alpha);
    image.raycastTarget = false;
    return image;
}

// A world canvas lying flat (its front up), `size` metres across, `ahead` metres along +Z.
GameObject& GroundCanvas(Scene& scene, Transform& parent, Vector2 size, float ahead, CanvasGroup*& group) {
    GameObject& object = CreateUIObject(scene, "Canvas", &parent);
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.sizeDelta = size / kCanvasUnit;
    rect.localPosition = Vector3(0.0f, kLift, ahead);
    rect.localRotation = Euler(90.0f, 0.0f, 0.0f);
    rect.localScale = Vector3(kCanvasUnit);
    object.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    group = &object.AddComponent<CanvasGroup>();
    group->alpha = 0.0f;
    group->interactable = false;
    group->blocksRaycasts = false;
    return object;
}

void Edge(Scene& scene, Transform& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
    RectTransform& rect = WidgetFactory::Widget(scene, parent, name, {0, 0}, size);
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = Vector2(0.5f * (anchorMin.x + anchorMax.x), 0.5f * (anchorMin.y + anchorMax.y));
    Picture(rect.gameObject(), "", kOutlineAlpha);
}

// The species' behaviour with its authored timings and its telegraph, `reach` metres across.
EnemyMonster& AddSpeciesBehaviour(Scene& scene, GameObject& root, MonsterType type, bool helper,
                                  const MonsterFigure& figure, float reach) {
    Transform& t = root.transform();
    switch (type) {
        case MonsterType::Wolf: {
            auto& wolf = root.AddComponent<WolfMonster>();
            wolf.delayToStart = 1.0f;
            wolf.delayToAttack = 0.3f;
            wolf.attackDuration = 0.9f;
            wolf.zoneCircle = &MonsterBuilder::CircleTelegraph(scene, t, reach);
            return wolf;
        }
        case MonsterType::Deer: {
            auto& deer = root.AddComponent<DeerMonster>();
            deer.delayToStart = 1.0f;
            deer.delayToAttack = 0.35f;
            deer.attackDuration = 1.9f;
            AttackZoneCircle& circle = MonsterBuilder::CircleTelegraph(scene, t, reach);
            circle.transform().localPosition =
                Vector3(0.0f, 0.0f, helper ? kDeerStrikeAhead * kHelperReach : kDeerStrikeAhead);
            deer.zoneCircle = &circle;
            return deer;
        }
        case MonsterType::Demon: {
            auto& demon = root.AddComponent<DemonMonster>();
            demon.delayToStart = 0.9f;
            demon.delayToAttack = 0.5f;
            demon.attackDuration = 2.0f;
            demon.strafeDistance = helper ? 4.5f : 6.0f;
            demon.strafeDuration = 0.5f;
            // The dash hits within reach of the demon anywhere along its run, first step included.
            demon.attackZone =
                &MonsterBuilder::StripTelegraph(scene, t, 2.0f * reach, demon.strafeDistance + reach, reach);
            return demon;
        }
        case MonsterType::Cyclop: {
            auto& cyclop = root.AddComponent<MonsterCyclop>();
            cyclop.delayToShowRock = 0.3f;
            cyclop.delayToThrowRock = 0.9f;
            cyclop.attackDuration = 2.0f;
            cyclop.cyclopRock = figure.rock != nullptr ? &figure.rock->transform() : nullptr;
            cyclop.zoneCircle = &MonsterBuilder::CircleTelegraph(scene, t, reach);
            return cyclop;
        }
    }
    HUNT_ASSERT(false, "AddSpeciesBehaviour needs one of the four species (MonsterType)");
    return root.AddComponent<WolfMonster>();
}

}  // namespace

EnemyMonster& MonsterBuilder::Build(Scene& scene, Transform* parent, MonsterType type, bool helper,
                                    const MonsterAssets& assets) {
    HUNT_ASSERT(assets.dependencyContainer != nullptr,
                "MonsterBuilder needs the scene registry (MonsterAssets::dependencyContainer)");
    Scene::BuildScope scope(scene);
    GameObject& root = scene.CreateGameObject(std::string(helper ? "Helper_" : "Monster_") + ToString(type), parent);
    root.tag = Tags::Enemy();
    Transform& t = root.transform();
    const MonsterFigure figure = BuildMonsterFigure(scene, t, type, helper);
    const Species species = SpeciesOf(type);
    const float reach = helper ? species.rangeAttack * kHelperReach : species.rangeAttack;

    EnemyMonster& monster = AddSpeciesBehaviour(scene, root, type, helper, figure, reach);
    monster.dependencyContainerSO = assets.dependencyContainer;
    monster.playerStorageSO = assets.playerStorage;
    monster.resourcesStorageSO = assets.resources;
    monster.gameStorageSO = assets.gameStorage;
    monster.TypeMonster = type;
    monster.resourceType = HeadOf(type);
    monster.RangeAttack = reach;
    monster.fastDeath = helper;
    monster.swordType = SwordType::Monster;

    auto& stats = root.AddComponent<HeroStats>();
    stats.gameStorageSO = assets.gameStorage;
    // The balance gives the health when the enemy is readied. SetHealth only ever raises the
    // maximum, so the authored one starts below any balance value: readied, the enemy is whole.
    stats.MaxHealth = 1;
    stats.Health = 1;
    HealthBarBuilder::Build(scene, stats, figure.height + kHealthBarLift, assets.dependencyContainer);
    monster.stats = &stats;

    GameObject& model = figure.model != nullptr ? *figure.model : root;
    auto& glow = model.AddComponent<BodyGlow>();
    for (MeshRenderer* renderer : figure.bodyRenderers) {
        glow.skinnedMeshRenderers.emplace_back(renderer);
        monster.skinnedMeshRendererBodies.emplace_back(renderer);
    }
    monster.bodyGlow = &glow;
    monster.deathMaterial = Material::Create("MonsterDeath", kDeathColor);

    auto& animation = root.AddComponent<MonsterAnimationController>();
    animation.monsterAnimator = figure.animator;
    monster.animationController = &animation;
    monster.headTransform = figure.head;
    for (GameObject* part : figure.headParts) monster.headParts.emplace_back(part);

    const EnemyBody parts = EnemyBody::Add(scene, root, figure.radius, figure.height, species.speed, kDetectorRange);
    monster.meshAgent = parts.agent;
    monster.capsuleColliderMonster = parts.collider;
    monster.MonsterDetector = parts.detector;

    // Helpers give their head at once: they need no finishing zone, and no tracks lead on from them.
    if (!helper) {
        // In front of the monster, turned to face it: the hero steps on it and looks at his quarry.
        GameObject& zoneObject = scene.CreateGameObject("FinishZone", &t);
        zoneObject.transform().localPosition = Vector3(0.0f, 0.0f, kZoneDistance);
        zoneObject.transform().localRotation = Euler(0.0f, 180.0f, 0.0f);
        monster.eventZone = &ZoneBuilder::Build(scene, zoneObject.transform(), *assets.dependencyContainer,
                                                assets.gameStorage, kZoneRadius);
        monster.stepTracesMonster = &TracksBuilder::AddMonsterTracks(scene, root, assets.dependencyContainer);
    }
    return monster;
}

Template MonsterBuilder::MonsterTemplate(MonsterType type, const MonsterAssets& assets) {
    return Template(std::string("Monster_") + ToString(type),
                    [type, assets](Scene& scene, Transform* parent) -> GameObject& {
                        return Build(scene, parent, type, false, assets).gameObject();
                    });
}

Template MonsterBuilder::HelperTemplate(MonsterType type, const MonsterAssets& assets) {
    return Template(std::string("Helper_") + ToString(type),
                    [type, assets](Scene& scene, Transform* parent) -> GameObject& {
                        return Build(scene, parent, type, true, assets).gameObject();
                    });
}

void MonsterBuilder::FillRoster(EnemiesStorage& enemies, const MonsterAssets& assets) {
    for (MonsterSet& set : enemies.enemyMonsters) {
        const MonsterType type = set.Type();
        set.SetMonsterTemplates(MonsterTemplate(type, assets), HelperTemplate(type, assets), type);
    }
}

AttackZoneCircle& MonsterBuilder::CircleTelegraph(Scene& scene, Transform& parent, float radius) {
    HUNT_ASSERT(radius > 0.0f, "a circle telegraph needs a positive radius (the monster's RangeAttack)");
    Scene::BuildScope scope(scene);
    GameObject& root = scene.CreateGameObject("AttackZoneCircle", &parent);
    GameObject& zone = scene.CreateGameObject("Zone", &root.transform());
    zone.SetActive(false);
    CanvasGroup* group = nullptr;
    GameObject& canvas = GroundCanvas(scene, zone.transform(), Vector2(2.0f * radius), 0.0f, group);
    Picture(WidgetFactory::Stretch(scene, canvas.transform(), "Area").gameObject(), "circle", kAreaAlpha);
    RectTransform& fill = WidgetFactory::Stretch(scene, canvas.transform(), "Fill");
    fill.localScale = Vector3(0.0f);
    Picture(fill.gameObject(), "circle", kFillAlpha);
    Picture(WidgetFactory::Stretch(scene, canvas.transform(), "Outline").gameObject(), "ring", kOutlineAlpha);

    auto& circle = root.AddComponent<AttackZoneCircle>();
    circle.attackZoneTransform = &zone.transform();
    circle.attackFillZoneTransform = &fill;
    circle.canvasGroupAttackZone = group;
    return circle;
}

AttackZoneSlider& MonsterBuilder::StripTelegraph(Scene& scene, Transform& parent, float width, float length,
                                                 float back) {
    HUNT_ASSERT(width > 0.0f && length + back > 0.0f, "a strip telegraph needs a positive width and length");
    Scene::BuildScope scope(scene);
    GameObject& root = scene.CreateGameObject("AttackZoneSlider", &parent);
    GameObject& zone = scene.CreateGameObject("Zone", &root.transform());
    zone.SetActive(false);
    CanvasGroup* group = nullptr;
    GameObject& canvas =
        GroundCanvas(scene, zone.transform(), Vector2(width, length + back), 0.5f * (length - back), group);
    Transform& c = canvas.transform();
    Picture(WidgetFactory::Stretch(scene, c, "Area").gameObject(), "", kAreaAlpha);

    // Canvas up is the ground's forward: the fill runs from the back end along the dash.
    RectTransform& track = WidgetFactory::Stretch(scene, c, "Slider");
    RectTransform& fill = WidgetFactory::Stretch(scene, track, "Fill");
    Picture(fill.gameObject(), "", kFillAlpha);
    auto& slider = track.gameObject().AddComponent<Slider>();
    slider.interactable = false;
    slider.direction = SliderDirection::BottomToTop;
    slider.fillRect = &fill;
    slider.SetValueWithoutNotify(0.0f);

    Edge(scene, c, "Edge_Left", {0, 0}, {0, 1}, {kEdge, 0});
    Edge(scene, c, "Edge_Right", {1, 0}, {1, 1}, {kEdge, 0});
    Edge(scene, c, "Edge_Back", {0, 0}, {1, 0}, {0, kEdge});
    Edge(scene, c, "Edge_Front", {0, 1}, {1, 1}, {0, kEdge});

    auto& strip = root.AddComponent<AttackZoneSlider>();
    strip.attackZoneTransform = &zone.transform();
    strip.canvasGroupAttackZone = group;
    strip.attackFillSlider = &slider;
    return strip;
}

}  // namespace hunt
