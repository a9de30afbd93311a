#include "game/scene/GameSession.h"

#include "engine/ui/Joystick.h"
#include "game/frame/BalanceLoader.h"
#include "game/scene/HubLayoutLoader.h"
#include "game/scene/StartupScene.h"

namespace hunt {

GameSession::GameSession(const std::filesystem::path& contentDirectory, PrefsStore& store)
    : gameStorage(BalanceLoader::Load(contentDirectory)),
      hubLayout(HubLayoutLoader::Load(contentDirectory)),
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

std::filesystem::path GameSession::DefaultContentDirectory() {
    std::filesystem::path built = std::filesystem::path(HUNT_SOURCE_DIR) / "content";
    if (std::filesystem::exists(built)) return built;
    return std::filesystem::current_path() / "content";
}

}  // namespace hunt
