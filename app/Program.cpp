#include "app/Program.h"

#include <imgui.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <iostream>
#include <memory>

#include "app/ContentFingerprint.h"
#include "app/HeadlessRunner.h"
#include "app/InputRecorder.h"
#include "app/InputReplayer.h"
#include "app/ReplayFile.h"
#include "app/RunEnd.h"
#include "app/SampleScene.h"
#include "app/StartupReporter.h"
#include "app/bot/AutoPlayer.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/audio/AudioDevice.h"
#include "engine/camera/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/WindowLoop.h"
#include "engine/render/WorldPointerRays.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Canvas.h"
#include "game/frame/BalanceLoader.h"
#include "game/frame/ContentLoader.h"
#include "game/frame/UIController.h"
#include "game/frame/VibrationController.h"
#include "game/hero/PlayerController.h"
#include "game/player/PlayerStorage.h"
#include "game/player/SaveTools.h"
#include "game/scene/GameSession.h"
#include "game/scene/StartupScene.h"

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
    // No clock: the same arguments give the same run, --seed or not.
    return cl.seed.value_or(CommandLine::kDefaultSeed);
}

// What a run is made from besides its input: the seed, the content, the stored record it begins
// with and the start options. A replay must begin from the same, or it is another run.
bool DescribeStart(const CommandLine& cl, PrefsStore& store, std::uint64_t seed, ReplayFile& out) {
    std::string error;
    const std::optional<std::uint64_t> content = ContentFingerprint(GameSession::DefaultContentDirectory(), error);
    if (!content) {
        std::fprintf(stderr, "hunt: content fingerprint: %s\n", error.c_str());
        return false;
    }
    const PrefsRead stored = store.Read(PlayerStorage::kDefaultSaveKey);
    if (stored.failed()) {
        std::fprintf(stderr, "hunt: the player record could not be read: %s\n", stored.error.c_str());
        return false;
    }
    out.version = Application::version();
    out.content = *content;
    out.seed = seed;
    out.startRecord.reset();
    if (stored.found() && !stored.value.empty()) out.startRecord = Fnv1a(stored.value);
    out.startWorld = cl.startWorld;
    out.startAt = cl.startAt;
    return true;
}

// The run's last word on where the hero stands, to the millimetre: two runs that went apart
// anywhere on the way are seldom in the same spot at the end.
void PrintHeroAt(GameSession& session) {
    if (PlayerController* hero = session.dependencyContainer.PlayerController.get()) {
        const Vector3 at = hero->transform().position();
        std::printf("hunt: the run ends with the hero at %.3f %.3f %.3f\n", at.x, at.y, at.z);
    }
}

// Starts writing the run's recording to --record-input's file. False (reported): it cannot be made.
bool StartRecording(InputRecorder& recorder, ReplayFile start, const CommandLine& cl) {
    if (const std::string error = recorder.Start(std::move(start), cl.recordInput); !error.empty()) {
        std::fprintf(stderr, "hunt: --record-input: %s\n", error.c_str());
        return false;
    }
    return true;
}

// Ends the recording of a finished run. False (reported): it could not all be written.
bool SaveRecording(InputRecorder* recorder, const CommandLine& cl) {
    if (recorder == nullptr) return true;
    const ReplayFile file = recorder->Finish();
    if (!recorder->writeError().empty()) {
        std::fprintf(stderr, "hunt: --record-input: %s\n", recorder->writeError().c_str());
        return false;
    }
    std::printf("hunt: input of %lld frames recorded in %s\n", static_cast<long long>(file.frames),
                cl.recordInput.c_str());
    return true;
}

// What shapes a run besides its input: the command line's, or a replay's.
struct RunStart {
    std::uint64_t seed = 0;
    std::string startWorld;
    std::string startAt;
};

RunStart StartOf(const CommandLine& cl, const ReplayFile* replay) {
    if (replay != nullptr) return {replay->seed, replay->startWorld, replay->startAt};
    return {SeedOf(cl), cl.startWorld, cl.startAt};
}

