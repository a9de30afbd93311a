#include "app/Program.h"

#include <imgui.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/AutoPlayer.h"
#include "app/HeadlessRunner.h"
#include "app/RunEnd.h"
#include "app/SampleScene.h"
#include "app/StartupReporter.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/math/Rotation.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/Window.h"
#include "engine/render/WindowLoop.h"
#include "engine/render/WorldPointerRays.h"
#include "engine/store/SqlitePrefsStore.h"
#include "game/frame/BalanceLoader.h"
#include "game/frame/ContentLoader.h"
#include "game/frame/UIController.h"
#include "game/frame/VibrationController.h"
#include "game/hero/PlayerController.h"
#include "game/player/SaveTools.h"
#include "game/scene/GameSession.h"

namespace hunt {

namespace {

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display != nullptr && display[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

std::string FormatSeconds(float seconds) {
    char text[64];
    std::snprintf(text, sizeof text, " for %g s of game time", seconds);
    return text;
}

std::unique_ptr<SqlitePrefsStore> OpenStore(const CommandLine& cl) {
    std::string error;
    auto store = SqlitePrefsStore::Open(cl.dataDir, &error);
    if (!store) std::fprintf(stderr, "hunt: %s\n", error.c_str());
    return store;
}

std::uint64_t SeedOf(const CommandLine& cl) {
    if (cl.seed) return *cl.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// --start-at: the hero starts standing in a station's zone, as if it had just walked there.
Vector3 ZonePoint(const HubLayout::Station& station) {
    const Vector3 offset =
        Euler(0.0f, station.yRotation, 0.0f) * Vector3(station.zoneOffset.x, 0.0f, station.zoneOffset.y);
    return Vector3(station.position.x, 0.0f, station.position.y) + offset;
}

// --start-at with a species: beside that monster in the --start-world location. Decided before
// the scene is built, since the trip there is made with it. False (reported): no world given.
bool StartBesideMonster(GameSession& session, const std::string& name) {
    const std::optional<MonsterType> monster = EnumTraits<MonsterType>::FromName(name);
    if (!monster) return true;
    if (!session.startWorld) {
        std::fprintf(stderr, "hunt: --start-at %s needs --start-world (the world the monster is hunted in)\n",
                     name.c_str());
        return false;
    }
    session.startMonster = *monster;
    return true;
}

bool PlaceHeroAt(GameSession& session, const std::string& name) {
    if (name.empty() || session.startMonster) return true;
    for (const auto& station : session.hubLayout.stations) {
        if (station.name != name) continue;
        // Once the loading screen has handed over to the game panel, so the station's own panel is
        // not covered by it.
        static int owner = 0;
        const Vector3 point = ZonePoint(station);
        UIController::ShowUIPanelAloneAction.Subscribe(&owner, [&session, point](UIPanelType type) {
            if (type != UIPanelType::Game) return;
            UIController::ShowUIPanelAloneAction.UnsubscribeAll(&owner);
            if (PlayerController* hero = session.dependencyContainer.PlayerController.get()) {
                // The game's own short move, as the home button makes: the hero arrives and stands.
                hero->ChangePlayerPostion(point, 0.1f, WorldType::Hub);
            }
        });
        return true;
    }
    std::string names;
    for (const auto& station : session.hubLayout.stations) names += (names.empty() ? "" : ", ") + station.name;
    std::fprintf(stderr, "hunt: --start-at: no station '%s' in the hub (there are: %s)\n", name.c_str(), names.c_str());
    return false;
}

// The bot walks the hero between the hub's stations (their zones), in the layout's order.
void AddAutoPlayer(Scene& scene, GameSession& session) {
    GameObject& object = scene.CreateGameObject("AutoPlayer");
    auto& bot = object.AddComponent<AutoPlayer>();
    bot.dependencyContainerSO = &session.dependencyContainer;
    for (const auto& station : session.hubLayout.stations) {
        if (station.kind == HubStationKind::Smithy) continue;  // not built on a fresh save
        bot.goals.push_back({station.name, ZonePoint(station), std::max(1.0f, station.zoneRadius * 0.8f)});
    }
}

int RunHeadless(const CommandLine& cl) {
    Application::isHeadless = true;
    auto store = OpenStore(cl);
    if (!store) return kExitFailure;
    std::uint64_t seed = SeedOf(cl);
    Random::InitState(seed);
    std::printf("hunt %s: headless run%s, seed %llu, saves in %s\n", Application::version(),
                cl.seconds ? FormatSeconds(*cl.seconds).c_str() : " (Ctrl+C to stop)",
                static_cast<unsigned long long>(seed), store->path().c_str());
    GameSession session(GameSession::DefaultContentDirectory(), *store);
    if (!cl.startWorld.empty()) session.startWorld = EnumTraits<WorldType>::FromName(cl.startWorld);
    // Taps on world-space canvases (the task board's cards) go through the main camera here too.
    InstallCameraPointerRays();
    long frames = 0;
    {
        Scene scene;
        StartupReporter reporter(session);
        if (!StartBesideMonster(session, cl.startAt)) return kExitUsage;
        session.BuildScene(scene);
        if (!PlaceHeroAt(session, cl.startAt)) return kExitUsage;
        AutoPlayer* bot = nullptr;
        if (cl.autoplay) {
            AddAutoPlayer(scene, session);
            bot = scene.FindObjectOfType<AutoPlayer>();
        }
        HeadlessOptions options;
        options.seconds = cl.seconds;
        // An open-ended run is someone watching: keep to the clock. A timed run goes flat out.
        options.realTime = !cl.seconds.has_value();
        options.describe = [&reporter, bot] {
            std::string line = reporter.Describe();
            if (bot != nullptr) line += ", stations reached " + std::to_string(bot->reachedCount());
            return line;
        };
        frames = HeadlessRunner::Run(scene, options);
    }
    std::fflush(stdout);
    return FinishRun(*store, session.playerStorage, frames, std::cout, std::cerr);
}

int RunWindow(const CommandLine& cl) {
    std::string error;
    std::unique_ptr<Window> window = Window::Open(WindowOptions{}, error);
    if (!window) {
        std::printf("hunt: %s; running headless instead\n", error.c_str());
        return RunHeadless(cl);
    }
    Application::isHeadless = false;
    // The desktop's vibration is a connected game controller's rumble.
    VibrationController::rumble = [](std::int64_t milliseconds) { Window::Rumble(static_cast<int>(milliseconds)); };
    auto store = OpenStore(cl);
    if (!store) return kExitFailure;
    Random::InitState(SeedOf(cl));
    GameSession session(GameSession::DefaultContentDirectory(), *store);
    if (!cl.startWorld.empty()) session.startWorld = EnumTraits<WorldType>::FromName(cl.startWorld);
    int code = kExitOk;
    std::int64_t frames = 0;
    {
        // The scene goes before the window: its renderer lets go of the window's GPU objects.
        Scene scene;
        scene.GetSystem<AudioDevice>().OpenOutput();
        if (!StartBesideMonster(session, cl.startAt)) return kExitUsage;
        session.BuildScene(scene);
        if (!PlaceHeroAt(session, cl.startAt)) return kExitUsage;
        // The bot plays in the window as it does headless: the player watches it walk.
        if (cl.autoplay) AddAutoPlayer(scene, session);
        // F1 shows the player record beside the engine's panels.
        DebugOverlay::AddPanel("Player record", [&session] {
            const auto& record = session.playerStorage.ConcretePlayerData;
            ImGui::TextUnformatted(record ? SaveTools::Describe(*record).c_str() : "(not loaded)");
        });
        WindowLoopOptions loop;
        loop.seconds = cl.seconds;
        loop.screenshot = cl.screenshot;
        code = WindowLoop::Run(scene, *window, loop);
        frames = Time::frameCount;
        DebugOverlay::ClearPanels();
    }
    VibrationController::rumble = nullptr;
    const int saved = FinishRun(*store, session.playerStorage, static_cast<long>(frames), std::cout, std::cerr);
    return code != kExitOk ? code : saved;
}

int RunSample(const CommandLine& cl) {
    SampleOptions options;
    options.seconds = cl.seconds;
    options.screenshot = cl.screenshot;
    return RunSampleWindow(options);
}

int RunSaveTool(const CommandLine& cl) {
    if (cl.mode == ProgramMode::SaveImport) {
        // The file is checked before the store is touched: a refused import creates nothing.
        return SaveTools::Import([&cl]() -> std::unique_ptr<PrefsStore> { return OpenStore(cl); }, cl.importFile,
                                 std::cout, std::cerr);
    }
    auto store = OpenStore(cl);
    if (!store) return kExitFailure;
    switch (cl.mode) {
        case ProgramMode::SaveExport:
            return SaveTools::Export(*store, std::cout, std::cerr);
        case ProgramMode::SaveShow:
            return SaveTools::Show(*store, std::cout, std::cerr);
        case ProgramMode::SaveReset:
            return SaveTools::Reset(*store, std::cout, std::cerr);
        default:
            return kExitFailure;
    }
}

int RunContentCheck() {
    std::filesystem::path dir = GameSession::DefaultContentDirectory();
    GameSession::CheckContent(dir);
    std::printf("content: %s is valid\n", dir.c_str());
    return kExitOk;
}

}  // namespace

int RunProgram(const CommandLine& cl) {
    switch (cl.mode) {
        case ProgramMode::Help:
            std::fputs(CommandLine::Usage().c_str(), stdout);
            return kExitOk;
        case ProgramMode::Version:
            std::printf("hunt %s\n", Application::version());
            return kExitOk;
        default:
            break;
    }
    Log::Init();
    Application::InstallSignalHandlers();
    int code = kExitOk;
    try {
        switch (cl.mode) {
            case ProgramMode::Play:
                if (!cl.headless && HasDisplay()) {
                    code = RunWindow(cl);
                    break;
                }
                if (!cl.headless)
                    std::printf("hunt: no display found (DISPLAY is not set); running headless instead\n");
                code = RunHeadless(cl);
                break;
            case ProgramMode::Sample:
                code = RunSample(cl);
                break;
            case ProgramMode::SaveShow:
            case ProgramMode::SaveExport:
            case ProgramMode::SaveImport:
            case ProgramMode::SaveReset:
                code = RunSaveTool(cl);
                break;
            case ProgramMode::ContentCheck:
                code = RunContentCheck();
                break;
            default:
                code = kExitFailure;
                break;
        }
    } catch (const ContentError& error) {
        // The game never runs on content it could not read.
        std::fprintf(stderr, "hunt: content error: %s\n", error.what());
        code = kExitFailure;
    }
    Log::Shutdown();
    return code;
}

}  // namespace hunt
