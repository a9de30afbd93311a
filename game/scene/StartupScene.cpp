#include "game/scene/StartupScene.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Rotation.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SharedMeshes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/camera/CineCameraController.h"
#include "game/enemies/EnemiesBuilder.h"
#include "game/enemies/EnemiesStorage.h"
#include "game/frame/GameManager.h"
#include "game/frame/PromoPanelController.h"
#include "game/frame/UIController.h"
#include "game/fx/FxBuilder.h"
#include "game/hero/PlayerController.h"
#include "game/kit/Humanoid.h"
#include "game/kit/Palette.h"
#include "game/kit/WidgetFactory.h"
#include "game/monsters/MonsterBuilder.h"
#include "game/monsters/RobberBuilder.h"
#include "game/resources/ResourcesBuilder.h"
#include "game/scene/GameSession.h"
#include "game/scene/HeroBuilder.h"
#include "game/scene/HubScene.h"
#include "game/scene/StartWorldTrip.h"
#include "game/tasks/Board.h"
#include "game/tasks/TasksBuilder.h"
#include "game/tasks/TeleportToLevel.h"
#include "game/trade/Buyer.h"
#include "game/trade/BuyerBuilder.h"
#include "game/trade/SmithyBuild.h"
#include "game/trade/SmithyBuilder.h"
#include "game/tutorial/TutorialBuilder.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/ui/GameHudBuilder.h"
#include "game/ui/GamePanelController.h"
#include "game/ui/LoadingRendererZone.h"
#include "game/ui/PanelsBuilder.h"
#include "game/ui/UpgradeWindowBuilder.h"
#include "game/visitors/VisitorsBuilder.h"
#include "game/world/BarEventZone.h"
#include "game/world/Hub.h"
#include "game/world/LocationBuilder.h"
#include "game/world/LocationController.h"
#include "game/world/TracksBuilder.h"
#include "game/world/ZoneBuilder.h"

