// The composition root of one run: the configuration assets that live for the whole run
// (GameStorage, DependencyContainer, PlayerStorage) and the scene built on them.
//
// Lifecycle: made by the app (window or headless) or a test with a content folder and a
// preferences store. The constructor loads and checks the content (throws ContentError naming
// the file, entry and problem); BuildScene fills a Scene with the game's objects. Destroy the
// scene before the session: components hold plain pointers to the assets. LoadInBackground makes
// one on a thread of its own while the window shows the loading screen.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/store/PrefsStore.h"
#include "game/enemies/EnemiesStorage.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameStorage.h"
#include "game/fx/SoundsStorage.h"
#include "game/kit/BuildContext.h"
#include "game/player/PlayerStorage.h"
#include "game/scene/HubLayout.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/world/InterestPointStorage.h"
#include "game/world/LocationsStorage.h"

namespace hunt {

class GameSession {
public:
    GameSession(const std::filesystem::path& contentDirectory, PrefsStore& store);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    /// The game's scene: frame components, camera, loading screen, game panel and joystick.
    void BuildScene(Scene& scene);
    /// What the builders get to build into `scene` with this run's assets.
    BuildContext Context(Scene& scene);

    /// The constructor's work on a thread of its own; get() gives the session or throws what it
    /// threw. Loading creates no scene object and draws no random numbers, so the session and the
    /// game built on it are those of a load on the main thread. Nobody else may use `store` until
    /// the session is taken.
    static std::future<std::unique_ptr<GameSession>> LoadInBackground(std::filesystem::path contentDirectory,
                                                                      PrefsStore& store);

    /// `content/` next to the executable when installed, else the source tree's of this build.
    static std::filesystem::path DefaultContentDirectory();
    /// Loads every content file and throws ContentError at the first problem.
    static void CheckContent(const std::filesystem::path& contentDirectory);
    /// The names of the hub's stations, which the tutorial's steps may name.
    static std::vector<std::string> StationNames(const HubLayout& layout);

    GameStorage gameStorage;
    HubLayout hubLayout;
    /// The hub tutorial's steps, on the stations of hubLayout.
    TutorialSteps tutorialSteps;
    SoundsStorage soundsStorage;
    EnemiesStorage enemiesStorage;
    /// The hunting locations; loading builds (and caches) their navigation meshes once per run.
    LocationsStorage locationsStorage;
    /// When set, the run starts with a trip to this hunting world (--start-world).
    std::optional<WorldType> startWorld;
    /// With startWorld: the trip's task hunts this species and the hero starts beside the monster,
    /// its tracks taken as followed (--start-at Wolf|Deer|Demon|Cyclop).
    std::optional<MonsterType> startMonster;
    /// Filled when the scene is built (its templates point at the registry).
    InterestPointStorage interestPointStorage;
    DependencyContainer dependencyContainer;
    PlayerStorage playerStorage;

private:
    GameSession(const std::filesystem::path& contentDirectory, PrefsStore& store,
                std::future<LocationsStorage> locations);
};

}  // namespace hunt
