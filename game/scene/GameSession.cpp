#include "game/scene/GameSession.h"

#include "engine/app/ThreadPriority.h"
#include "engine/ui/Joystick.h"
#include "game/frame/BalanceLoader.h"
#include "game/frame/ContentLoader.h"
#include "game/frame/GameIcons.h"
#include "game/frame/ResourcesStorage.h"
#include "game/resources/ResourcesBuilder.h"
#include "game/scene/HubLayoutLoader.h"
#include "game/scene/StartupScene.h"
#include "game/tutorial/TutorialStepsLoader.h"

namespace hunt {

GameSession::GameSession(const std::filesystem::path& contentDirectory, PrefsStore& store)
    // The locations (their navigation meshes) are most of the loading: they build while the rest
    // loads here. Each load reads only its own file, so the content and the first problem reported
    // are those of loading one after the other (an earlier file's error here drops theirs).
    : GameSession(contentDirectory, store, std::async(std::launch::async, [contentDirectory] {
                      return LocationsStorage::Load(contentDirectory);
                  })) {}

GameSession::GameSession(const std::filesystem::path& contentDirectory, PrefsStore& store,
                         std::future<LocationsStorage> locations)
    : gameStorage(BalanceLoader::Load(contentDirectory)),
      hubLayout(HubLayoutLoader::Load(contentDirectory)),
      tutorialSteps(TutorialStepsLoader::Load(contentDirectory, StationNames(hubLayout))),
      soundsStorage(SoundsStorage::Load(contentDirectory)),
      enemiesStorage(EnemiesStorage::Load(contentDirectory)),
      locationsStorage(locations.get()),
      playerStorage(store) {
    gameStorage.ConnectPlayerStorage(playerStorage);
    // The stick writes itself into the registry when it wakes, as the game expects of it.
    Joystick::OnCreated = [this](Joystick* joystick) { dependencyContainer.CurrencyJoystick = joystick; };
    Joystick::OnDestroyed = [this](Joystick* joystick) {
        if (dependencyContainer.CurrencyJoystick.get() == joystick) dependencyContainer.CurrencyJoystick = nullptr;
    };
}

GameSession::~GameSession() {
    Joystick::OnCreated = nullptr;
    Joystick::OnDestroyed = nullptr;
}

void GameSession::BuildScene(Scene& scene) { StartupScene::Build(scene, *this); }

std::future<std::unique_ptr<GameSession>> GameSession::LoadInBackground(std::filesystem::path contentDirectory,
                                                                        PrefsStore& store) {
    return std::async(std::launch::async, [directory = std::move(contentDirectory), &store] {
        // The window's first frames come first; the mesh builds it starts give way too.
        ThreadPriority::LowerForBackgroundWork();
        auto session = std::make_unique<GameSession>(directory, store);
        // A window draws the game's icons: painted here rather than on the main thread at their first draw.
        GameIcons::PaintRegistered();
        return session;
    });
}

BuildContext GameSession::Context(Scene& scene) {
    return BuildContext{scene, dependencyContainer, gameStorage, playerStorage, ResourcesBuilder::BuiltInStorage()};
}

std::filesystem::path GameSession::DefaultContentDirectory() {
    // An installed game keeps its content beside the executable; a build runs on the source tree's.
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return ContentLoader::FindContentDirectory(error ? std::filesystem::current_path() : executable.parent_path());
}

std::vector<std::string> GameSession::StationNames(const HubLayout& layout) {
    std::vector<std::string> names;
    for (const auto& station : layout.stations) names.push_back(station.name);
    return names;
}

void GameSession::CheckContent(const std::filesystem::path& contentDirectory) {
    BalanceLoader::Load(contentDirectory);
    const HubLayout hub = HubLayoutLoader::Load(contentDirectory);
    TutorialStepsLoader::Load(contentDirectory, StationNames(hub));
    SoundsStorage::Load(contentDirectory);
    EnemiesStorage::Load(contentDirectory);
    LocationsStorage::Load(contentDirectory);
}

}  // namespace hunt
