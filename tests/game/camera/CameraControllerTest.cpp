/*
 * Puts a camera and its controller on one object and drives the controller through its static
 * action channels, as game code would. The first frame fits the field of view to the screen shape,
 * and later requests move the camera or change its orthographic size over time. A tweened request
 * takes a callback, and the tests check that it fires once the tween has ended.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "game/camera/CameraController.h"

#include "tests/support/SceneFixture.h"

namespace hunt {
namespace {

class PlainCameraTest : public test::SceneFixture {
protected:
    // The pixel size is set before the controller is added and before a frame runs, because the
    // controller reads the screen shape when it starts.
    void Build(int width, int height) {
        Scene::BuildScope scope(*scene);
        GameObject& object = Make("camera");
        camera = &object.AddComponent<Camera>();
        camera->pixelWidth = width;
        camera->pixelHeight = height;
        controller = &object.AddComponent<CameraController>();
    }
    Camera* camera = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(PlainCameraTest, FieldOfViewFollowsTheScreenShape) {
    struct Case {
        int width, height;
        float factor;
    };
    // Both factors are about 0.565 times height over width: 2340 / 1080 = 2.167 gives 1.224, and
    // 1920 / 1080 = 1.778 gives 1.004.
    for (Case c : {Case{1080, 2340, 1.2241f}, Case{1080, 1920, 1.0043f}}) {
        SCOPED_TRACE(c.height);
        Build(c.width, c.height);
        const float before = camera->fieldOfView;
        Frames(1);
        EXPECT_NEAR(camera->fieldOfView / before, c.factor, 1e-3f);
        Frames(1);  // only once, at start
        EXPECT_NEAR(camera->fieldOfView / before, c.factor, 1e-3f);
    }
}

TEST_F(PlainCameraTest, TweenedMoveCallsBackAndANewTargetCompletesIt) {
    Build(540, 960);
    Frames(1);
    int done = 0;
    CameraController::SetTweenCameraPositionAction.Raise(Vector3{4.0f, 5.0f, 6.0f}, Vector3{30.0f, 45.0f, 0.0f},
                                                         [&] { ++done; });
    Seconds(0.5f);
    EXPECT_EQ(done, 0);
    Transform& target = Make("target").transform();
    target.SetPosition(Vector3{-10.0f, 0.0f, 0.0f});
    // The move is still running here. Setting a target finishes it at once: x jumps to 4 and the
    // callback runs inside Raise, before the camera starts towards the target at -10.
    CameraController::SetTargetAction.Raise(&target);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(controller->transform().position().x, 4.0f, 1e-4f);
    Seconds(2.0f);
    EXPECT_NEAR(controller->transform().position().x, -10.0f, 1e-2f);
    EXPECT_EQ(done, 1);
}

TEST_F(PlainCameraTest, OrthographicSizeTweensThenCallsBack) {
    Build(540, 960);
    controller->orthographicSize = 6.0f;
    // Switching the projection mode also copies the controller's own size to the camera, even when
    // the new mode is perspective.
    CameraController::SetOrthographicAction.Raise(false);
    EXPECT_FALSE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.0f);
    bool done = false;
    CameraController::SetOrthographicSizeAction.Raise(12.0f, [&] { done = true; });
    Seconds(0.3f);
    EXPECT_FALSE(done);
    Seconds(0.3f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 12.0f);
}

}  // namespace
}  // namespace hunt