namespace hunt {

namespace {

// What the loading screen says when it opens (PromoPanelController::Show).
constexpr const char* kLoadingText = "Loading...";
constexpr const char* kVersionPrefix = "ver.";

// Calm dark green of the loading screen, gold bar, white text (the game's palette).

Canvas& ScreenCanvas(Scene& scene, const char* name, int sortingOrder) {
    GameObject& object = scene.CreateGameObject<RectTransform>(name);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::ScreenSpace;
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

// The loading screen's widgets, as the game's loading screen and the picture before it share them.
struct LoadingScreenLook {
    RectTransform* container = nullptr;
    CanvasGroup* group = nullptr;
    RectTransform* fill = nullptr;
    Text* loadingText = nullptr;
    Text* versionText = nullptr;
};

LoadingScreenLook BuildLoadingScreenLook(Scene& scene, Canvas& canvas) {
    RectTransform& container = WidgetFactory::Stretch(scene, canvas.transform(), "PanelContainer");
    CanvasGroup& group = container.gameObject().AddComponent<CanvasGroup>();
    Image& background = container.gameObject().AddComponent<Image>();
    // See-through, so the turning scene behind the screen shows.
    background.color = Palette::WithAlpha(Palette::PanelGreen, 0.6f);

    WidgetFactory::Label(scene, container, "Title", {0, 260}, {900, 220}, 180, "<b>HUNT</b>").color = Palette::Gold;
    RectTransform& bar = WidgetFactory::Widget(scene, container, "LoadingBar", {0, -420}, {700, 84});
    bar.gameObject().AddComponent<Image>().color = Palette::WithAlpha(Palette::Shade, 1.0f);
    RectTransform& fill = WidgetFactory::Widget(scene, bar, "Fill", {12, 0}, {0, PromoPanelController::kFillHeight},
                                                {0.0f, 0.5f}, {0.0f, 0.5f});
    fill.gameObject().AddComponent<Image>().color = Palette::Gold;
    Text& loadingText = WidgetFactory::Label(scene, container, "LoadingText", {0, -540}, {900, 80}, 48, "");
    Text& versionText = WidgetFactory::Label(scene, container, "BuildVersion", {0, 60}, {600, 60}, 32, "");
    RectTransform& versionRect = static_cast<RectTransform&>(versionText.transform());
    versionRect.anchorMin = versionRect.anchorMax = {0.5f, 0.0f};
    return {&container, &group, &fill, &loadingText, &versionText};
}

PromoPanelController& BuildLoadingScreen(Scene& scene, GameSession& session) {
    Canvas& canvas = ScreenCanvas(scene, "PromoCanvas", 100);
    auto& promo = canvas.gameObject().AddComponent<PromoPanelController>();
    const LoadingScreenLook look = BuildLoadingScreenLook(scene, canvas);
    promo.panelContainer = &look.container->gameObject();
    promo.playerStorageSO = &session.playerStorage;
    promo.dependencyContainerSO = &session.dependencyContainer;
    promo.canvasGroupPromo = look.group;
    promo.loadingFill = look.fill;
    promo.loadingText = look.loadingText;
    promo.buildVersionText = look.versionText;
    return promo;
}

GamePanelController& BuildGamePanel(Scene& scene, GameSession& session) {
    Canvas& canvas = ScreenCanvas(scene, "GameCanvas", 10);
    auto& panel = canvas.gameObject().AddComponent<GamePanelController>();
    RectTransform& container = WidgetFactory::Stretch(scene, canvas.transform(), "PanelContainer");
    container.gameObject().SetActive(false);
    panel.panelContainer = &container.gameObject();
    panel.dependencyContainerSO = &session.dependencyContainer;
    FloatingJoystick::Create(scene, canvas.transform());
    GameHudBuilder::Build(session.Context(scene), panel, container, &session.enemiesStorage);
    return panel;
}

// The game's view: looking down at about 50 degrees, turned 45 degrees around up, far enough back
// that nothing near the hero is clipped.
constexpr float kViewPitch = 50.0f;
constexpr float kViewYaw = 45.0f;
constexpr float kViewDistance = 40.0f;

// Close-ups of the stations. The board shot looks square at the board's face (its +Z), a little
// from above, near enough that nothing of the village stands between; its lens fits the pinned
// cards across the screen's width. The store shot keeps the game camera's angle but closer, with
// the hero high on the screen above the upgrade window.
constexpr float kBoardShotDistance = 3.5f;
constexpr float kBoardShotPitch = 8.0f;
constexpr float kBoardShotSize = 1.9f;
constexpr float kStoreShotSize = 4.0f;
constexpr float kStoreShotRaise = 1.0f;

// Shakes on the game camera's own noise shape. A hit on the hero jolts the view hard and fast
// (about 4 % of the screen at the location zoom), so it reads wherever he stands; a strike that
// lands only nudges it.
constexpr ShakeSetting kDamagedShake{ShakeType::Damaged, nullptr, 2.5f, 2.0f};
constexpr ShakeSetting kInAimShake{ShakeType::InAim, nullptr, 1.0f, 1.5f};

void BuildCameraRig(Scene& scene, GameSession& session, Transform* follow, Transform& hub) {
    GameObject& rig = scene.CreateGameObject("CameraRig");
    auto& controller = rig.AddComponent<CineCameraController>();
    controller.dependencyContainerSO = &session.dependencyContainer;
    controller.shakeProfile = {kDamagedShake, kInAimShake};
    const Quaternion view = Euler(kViewPitch, kViewYaw, 0.0f);
    const Vector3 offset = view * Vector3(0, 0, -kViewDistance);
    const float zoom = session.gameStorage.GameParameters().HubCameraZoom;
    const CameraType types[] = {CameraType::GameCamera, CameraType::MiniGame, CameraType::Store, CameraType::Board};
    for (CameraType type : types) {
        GameObject& shot = scene.CreateGameObject(
            std::string("VirtualCamera_") + std::to_string(static_cast<int>(type)), &rig.transform());
        shot.transform().localRotation = view;
        auto& vcam = shot.AddComponent<VirtualCamera>();
        vcam.follow = follow;
        vcam.followOffset = offset;
        vcam.lens.orthographicSize = zoom;
        vcam.lens.farClipPlane = 200.0f;
        if (type == CameraType::Board) {
            const Transform* board = hub.Find("TaskBoard");
            const Vector3 face = board != nullptr ? board->forward() : Vector3(0, 0, 1);
            const float pitch = kBoardShotPitch * 3.14159265f / 180.0f;
            vcam.followOffset = (face * std::cos(pitch) + Vector3(0, std::sin(pitch), 0)) * kBoardShotDistance;
            vcam.lens.orthographicSize = kBoardShotSize;
            vcam.lens.nearClipPlane = 0.1f;
        } else if (type == CameraType::Store) {
            vcam.followOffset = view * Vector3(0, -kStoreShotRaise, -kViewDistance);
            vcam.lens.orthographicSize = kStoreShotSize;
        }
        controller.cameraSettings.push_back({type, &vcam});
    }
}

float ZoneRadiusOf(const HubLayout& layout, const std::string& station) {
    for (const auto& s : layout.stations) {
        if (s.name == station) return s.zoneRadius;
    }
    return 1.5f;
}

// The hub's stations with their behaviour: the task board with its panel, the smithy's
// construction site and the built smithy with the upgrade window; each gets its tutorial step.
void BuildStations(Scene& scene, GameSession& session, Transform& hub, const TutorialParts& tutorial) {
    const BuildContext context = session.Context(scene);
    if (Transform* board = hub.Find("TaskBoard")) {
        Board& built = TasksBuilder::BuildBoard(context, *board, session.enemiesStorage,
                                                ZoneRadiusOf(session.hubLayout, "TaskBoard"));
        built.tutorialTarget = tutorial.For("TaskBoard");
        Canvas& canvas = ScreenCanvas(scene, "TasksCanvas", 15);
        TasksBuilder::BuildSelectTasksPanel(context, canvas.transform(), session.enemiesStorage);
    }
    for (const auto& station : session.hubLayout.stations) {
        if (station.kind != HubStationKind::Buyer) continue;
        if (Transform* stall = hub.Find(station.name)) {
            Buyer& buyer = BuyerBuilder::Build(context, *stall, BuyerBuilder::AllHeads(), station.zoneRadius);
            buyer.tutorialTarget = tutorial.For(station.name);
        }
    }
    Transform* site = hub.Find("SmithyConstructionSite");
    Transform* smithy = hub.Find("Smithy");
    if (site != nullptr && smithy != nullptr) {
        const SmithyStations built =
            SmithyBuilder::Build(context, *site, *smithy, ZoneRadiusOf(session.hubLayout, "SmithyConstructionSite"));
        built.build->tutorialTarget = tutorial.For("SmithyConstructionSite");
        UpgradeWindowBuilder::Build(context);
    }
}

// The zones the tutorial leads to pulse while nobody stands in them, so a newcomer sees where to
// step. Call inside the build scope: a zone starts its pulse when it wakes.
void PulseTutorialZones(Transform& hub, const TutorialParts& tutorial) {
    for (const auto& [station, step] : tutorial.targets) {
        Transform* zone = hub.Find(station + "/Zone");
        if (BarEventZone* bar = zone != nullptr ? zone->gameObject().GetComponent<BarEventZone>() : nullptr) {
            bar->pulsation = true;
        }
    }
}

// Every species gets its hunted monster and helper; robber camps come later, so until then every
// location gets a stand-in camp in their places.
void FillEnemyTemplates(GameSession& session) {
    const MonsterAssets assets{&session.dependencyContainer, &session.playerStorage,
                               &ResourcesBuilder::BuiltInStorage(), &session.gameStorage};
    MonsterBuilder::FillRoster(session.enemiesStorage, assets);
    session.enemiesStorage.CampfireRobbersTemplate = RobberBuilder::CampTemplate(assets);
}

// Far from the hub, so a location never shows at the edge of the village's view.
constexpr Vector3 kLocationsOrigin{400.0f, 0.0f, 0.0f};

LocationController& BuildLocations(Scene& scene, GameSession& session) {
    session.interestPointStorage =
        TracksBuilder::BuiltInInterestPoints(session.dependencyContainer, &session.gameStorage);
    FillEnemyTemplates(session);
    LocationBuilder::BuildTemplates(
        session.locationsStorage,
        LocationAssets{&session.interestPointStorage, &session.playerStorage, &session.enemiesStorage,
                       &session.dependencyContainer, &session.gameStorage});
    GameObject& object = scene.CreateGameObject("LocationController");
    GameObject& container = scene.CreateGameObject("Locations");
    container.transform().SetPosition(kLocationsOrigin);
    auto& controller = object.AddComponent<LocationController>();
    controller.dependencyContainerSO = &session.dependencyContainer;
    controller.locationsStorageSO = &session.locationsStorage;
    controller.container = &container.transform();
    return controller;
}

TeleportToLevel* BuildTeleport(Scene& scene, GameSession& session, Transform& hub, const TutorialParts& tutorial) {
    Transform* station = hub.Find("Teleport");
    if (station == nullptr) return nullptr;
    Transform* zoneObject = station->Find("Zone");
    if (zoneObject == nullptr) return nullptr;
    BarEventZone& zone = ZoneBuilder::Build(scene, *zoneObject, session.dependencyContainer, &session.gameStorage,
                                            ZoneRadiusOf(session.hubLayout, "Teleport"));
    auto& teleport = station->gameObject().AddComponent<TeleportToLevel>();
    teleport.dependencyContainerSO = &session.dependencyContainer;
    teleport.playerStorageSO = &session.playerStorage;
    teleport.gameStorageSO = &session.gameStorage;
    teleport.eventZone = &zone;
    teleport.tutorialTarget = tutorial.For("Teleport");
    return &teleport;
}

struct LoadingView {
    GameObject* body = nullptr;
    Camera* camera = nullptr;
};

// The hunter by a broken cart under a pine and the camera on them, inside `zoneObject`; hidden
// until the loading screen shows them, unless `shown`.
LoadingView BuildLoadingView(Scene& scene, GameObject& zoneObject, bool shown) {
    const Vector3 at(0.0f, 0.0f, -400.0f);
    GameObject& body = scene.CreateGameObject("LoadingBody", &zoneObject.transform());
    body.transform().SetPosition(at);
    Transform& b = body.transform();
    CreateMeshPart(scene, b, "Ground", SharedMeshes::Disc(7.0f, 24), Palette::Leaves, {0, 0, 0}, {-90, 0, 0});
    GameObject& cart = scene.CreateGameObject("Cart", &b);
    cart.transform().localPosition = Vector3(1.5f, 0.0f, 0.5f);
    TracksBuilder::BuildModel(scene, InterestPoint::InterestType::Cart, cart.transform());
    GameObject& hunter = scene.CreateGameObject("Hunter", &b);
    hunter.transform().localPosition = Vector3(-1.5f, 0.0f, -0.5f);
    BuildHumanoid(scene, hunter.transform(), HumanoidShape::Hero(),
                  HumanoidLook{Palette::HeroTunic, Palette::Skin, Palette::Trousers});
    CreateMeshPart(scene, b, "PineTrunk", SharedMeshes::Cylinder(0.25f, 1.4f, 6), Palette::DarkWood,
                   {-3.5f, 0.7f, 2.5f});
    CreateMeshPart(scene, b, "PineCrown", SharedMeshes::Cone(1.5f, 3.0f, 7), Palette::Leaves, {-3.5f, 2.6f, 2.5f});
    if (!shown) body.SetActive(false);

    GameObject& cameraObject = scene.CreateGameObject("LoadingCamera", &zoneObject.transform());
    const Quaternion view = Euler(30.0f, 0.0f, 0.0f);
    cameraObject.transform().SetPosition(at + view * Vector3(0, 1.0f, -20.0f));
    cameraObject.transform().localRotation = view;
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = false;
    camera.depth = 1;
    camera.farClipPlane = 60.0f;
    if (!shown) cameraObject.SetActive(false);
    return {&body, &camera};
}

// The little scene that turns behind the start-up screen, with its own camera, far below the world
// so nothing else is in its view.
void BuildLoadingScene(Scene& scene) {
    GameObject& zoneObject = scene.CreateGameObject("LoadingRendererZone");
    auto& zone = zoneObject.AddComponent<LoadingRendererZone>();
    const LoadingView view = BuildLoadingView(scene, zoneObject, false);
    zone.bodyContainer = view.body;
    zone.rendererCamera = view.camera;
}

}  // namespace

void StartupScene::BuildLoadingPicture(Scene& scene) {
    Scene::BuildScope scope(scene);
    // The loading screen's first frame: its own camera on the hunter (the game's is off), the screen
    // over it with the bar empty.
    BuildLoadingView(scene, scene.CreateGameObject("LoadingRendererZone"), true);
    const LoadingScreenLook look = BuildLoadingScreenLook(scene, ScreenCanvas(scene, "PromoCanvas", 100));
    look.loadingText->text = kLoadingText;
    look.versionText->text = std::string(kVersionPrefix) + Application::version();
}

StartupScene::Built StartupScene::Build(Scene& scene, GameSession& session) {
    Scene::BuildScope scope(scene);
    Built built;

    GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    camera.farClipPlane = 200.0f;
    cameraObject.AddComponent<CameraBrain>();

    // Services first: the pools and effects wake before the stations that use them.
    FxBuilder::Build(scene, session.soundsStorage, nullptr);
    EnemiesBuilder::BuildHitPoints(scene, &session.dependencyContainer);
    ResourcesBuilder::BuildPools(scene, session.dependencyContainer, nullptr, nullptr);

    HubScene::Built hub = HubScene::Build(scene, session.hubLayout);
    built.heroSpawnPoint = hub.heroSpawnPoint;
    auto& hubComponent = hub.root->AddComponent<Hub>();
    hubComponent.dependencyContainerSO = &session.dependencyContainer;
    hubComponent.HeroSpawnPoint = hub.heroSpawnPoint;
    built.hero = &HeroBuilder::Build(session.Context(scene), *hub.heroSpawnPoint);
    BuildCameraRig(scene, session, &built.hero->transform(), hub.root->transform());
    const TutorialParts tutorial =
        TutorialBuilder::Build(session.Context(scene), hub.root->transform(), session.tutorialSteps);
    BuildStations(scene, session, hub.root->transform(), tutorial);
    VisitorsBuilder::Build(scene, session.dependencyContainer, hub.root->transform(), VisitorsSettings{});
    built.locations = &BuildLocations(scene, session);
    built.teleport = BuildTeleport(scene, session, hub.root->transform(), tutorial);
    PulseTutorialZones(hub.root->transform(), tutorial);
    BuildLoadingScene(scene);
    if (session.startWorld && built.teleport != nullptr) {
        auto& trip = scene.CreateGameObject("StartWorldTrip").AddComponent<StartWorldTrip>();
        trip.world = *session.startWorld;
        trip.besideMonster = session.startMonster;
        trip.locations = built.locations;
        trip.playerStorageSO = &session.playerStorage;
        trip.teleport = built.teleport;
    }

    GameObject& manager = scene.CreateGameObject("GameManager");
    auto& gameManager = manager.AddComponent<GameManager>();
    gameManager.playerStorageSO = &session.playerStorage;
    gameManager.dependencyContainerSO = &session.dependencyContainer;
    manager.AddComponent<UIController>();

    built.gamePanel = &BuildGamePanel(scene, session);
    PanelsBuilder::Build(session.Context(scene));
    built.promo = &BuildLoadingScreen(scene, session);
    return built;
}

}  // namespace hunt
