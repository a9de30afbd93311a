// A run the bot plays and the replay of its recorded input, which runs without the bot, are the
// same run: the same objects under the same ids (particle effects seed from them, so other ids
// would show other sparks) and the same ending.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/InputRecorder.h"
#include "app/InputReplayer.h"
#include "app/ReplayFile.h"
#include "app/bot/AutoPlayer.h"
#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldPointerRays.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "game/hero/PlayerController.h"
#include "game/player/PlayerStorage.h"
#include "game/scene/GameSession.h"

namespace hunt {
namespace {

// Long enough for the guided first hunt: the hub, the board, the trip, the monster and its sparks.
constexpr std::int64_t kFrames = 40 * 60;
constexpr std::uint64_t kSeed = 7;

struct Ending {
    std::vector<std::string> objects;  // name and id, counted from the run's first object
    std::vector<std::uint64_t> particleIds;
    std::string hero;
    int coins = 0;
    int tasksHeld = 0;
};

// `replay` null: the bot plays and its input is kept in `recording`.
Ending Play(const ReplayFile* replay, ReplayFile* recording) {
    Time::Reset();
    Application::Reset();
    Application::isHeadless = true;
    Input::Reset();
    Random::InitState(kSeed);
    InstallCameraPointerRays();
    Canvas::SetScreenSize(540, 960);
    MemoryPrefsStore store;
    Ending out;
    {
        GameSession session(GameSession::DefaultContentDirectory(), store);
        Scene scene;
        InputRecorder* recorder = nullptr;
        if (recording != nullptr) {
            recorder = &scene.GetSystem<InputRecorder>();
            ReplayFile header;
            header.step = HeadlessOptions{}.frameSeconds;
            recorder->Start(header);
        }
        session.BuildScene(scene);
        if (replay == nullptr) {
            scene.GetSystem<AutoPlayer>().Play(session.dependencyContainer, session.playerStorage,
                                               bot::StationsOf(session.hubLayout));
        }
        HeadlessOptions options;
        options.frames = kFrames;
        options.progressEverySeconds = 1e9f;
        std::optional<InputReplayer> player;
        if (replay != nullptr) {
            player.emplace(*replay);
            options.beginFrame = [&player](std::int64_t frame) { return player->BeginFrame(frame); };
        }
        HeadlessRunner::Run(scene, options);

        const std::vector<Transform*> all = scene.FindObjectsOfType<Transform>(true);
        const std::uint64_t first = all.empty() ? 0 : all.front()->gameObject().GetInstanceID();
        for (const Transform* t : all) {
            out.objects.push_back(t->gameObject().name + " #" +
                                  std::to_string(t->gameObject().GetInstanceID() - first));
        }
        for (const ParticleSystem* p : scene.FindObjectsOfType<ParticleSystem>(true))
            out.particleIds.push_back(p->GetInstanceID() - first);
        const Vector3 at = session.dependencyContainer.PlayerController->transform().position();
        out.hero = std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.z);
        const PlayerData& record = *session.playerStorage.ConcretePlayerData;
        out.coins = record.PlayerInventory.GetResourceCount(ResourceType::Coin);
        out.tasksHeld = record.PlayerWorld.PlayerTasksCount();
        if (recorder != nullptr) *recording = recorder->Finish();
    }
    Time::Reset();
    Application::Reset();
    Input::Reset();
    return out;
}

TEST(AutoPlayerReplay, TheReplayHoldsTheSameObjectsUnderTheSameIdsAndEndsTheSame) {
    ReplayFile recording;
    const Ending played = Play(nullptr, &recording);
    ASSERT_FALSE(recording.feeds.empty()) << "the bot fed no input";
    const Ending replayed = Play(&recording, nullptr);

    EXPECT_EQ(played.objects, replayed.objects);
    EXPECT_EQ(played.particleIds, replayed.particleIds);
    ASSERT_FALSE(played.particleIds.empty()) << "no effect was made: the run is too short to show the ids matter";
    EXPECT_EQ(played.hero, replayed.hero);
    EXPECT_EQ(played.coins, replayed.coins);
    EXPECT_EQ(played.tasksHeld, replayed.tasksHeld);
}

}  // namespace
}  // namespace hunt
