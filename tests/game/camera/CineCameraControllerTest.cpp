/*
 * Builds a small camera rig and sends it requests, partly through the controller's static channels
 * and partly by direct calls. A switch enables one virtual camera, disables the rest and hands the
 * blend time to the brain, and its callback follows when that time has passed. Shakes write noise
 * gains to the active camera and set them back to zero when they end. Both are timed, so most
 * tests step through simulated seconds and check just before and just after the expected moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/camera/CineCameraController.h"
#include "game/frame/DependencyContainer.h"

#include "tests/support/SceneFixture.h"

namespace hunt {
namespace {

// A rig with Game, Board and Store cameras and no MiniGame camera, as the hub scene has.
class CineRigTest : public test::SceneFixture {
protected:
    // The build scope stays open until the controller's fields are filled. The tests find it
    // registered and on the game camera without running a frame, so it has to wake after these
    // assignments, not when the component is added.
    void SetUp() override {
        SceneFixture::SetUp();
        // Error messages are collected instead of printed, so that a test can count them and
        // compare their text.
        previousSink = Debug::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) errors.emplace_back(message);
        });
        Scene::BuildScope scope(*scene);
        GameObject& cameraObject = Make("Main Camera");
        cameraObject.tag = "MainCamera";
        camera = &cameraObject.AddComponent<Camera>();
        brain = &cameraObject.AddComponent<CameraBrain>();
        game = &MakeVirtual("Game");
        board = &MakeVirtual("Board");
        store = &MakeVirtual("Store");
        board->SetEnabled(false);
        store->SetEnabled(false);

        controller = &Make("Camera Rig").AddComponent<CineCameraController>();
        controller->dependencyContainerSO = &deps;
        controller->cameraSettings = {
            {CameraType::GameCamera, game}, {CameraType::Board, board}, {CameraType::Store, store}};
        // Only two shake types have a setting here. Damaged has gains but no noise profile, and
        // any other type, such as TurrelShoot, stands for a shake with no setting.
        controller->shakeProfile = {{ShakeType::InAim, &aimProfile, 2.0f, 3.0f},
                                    {ShakeType::Damaged, nullptr, 5.0f, 1.5f}};
    }
    // The sink captures this fixture, so it must be replaced before the fixture goes away. Doing
    // it after the base teardown keeps it in place while the scene is taken down.
    void TearDown() override {
        SceneFixture::TearDown();
        Debug::SetSink(previousSink);
    }

    VirtualCamera& MakeVirtual(const std::string& name) { return Make(name).AddComponent<VirtualCamera>(); }

    // Rest means that both gains are exactly zero. The noise shape itself may still hold values
    // from an earlier shake.
    static bool AtRest(const VirtualCamera& cam) {
        return cam.noise.amplitudeGain == 0.0f && cam.noise.frequencyGain == 0.0f;
    }

    DependencyContainer deps;
    NoiseProfile aimProfile{{0.4f, 0.3f, 0.0f}, {1.0f, 1.0f, 0.5f}, 9.0f};
    Debug::Sink previousSink;
    std::vector<std::string> errors;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* game = nullptr;
    VirtualCamera* board = nullptr;
    VirtualCamera* store = nullptr;
    CineCameraController* controller = nullptr;
};

TEST_F(CineRigTest, WakesOnTheGameCameraAndRegistersUntilDestroyed) {
    EXPECT_EQ(deps.CameraController.get(), controller);
    EXPECT_EQ(controller->CurrencyCamera(), camera);
    EXPECT_EQ(controller->CurrencyCameraType(), CameraType::GameCamera);
    EXPECT_EQ(controller->ActiveVirtualCamera(), game);
    EXPECT_TRUE(game->enabled());
    EXPECT_FALSE(board->enabled());
    EXPECT_TRUE(AtRest(*game));
    EXPECT_EQ(controller->defaultNoiseSetting, nullptr);

    // The container's reference is checked after one more frame, by which time the destroyed
    // controller must no longer be reachable through it.
    scene->Destroy(controller->gameObject());
    Frames(1);
    EXPECT_EQ(deps.CameraController.get(), nullptr);
}

TEST_F(CineRigTest, SwitchBlendsAndCallsBackAfterTheBlendTime) {
    Frames(1);
    int calls = 0;
    // The blend time, the current type and the enabled flags all change inside Raise. Only the
    // callback waits.
    CineCameraController::ChangeCameraAction.Raise(CameraType::Board, 0.5f, [&] { ++calls; });
    EXPECT_FLOAT_EQ(brain->defaultBlend.time, 0.5f);
    EXPECT_EQ(controller->CurrencyCameraType(), CameraType::Board);
    EXPECT_TRUE(board->enabled());
    EXPECT_FALSE(game->enabled());
    EXPECT_FALSE(store->enabled());

    // At 0.4 s the 0.5 s blend is still running, although the brain already reports the new camera
    // as active. At 0.6 s it is over, and the further second shows that the callback does not
    // repeat.
    Seconds(0.4f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), board);
    Seconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(brain->IsBlending());
    Seconds(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(CineRigTest, ANewSwitchDropsTheCallbackOfTheOneItInterrupts) {
    int first = 0;
    int second = 0;
    controller->ChangeCamera(CameraType::Store, 0.5f, [&] { ++first; });
    // The second switch arrives halfway through the first. One second later both blend times would
    // have run out, so a count of zero means the first callback was dropped, not just delayed.
    Seconds(0.25f);
    controller->ChangeCamera(CameraType::GameCamera, 0.5f, [&] { ++second; });
    Seconds(1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(CineRigTest, ZeroBlendStillCallsBack) {
    bool called = false;
    // The callback need not run inside the call when the blend time is zero. The test allows two
    // frames for it.
    controller->ChangeCamera(CameraType::Board, 0.0f, [&] { called = true; });
    Frames(2);
    EXPECT_TRUE(called);
}

TEST_F(CineRigTest, MissingCameraTypeIsAnErrorThatAbandonsTheRequest) {
    Transform& node = Make("target").transform();
    // All four requests name MiniGame, the type this rig has no camera for, so each one reaches
    // the failed lookup through a different channel.
    const std::vector<std::pair<const char*, std::function<void()>>> requests = {
        {"change", [] { CineCameraController::ChangeCameraAction.Raise(CameraType::MiniGame, 0.5f, nullptr); }},
        {"target",
         [&] { CineCameraController::ChangeCameraTargetAction.Raise(CameraType::MiniGame, &node, FollowType::All); }},
        {"position",
         [] { CineCameraController::ChangeCameraPositionAction.Raise(CameraType::MiniGame, Vector3{1.0f}); }},
        {"size", [] { CineCameraController::ChangeCameraOrphograhicSizeAction.Raise(CameraType::MiniGame, 3.0f); }},
    };
    for (const auto& [name, request] : requests) {
        SCOPED_TRACE(name);
        // Cleared on each pass, so the count of one below belongs to the current request alone.
        errors.clear();
        bool restOfOperationRan = false;
        // The exception passes out through Raise to the caller, which is why the flag after the
        // request stays false. The error is logged as well as thrown.
        EXPECT_THROW(
            {
                request();
                restOfOperationRan = true;
            },
            CameraNotFoundError);
        EXPECT_FALSE(restOfOperationRan);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], "Camera not find.");
    }
    // The failed switch disabled every camera before looking, and left the type unchanged.
    EXPECT_FALSE(game->enabled());
    EXPECT_FALSE(board->enabled());
    EXPECT_FALSE(store->enabled());
    EXPECT_EQ(controller->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(controller->CurrencyCameraType(), CameraType::GameCamera);
}

TEST_F(CineRigTest, FailedSwitchNeverCallsBack) {
    bool called = false;
    EXPECT_THROW(controller->ChangeCamera(CameraType::MiniGame, 0.1f, [&] { called = true; }), CameraNotFoundError);
    // Well past the 0.1 s blend, so a callback scheduled before the failed lookup would have shown
    // up by now.
    Seconds(0.5f);
    EXPECT_FALSE(called);
}

// The duration counts unscaled time. With a time scale of 0 the shake still holds at 0.9 s and is
// over at 1.1 s, just as it is at normal speed.
TEST_F(CineRigTest, ShakeLastsItsRealTimeDurationAtAnyTimeScale) {
    for (float timeScale : {1.0f, 0.0f, 0.25f}) {
        SCOPED_TRACE(timeScale);
        Time::timeScale = timeScale;
        CineCameraController::PlayShakeAction.Raise(ShakeType::InAim, 1.0f);
        EXPECT_FLOAT_EQ(game->noise.amplitudeGain, 2.0f);
        EXPECT_FLOAT_EQ(game->noise.frequencyGain, 3.0f);
        // The two gains come from the shake setting, while this frequency of 9 comes from the
        // noise profile it points to.
        EXPECT_FLOAT_EQ(game->noise.frequency, 9.0f);
        EXPECT_EQ(controller->ActiveNoiseProfile(), &aimProfile);
        Seconds(0.9f);
        EXPECT_FLOAT_EQ(game->noise.amplitudeGain, 2.0f);
        Seconds(0.2f);
        EXPECT_TRUE(AtRest(*game));
        EXPECT_EQ(controller->ActiveNoiseProfile(), nullptr);
    }
}

TEST_F(CineRigTest, SecondShakeReplacesTheFirstAndRestsWhenItEnds) {
    controller->PlayShake(ShakeType::Damaged, 1.0f);
    Seconds(0.5f);
    // The first shake would end at 1.0 s and the second, started at 0.5 s, ends at 1.5 s. The
    // checks fall at 1.2 s, between the two ends, and at 1.6 s, after both.
    controller->PlayShake(ShakeType::InAim, 1.0f);
    EXPECT_FLOAT_EQ(game->noise.amplitudeGain, 2.0f);
    Seconds(0.7f);  // past the first shake's end: it must not drop the second
    EXPECT_FLOAT_EQ(game->noise.amplitudeGain, 2.0f);
    Seconds(0.4f);
    EXPECT_TRUE(AtRest(*game));
}

TEST_F(CineRigTest, SwitchDuringAShakeLeavesTheNewCameraStill) {
    controller->PlayShake(ShakeType::Damaged, 1.0f);
    // The shake started on the game camera and its time runs out at 1.0 s, after the switch. The
    // wait of 1.2 s passes that point to show that its end leaves the board camera alone.
    controller->ChangeCamera(CameraType::Board, 0.5f, nullptr);
    EXPECT_TRUE(AtRest(*board));
    Seconds(1.2f);
    EXPECT_TRUE(AtRest(*board));
    // Back on the game camera, the switch clears what the interrupted shake left there.
    controller->ChangeCamera(CameraType::GameCamera, 0.0f, nullptr);
    EXPECT_TRUE(AtRest(*game));
}

TEST_F(CineRigTest, ShakeWithoutASettingChangesNothing) {
    controller->PlayShake(ShakeType::Damaged, 1.0f);
    // No setting matches this type, so the call must return before it touches the running shake.
    // The amplitude stays at the 5 that Damaged set.
    controller->PlayShake(ShakeType::TurrelShoot, 1.0f);
    EXPECT_FLOAT_EQ(game->noise.amplitudeGain, 5.0f);
    // The running shake was not cut short, so it still restores the rest state.
    Seconds(1.1f);
    EXPECT_TRUE(AtRest(*game));
}

TEST_F(CineRigTest, TargetModesReachOnlyTheNamedCamera) {
    Transform& hero = Make("hero").transform();
    struct Case {
        FollowType type;
        bool follow;
        bool lookAt;
    };
    for (Case c : {Case{FollowType::All, true, true}, Case{FollowType::Follow, true, false},
                   Case{FollowType::LookAt, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Both links are emptied before each case, because a mode that writes only one of them
        // would otherwise leave the other from the pass before.
        board->follow = nullptr;
        board->lookAt = nullptr;
        CineCameraController::ChangeCameraTargetAction.Raise(CameraType::Board, &hero, c.type);
        EXPECT_EQ(board->follow.get(), c.follow ? &hero : nullptr);
        EXPECT_EQ(board->lookAt.get(), c.lookAt ? &hero : nullptr);
        EXPECT_EQ(game->follow.get(), nullptr);
        EXPECT_EQ(game->lookAt.get(), nullptr);
    }
}

TEST_F(CineRigTest, LensAndPositionReachTheNamedCamera) {
    CineCameraController::ChangeCameraOrphograhicSizeAction.Raise(CameraType::Store, 13.0f);
    CineCameraController::ChangeCameraPositionAction.Raise(CameraType::Board, Vector3{1.0f, 2.0f, 3.0f});
    EXPECT_FLOAT_EQ(store->lens.orthographicSize, 13.0f);
    // The game camera is compared with a default-built lens, which shows that the size went to the
    // store camera alone.
    EXPECT_FLOAT_EQ(game->lens.orthographicSize, LensSettings{}.orthographicSize);
    EXPECT_EQ(board->transform().position(), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(game->transform().position(), Vector3{0.0f});
}

TEST_F(CineRigTest, OffsetTweensTheActiveCameraOverOneSecond) {
    // An offset request names no camera and goes to the active one, so the store camera is made
    // active first, with no blend to wait for.
    controller->ChangeCamera(CameraType::Store, 0.0f, nullptr);
    const Vector3 start = store->followOffset;
    const Vector3 gameStart = game->followOffset;
    const Vector3 goal{0.0f, 20.0f, -5.0f};
    CineCameraController::ChangeCameraOffsetAction.Raise(goal);
    Seconds(0.5f);
    EXPECT_NE(store->followOffset, start);
    EXPECT_NE(store->followOffset, goal);
    // A new offset takes over from wherever the running one got to.
    const Vector3 second{2.0f, 8.0f, -8.0f};
    // The new request gets a full second of its own. It starts at 0.5 s, is still moving 0.7 s
    // later and has arrived after 1.1 s. If it had only the rest of the first tween's time, it
    // would be finished at the first check.
    controller->ChangeCameraOffset(second);
    Seconds(0.7f);
    EXPECT_NE(store->followOffset, second);
    Seconds(0.4f);
    EXPECT_NEAR(store->followOffset.y, second.y, 1e-4f);
    EXPECT_NEAR(store->followOffset.x, second.x, 1e-4f);
    EXPECT_EQ(game->followOffset, gameStart);
}

TEST_F(CineRigTest, DisabledControllerIgnoresItsChannels) {
    controller->SetEnabled(false);
    // Disabling removes the controller from the static channels, so a raised request finds no
    // listener. Enabling it again subscribes it anew, and the same shake then takes effect.
    EXPECT_FALSE(CineCameraController::ChangeCameraAction.HasListeners());
    CineCameraController::PlayShakeAction.Raise(ShakeType::InAim, 1.0f);
    EXPECT_TRUE(AtRest(*game));
    controller->SetEnabled(true);
    CineCameraController::PlayShakeAction.Raise(ShakeType::InAim, 1.0f);
    EXPECT_FALSE(AtRest(*game));
}

}  // namespace
}  // namespace hunt