// Says so when a replay ends before the recording did (the viewer closed the window).
void ReportReplayEnd(const ReplayFile* replay, std::int64_t frames) {
    if (replay != nullptr && frames < replay->frames) {
        std::printf("hunt: the replay was stopped at frame %lld of %lld\n", static_cast<long long>(frames),
                    static_cast<long long>(replay->frames));
    }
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

// --start-at: the hero starts standing in a station's zone, as if it had just walked there.
bool PlaceHeroAt(GameSession& session, const std::string& name) {
    if (name.empty() || session.startMonster) return true;
    for (const auto& station : session.hubLayout.stations) {
        if (station.name != name) continue;
        // Once the loading screen has handed over to the game panel, so the station's own panel is
        // not covered by it.
        static int owner = 0;
        const Vector3 point = station.ZoneCentre();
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

// The bot plays the game from the record it finds; it knows the hub's stations by sight. It is a
// scene system, not an object: the scene's objects and their ids stay those of the bot's replay.
AutoPlayer& AddAutoPlayer(Scene& scene, GameSession& session) {
    // Headless, the run has already given the canvases the camera's size, so the bot's taps
    // land where the camera sees them.
    auto& bot = scene.GetSystem<AutoPlayer>();
    bot.Play(session.dependencyContainer, session.playerStorage, bot::StationsOf(session.hubLayout));
    return bot;
}

// What a headless and a window run do first: the store, where and with which seed the run
// starts, what a recording will say of that start, and the seeded generator. False: said why.
bool BeginRun(const CommandLine& cl, const ReplayFile* replay, std::unique_ptr<SqlitePrefsStore>& store, RunStart& run,
              ReplayFile& start) {
    if (!store) store = OpenStore(cl);
    if (!store) return false;
    run = StartOf(cl, replay);
    if (!cl.recordInput.empty() && !DescribeStart(cl, *store, run.seed, start)) return false;
    Random::InitState(run.seed);
    return true;
}

// `replay`: a checked recording whose seed, start and input the run takes instead of cl's.
int RunHeadless(const CommandLine& cl, std::unique_ptr<SqlitePrefsStore> store = nullptr,
                const ReplayFile* replay = nullptr) {
    Application::isHeadless = true;
    RunStart run;
    ReplayFile start;
    if (!BeginRun(cl, replay, store, run, start)) return kExitFailure;
    const std::uint64_t seed = run.seed;
    std::string length = cl.seconds ? FormatSeconds(*cl.seconds) : std::string(" (Ctrl+C to stop)");
    if (replay != nullptr) length = " replaying " + std::to_string(replay->frames) + " frames of " + cl.replay.string();
    std::printf("hunt %s: headless run%s, seed %llu, saves in %s\n", Application::version(), length.c_str(),
                static_cast<unsigned long long>(seed), store->path().c_str());
    const std::string& startWorld = run.startWorld;
    const std::string& startAt = run.startAt;
    GameSession session(GameSession::DefaultContentDirectory(), *store);
    if (!startWorld.empty()) session.startWorld = EnumTraits<WorldType>::FromName(startWorld);
    // Taps on world-space canvases (the task board's cards) go through the main camera here too.
    InstallCameraPointerRays();
    long frames = 0;
    bool recorded = true;
    {
        Scene scene;
        InputRecorder* recorder = nullptr;
        if (!cl.recordInput.empty()) {
            recorder = &scene.GetSystem<InputRecorder>();
            start.step = HeadlessOptions{}.frameSeconds;
            if (!StartRecording(*recorder, start, cl)) return kExitFailure;
        }
        StartupReporter reporter(session);
        if (!StartBesideMonster(session, startAt)) return kExitUsage;
        session.BuildScene(scene);
        // Headless, nobody sizes the screen: the canvases take the main camera's size, so a tap
        // lands where the camera sees it and a recording holds one screen for both.
        if (const Camera* camera = session.dependencyContainer.MainCamera.get())
            Canvas::SetScreenSize(camera->pixelWidth, camera->pixelHeight);
        if (!PlaceHeroAt(session, startAt)) return kExitUsage;
        AutoPlayer* bot = nullptr;
        if (cl.autoplay) bot = &AddAutoPlayer(scene, session);
        HeadlessOptions options;
        options.seconds = cl.seconds;
        // An open-ended run is someone watching: keep to the clock. A timed run goes flat out.
        options.realTime = !cl.seconds.has_value() && replay == nullptr;
        std::optional<InputReplayer> player;
        if (replay != nullptr) {
            player.emplace(*replay);
            options.frames = replay->frames;
            options.beginFrame = [&player](std::int64_t frame) { return player->BeginFrame(frame); };
        }
        options.describe = [&reporter, bot, &session] {
            std::string line = reporter.Describe();
            // Where the hero stands, to the millimetre: two runs that differ anywhere soon differ here.
            if (PlayerController* hero = session.dependencyContainer.PlayerController.get()) {
                const Vector3 at = hero->transform().position();
                char text[96];
                std::snprintf(text, sizeof text, ", hero at %.3f %.3f %.3f", at.x, at.y, at.z);
                line += text;
            }
            if (bot != nullptr) line += ", " + bot->Describe();
            return line;
        };
        frames = HeadlessRunner::Run(scene, options);
        ReportReplayEnd(replay, frames);
        PrintHeroAt(session);
        if (bot != nullptr) {
            std::printf("autoplay: %d tasks done, %d deaths, %d stations reached, stuck %d times; %s\n",
                        bot->tasksDone(), bot->deaths(), bot->reachedCount(), bot->stuckCount(),
                        bot->Describe().c_str());
        }
        recorded = SaveRecording(recorder, cl);
    }
    std::fflush(stdout);
    const int code = FinishRun(*store, session.playerStorage, frames, std::cout, std::cerr);
    return code != kExitOk ? code : recorded ? kExitOk : kExitFailure;
}

int RunWindow(const CommandLine& cl, std::unique_ptr<SqlitePrefsStore> store = nullptr,
              const ReplayFile* replay = nullptr);

// --replay: the file is checked against this build and this content before anything starts.
int RunReplay(const CommandLine& cl) {
    const ReplayFile::ReadResult read = ReplayFile::Load(cl.replay);
    if (!read.file) {
        std::fprintf(stderr, "hunt: --replay: %s\n", read.error.c_str());
        return kExitFailure;
    }
    const ReplayFile& file = *read.file;
    const std::string name = cl.replay.string();
    if (file.version != Application::version()) {
        std::fprintf(stderr, "hunt: --replay: %s was recorded with hunt %s; this is hunt %s\n", name.c_str(),
                     file.version.c_str(), Application::version());
        return kExitFailure;
    }
    auto store = OpenStore(cl);
    if (!store) return kExitFailure;
    ReplayFile here;
    if (!DescribeStart(cl, *store, file.seed, here)) return kExitFailure;
    if (file.content != here.content) {
        std::fprintf(stderr,
                     "hunt: --replay: %s was recorded with other content (fingerprint %s; the content in %s is %s)\n",
                     name.c_str(), HexOf(file.content).c_str(), GameSession::DefaultContentDirectory().c_str(),
                     HexOf(here.content).c_str());
        return kExitFailure;
    }
    if (file.startRecord != here.startRecord) {
        const auto describe = [](const std::optional<std::uint64_t>& hash) {
            return hash ? "the player record " + HexOf(*hash) : std::string("no player record (a first start)");
        };
        std::fprintf(stderr,
                     "hunt: --replay: %s began from %s, but %s holds %s; replay into a --data-dir that holds "
                     "what the recording began from\n",
                     name.c_str(), describe(file.startRecord).c_str(), cl.dataDir.c_str(),
                     describe(here.startRecord).c_str());
        return kExitFailure;
    }
    if (!file.startWorld.empty()) {
        const std::optional<WorldType> world = EnumTraits<WorldType>::FromName(file.startWorld);
        if (!world || *world == WorldType::Hub) {
            std::fprintf(stderr, "hunt: --replay: %s starts in '%s', which is no hunting world of this game\n",
                         name.c_str(), file.startWorld.c_str());
            return kExitFailure;
        }
    }
    if (!read.note.empty()) std::fprintf(stderr, "hunt: --replay: %s: %s\n", name.c_str(), read.note.c_str());
    // A start the file names that this hub lacks is the file's fault, not the command line's.
    const int code = !cl.headless && HasDisplay() ? RunWindow(cl, std::move(store), &file)
                                                  : RunHeadless(cl, std::move(store), &file);
    return code == kExitUsage ? kExitFailure : code;
}

// `replay`: as for RunHeadless; the window shows the recorded run and the player only watches.
int RunWindow(const CommandLine& cl, std::unique_ptr<SqlitePrefsStore> store, const ReplayFile* replay) {
    RunStart run;
    ReplayFile start;
    if (!BeginRun(cl, replay, store, run, start)) return kExitFailure;
    const std::uint64_t seed = run.seed;
    // The content loads while the window opens and shows the loading screen: most of the wait
    // before the game can be seen is building the locations' navigation meshes.
    std::future<std::unique_ptr<GameSession>> loading =
        GameSession::LoadInBackground(GameSession::DefaultContentDirectory(), *store);
    std::string error;
    WindowOptions shape;
    if (replay != nullptr && !replay->screenSizes.empty()) {
        // The window the run was played in, so the picture is what the player saw (the game's
        // logic gets the recorded size whatever the window's).
        shape.width = replay->screenSizes.front().width;
        shape.height = replay->screenSizes.front().height;
    }
    std::unique_ptr<Window> window = Window::Open(shape, error);
    if (!window) {
        std::printf("hunt: %s; running headless instead\n", error.c_str());
        // The headless run loads its own session, from the start, and reports what is wrong with
        // the content itself.
        try {
            loading.get();
        } catch (const ContentError&) {
        }
        return RunHeadless(cl, std::move(store), replay);
    }
    Application::isHeadless = false;
    if (replay != nullptr) {
        // The recording holds every input the run had and no pause: the viewer's keys, pointer and
        // focus must not add any.
        window->playerInput = false;
        window->onPause = [](bool) {};
    }
    // The desktop's vibration is a connected game controller's rumble.
    VibrationController::rumble = [](std::int64_t milliseconds) { Window::Rumble(static_cast<int>(milliseconds)); };
    const std::string what = replay != nullptr ? " replaying " + std::to_string(replay->frames) + " frames of " +
                                                     cl.replay.string() + " (Esc or closing the window stops it)"
                                               : std::string();
    std::printf("hunt %s: window run%s, seed %llu, saves in %s\n", Application::version(), what.c_str(),
                static_cast<unsigned long long>(seed), store->path().c_str());
    // Goes before the window, whose GL context its objects live in.
    SceneRenderer::GpuObjects gpu;
    std::unique_ptr<GameSession> loaded;
    {
        // The loading screen's first frame, held until the content is in. A quit meanwhile still
        // waits for it: broken content is refused whenever the run ends.
        Scene picture;
        StartupScene::BuildLoadingPicture(picture);
        WindowLoop::ShowUntil(picture, *window, [&loading] {
            return loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        loaded = loading.get();
        // The game's renderer goes on with the shaders, uploads and glyph atlases the picture made.
        gpu = picture.GetSystem<SceneRenderer>().Release();
    }
    GameSession& session = *loaded;
    if (!run.startWorld.empty()) session.startWorld = EnumTraits<WorldType>::FromName(run.startWorld);
    int code = kExitOk;
    std::int64_t frames = 0;
    bool recorded = true;
    {
        // The scene goes before the window: its renderer lets go of the window's GPU objects.
        Scene scene;
        InputRecorder* recorder = nullptr;
        if (!cl.recordInput.empty()) {
            // A window's frames last what they took; the recorder keeps each one that is not 1/60 s.
            recorder = &scene.GetSystem<InputRecorder>();
            start.step = 1.0f / 60.0f;
            if (!StartRecording(*recorder, start, cl)) return kExitFailure;
        }
        scene.GetSystem<AudioDevice>().OpenOutput();
        if (!StartBesideMonster(session, run.startAt)) return kExitUsage;
        session.BuildScene(scene);
        if (!PlaceHeroAt(session, run.startAt)) return kExitUsage;
        // The bot plays in the window as it does headless: the player watches it walk.
        if (cl.autoplay) AddAutoPlayer(scene, session);
        // F1 shows the player record beside the engine's panels.
        DebugOverlay::AddPanel("Player record", [&session] {
            const auto& record = session.playerStorage.ConcretePlayerData;
            ImGui::TextUnformatted(record ? SaveTools::Describe(*record).c_str() : "(not loaded)");
        });
        if (gpu) scene.GetSystem<SceneRenderer>().Attach(*window, std::move(gpu));
        WindowLoopOptions loop;
        loop.seconds = cl.seconds;
        loop.screenshot = cl.screenshot;
        loop.sceneName = "game scene";
        std::optional<InputReplayer> player;
        if (replay != nullptr) {
            player.emplace(*replay);
            loop.frames = replay->frames;
            loop.beginFrame = [&player](std::int64_t frame) { return player->BeginFrame(frame); };
        }
        code = WindowLoop::Run(scene, *window, loop);
        frames = Time::frameCount;
        ReportReplayEnd(replay, frames);
        PrintHeroAt(session);
        recorded = SaveRecording(recorder, cl);
        DebugOverlay::ClearPanels();
    }
    VibrationController::rumble = nullptr;
    const int saved = FinishRun(*store, session.playerStorage, static_cast<long>(frames), std::cout, std::cerr);
    if (code != kExitOk) return code;
    return saved != kExitOk ? saved : recorded ? kExitOk : kExitFailure;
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
                if (!cl.replay.empty()) {
                    code = RunReplay(cl);
                    break;
                }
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
