/*
 * Runs the real startup scene over an in-memory store and checks what the loading does and when.
 * The fixture listens to the startup channels and logs each raise with its game time and the
 * in-game flag; the tests advance the frame loop, then read that log, the built panels or the
 * store. Listeners must be in place before the scene is built, and they are removed before the
 * scene and session go. A derived fixture fills the store first, to start as a returning player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GameManager.h"
#include "game/frame/PromoPanelController.h"
#include "game/frame/UIController.h"
#include "game/frame/VibrationController.h"
#include "game/fx/SoundManager.h"
#include "game/player/PlayerDataJson.h"
#include "game/player/PlayerStorage.h"
#include "game/scene/GameSession.h"
#include "game/scene/StartupScene.h"
#include "game/ui/GamePanelController.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

// One raise as it was heard: the time and the flag are sampled inside the callback, since both
// have moved on by the time a test looks.
struct Event {
    std::string what;
    float time;
    bool inGame;
};

class StartupSequenceTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        session = std::make_unique<GameSession>(GameSession::DefaultContentDirectory(), store);
        // The callback keeps the bare pointer, so `what` has to outlive the subscription; string
        // literals do.
        auto note = [this](const char* what) {
            return [this, what] { events.push_back({what, Time::time, session->dependencyContainer.InGame}); };
        };
        GameManager::GameStartAction.Subscribe(this, note("GameStart"));
        GameManager::PlayerLoadedAction.Subscribe(this, note("PlayerLoaded"));
        GameManager::PrepareLevelAction.Subscribe(this, note("PrepareLevel"));
        GameManager::LevelStartAction.Subscribe(this, note("LevelStart"));
        // This channel carries the panel, which becomes part of the logged name, as in "Alone
        // Promo".
        UIController::ShowUIPanelAloneAction.Subscribe(this, [this](UIPanelType type) {
            events.push_back({std::string("Alone ") + ToString(type), Time::time, session->dependencyContainer.InGame});
        });
        // Comes after the subscriptions, so that nothing raised from here on is missed.
        built = StartupScene::Build(*scene, *session);
    }
    void TearDown() override {
        // The channels are static and outlive the fixture, while the callbacks capture `this` and
        // read `session`: left subscribed, they would run on a dead object in the next test. The
        // casts give channels of different argument types one list type.
        for (ChannelBase* c : {static_cast<ChannelBase*>(&GameManager::GameStartAction),
                               static_cast<ChannelBase*>(&GameManager::PlayerLoadedAction),
                               static_cast<ChannelBase*>(&GameManager::PrepareLevelAction),
                               static_cast<ChannelBase*>(&GameManager::LevelStartAction),
                               static_cast<ChannelBase*>(&UIController::ShowUIPanelAloneAction)}) {
            c->UnsubscribeAll(this);
        }
        // Users go before what they use: the loop holds a reference to the scene, and the scene
        // was built on the session.
        loop.reset();
        scene.reset();
        session.reset();
        SceneFixture::TearDown();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& e : events) names.push_back(e.what);
        return names;
    }
    // Gives the first raise of that name. A missing one has time -1, so the timing checks fail on
    // it instead of crashing.
    const Event& Find(const std::string& what) const {
        for (const Event& e : events) {
            if (e.what == what) return e;
        }
        // Static because a reference to it is returned.
        static Event none{"missing", -1, false};
        return none;
    }

    // Declared before the session, which is constructed on it, so it is destroyed after it.
    MemoryPrefsStore store;
    std::unique_ptr<GameSession> session;
    StartupScene::Built built;
    std::vector<Event> events;
};

TEST_F(StartupSequenceTest, ChannelsInOrderAndInGameOnlyFromLevelStart) {
    // The game panel is due at about 2.8 s (2 s of bar, 0.3 s wait, 0.5 s fade), so 3.5 s covers
    // the whole sequence.
    Seconds(3.5f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"GameStart", "Alone Promo", "PlayerLoaded", "PrepareLevel",
                                                 "LevelStart", "Alone Game"}));
    for (const Event& e : events) {
        bool expected = e.what == "LevelStart" || e.what == "Alone Game";
        EXPECT_EQ(e.inGame, expected) << e.what;
    }
    ASSERT_NE(session->playerStorage.ConcretePlayerData, nullptr) << "an empty store gives a fresh record";
}

TEST_F(StartupSequenceTest, TimingOfTheLoadingScreen) {
    Seconds(3.5f);
    const float frame = 1.0f / 60.0f;
    // That is 0.133 s give or take 0.025 s.
    EXPECT_NEAR(Find("PlayerLoaded").time, 0.1f + frame * 2, frame * 1.5f)
        << "loaded after 0.1 s, raised a frame later";
    EXPECT_NEAR(Find("LevelStart").time, 2.0f, frame * 3) << "the bar always takes 2 s";
    EXPECT_NEAR(Find("Alone Game").time - Find("LevelStart").time, 0.8f, frame * 3) << "0.3 s wait + 0.5 s fade";
    EXPECT_TRUE(built.gamePanel->IsShown());
    auto* fill = built.promo->loadingFill.get();
    EXPECT_FLOAT_EQ(fill->sizeDelta.x, PromoPanelController::kFillWidth);
    EXPECT_FLOAT_EQ(built.promo->canvasGroupPromo->alpha, 0.0f);
    EXPECT_FALSE(built.promo->panelContainer->activeSelf()) << "hidden once the game panel is shown alone";
}

TEST_F(StartupSequenceTest, TextsStepAndVersionLabelHasNoSpace) {
    Frames(1);
    EXPECT_EQ(built.promo->loadingText->text, "Loading...");
    EXPECT_EQ(built.promo->buildVersionText->text, std::string("ver.") + HUNT_VERSION);
    Seconds(0.1f);
    Frames(2);
    EXPECT_EQ(built.promo->loadingText->text, "Generation world...");
}

TEST_F(StartupSequenceTest, CameraOffWhileLoadingAndJoystickOnlyWithGamePanel) {
    Frames(1);
    Camera* camera = session->dependencyContainer.MainCamera.get();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->enabled());
    Joystick* stick = session->dependencyContainer.CurrencyJoystick.get();
    ASSERT_NE(stick, nullptr) << "the stick registered itself";
    EXPECT_FALSE(stick->gameObject().activeSelf());
    // Now at about 2.1 s: past the level start at 2.0 s, but before the game panel at about 2.8 s,
    // which the next second passes.
    Seconds(2.1f);
    EXPECT_TRUE(camera->enabled());
    Seconds(1.0f);
    EXPECT_TRUE(stick->gameObject().activeSelf());
}

TEST_F(StartupSequenceTest, TeardownSavesTheFreshRecord) {
    Seconds(1.0f);
    int saves = store.saveCount();
    loop.reset();
    scene.reset();
    EXPECT_GT(store.saveCount(), saves) << "GameManager saves when the scene is torn down";
    EXPECT_TRUE(store.HasKey(PlayerStorage::kDefaultSaveKey));
    // Puts a scene and a loop back, so that TearDown finds the fixture as other tests leave it.
    scene = std::make_unique<Scene>();
    loop = std::make_unique<FrameLoop>(*scene);
}

// Progress reaches the store within about a second of real time, a burst of changes in one write,
// and a steady game writes nothing.
TEST_F(StartupSequenceTest, ProgressIsSavedWithinASecondOnceForABurstAndNeverWhileNothingChanges) {
    Seconds(3.5f);  // loaded and playing
    PlayerData& record = *session->playerStorage.ConcretePlayerData;
    // Lets any write still due from startup happen before the baseline count is taken.
    Seconds(2.0f);
    const int steady = store.saveCount();
    Seconds(3.0f);
    EXPECT_EQ(store.saveCount(), steady) << "nothing changed, nothing is written";

    record.PlayerInventory.AddResource(ResourceType::Coin, 5);
    Seconds(0.2f);
    record.PlayerInventory.AddResource(ResourceType::Coin, 7);
    record.PlayerWorld.AddPlayerTask(WorldType::Level_01, InterestType::Cart, MonsterType::Wolf);
    // Waits a full check period from the last change, so at least one check falls after it.
    Seconds(GameManager::kProgressCheckSeconds + 0.1f);
    EXPECT_EQ(store.saveCount(), steady + 1) << "the burst is one write";
    // A second storage on the same store reads what was written, not the live record; 12 coins are
    // the 5 and 7 added.
    PlayerStorage reread(store);
    ASSERT_TRUE(reread.LoadPlayer());
    EXPECT_EQ(reread.ConcretePlayerData->PlayerInventory.GetResourceCount(ResourceType::Coin), 12);
    EXPECT_EQ(reread.ConcretePlayerData->PlayerWorld.PlayerTasks.size(), 1u);
    Seconds(3.0f);
    EXPECT_EQ(store.saveCount(), steady + 1);
}

// A returning player who switched music and vibration off: no listener of PlayerLoadedAction
// (the melody starts there) may see the switches still on.
class StartupWithStoredSettingsTest : public StartupSequenceTest {
protected:
    // The record has to be in the store before the base SetUp builds the session and scene that
    // load it.
    void SetUp() override {
        PlayerData record;
        record.SetMusicStatus(false);
        record.SetVibrationStatus(false);
        store.SetString(PlayerStorage::kDefaultSaveKey, PlayerDataJson::ToText(record));
        store.Save();
        // Subscribed before the scene exists, so this listener is heard first.
        GameManager::PlayerLoadedAction.Subscribe(this, [this] {
            // Copies the switches during the raise; read after the run, they would look right even
            // if applied too late. The base TearDown removes this listener too, as it has the same
            // owner.
            heard = {SoundManager::CanPlayMusic, SoundManager::CanPlaySounds, VibrationController::CanVibration};
        });
        StartupSequenceTest::SetUp();
    }
    void TearDown() override {
        // The switches are static, so the stored "off" would carry over into later tests.
        SoundManager::CanPlayMusic = SoundManager::CanPlaySounds = VibrationController::CanVibration = true;
        StartupSequenceTest::TearDown();
    }
    // Music, sounds, vibration, in that order; stays empty if the channel is never raised, which
    // fails the comparison.
    std::vector<bool> heard;
};

TEST_F(StartupWithStoredSettingsTest, TheStoredSettingsAreAppliedBeforeAnyoneHearsTheRecordLoaded) {
    Seconds(1.0f);
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace hunt
