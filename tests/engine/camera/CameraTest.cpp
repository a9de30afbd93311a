/*
 * Checks how cameras map between world and screen, which camera counts as the main one, and how
 * noise moves a shot. The screen maths assumes a view of 540 by 960 pixels with y growing upwards,
 * and the z of a screen point carries the distance ahead of the camera. World points are sent to
 * the screen and back, and the same pixels are recomputed through the OpenGL matrices, so the
 * separate paths have to agree. The noise is tested alone, without a scene, and then through a
 * virtual camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Rotation.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

class CameraTest : public test::SceneFixture {
protected:
    // The game's view: orthographic, 50 degrees down, turned 45 degrees around the vertical axis,
    // looking at the origin from 30 m away.
    Camera& GameCamera(float size = 8.0f) {
        auto& cam = Make("Main Camera").AddComponent<Camera>();
        cam.orthographic = true;
        cam.orthographicSize = size;
        const Quaternion rotation = Euler(50.0f, 45.0f, 0.0f);
        // Stepping back 30 m against the view direction puts the origin in the middle of the
        // screen at a depth of 30.
        cam.transform().SetPositionAndRotation(-Forward(rotation) * 30.0f, rotation);
        return cam;
    }
};

TEST_F(CameraTest, GameViewPutsTheGroundDiamondOnScreenTheRightWayUp) {
    Camera& cam = GameCamera();
    const Vector3 centre = cam.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 270.0f, 0.01f);
    EXPECT_NEAR(centre.y, 480.0f, 0.01f);
    EXPECT_NEAR(centre.z, 30.0f, 1e-3f);

    // With the view turned 45 degrees, +X runs to the upper right and +Z to the upper left, each
    // at the same height: the ground square shows as a diamond.
    const Vector3 east = cam.WorldToScreenPoint({1, 0, 0});
    const Vector3 north = cam.WorldToScreenPoint({0, 0, 1});
    EXPECT_GT(east.x, centre.x);
    EXPECT_GT(east.y, centre.y);
    EXPECT_LT(north.x, centre.x);
    EXPECT_GT(north.y, centre.y);
    EXPECT_NEAR(east.y, north.y, 1e-3f);
    // Equal heights and equal distances to either side of the centre together confirm the 45
    // degree turn.
    EXPECT_NEAR(east.x - centre.x, centre.x - north.x, 1e-3f);
    // Up in the world is up on screen (no mirror, no flip).
    EXPECT_GT(cam.WorldToScreenPoint({0, 1, 0}).y, centre.y);
    // Orthographic size is half the view height: a point that far along the camera's up sits on
    // the top edge.
    const Vector3 top = cam.WorldToScreenPoint(Up(cam.transform().rotation()) * 8.0f);
    // Eight units are half the view height, or 480 pixels, so the point lands at 480 + 480 = 960.
    EXPECT_NEAR(top.y, 960.0f, 0.01f);
}

TEST_F(CameraTest, ScreenPointsRoundTripAndRaysHitTheGroundWhereThePointIs) {
    Camera& orthoCam = GameCamera();
    // Depth changes where a point lands on screen only in a perspective view, so both projections
    // go through the same checks.
    auto& perspective = Make("perspective").AddComponent<Camera>();
    perspective.orthographic = false;
    perspective.fieldOfView = 40.0f;
    perspective.transform().SetPositionAndRotation({2, 12, -9}, Euler(55.0f, 10.0f, 0.0f));

    for (Camera* cam : {&orthoCam, &perspective}) {
        for (const Vector3 world : {Vector3(0, 0, 0), Vector3(3, 0, -2), Vector3(-4, 0, 5), Vector3(1, 2, 1)}) {
            const Vector3 screen = cam->WorldToScreenPoint(world);
            const Vector3 back = cam->ScreenToWorldPoint(screen);
            EXPECT_LT(Distance(back, world), 1e-3f) << "orthographic " << cam->orthographic;
            // A ray through a raised point such as (1, 2, 1) meets the ground somewhere else, so
            // only points at height zero can be compared with the ground hit.
            if (world.y != 0.0f) continue;
            const Ray ray = cam->ScreenPointToRay({screen.x, screen.y});
            const float d = ray.DistanceToHeight(0.0f);
            // The hit must lie in front of the ray's origin; the assertion stops the test before a
            // useless distance reaches GetPoint.
            ASSERT_GT(d, 0.0f);
            EXPECT_LT(Distance(ray.GetPoint(d), world), 1e-3f) << "orthographic " << cam->orthographic;
        }
    }
}

TEST_F(CameraTest, OpenGlMatricesAgreeWithTheGameScreenMaths) {
    Camera& orthoCam = GameCamera();
    auto& perspective = Make("perspective").AddComponent<Camera>();
    perspective.orthographic = false;
    perspective.transform().SetPositionAndRotation({0, 5, -10}, Euler(20.0f, -30.0f, 0.0f));
    for (Camera* cam : {&orthoCam, &perspective}) {
        const Matrix4x4 clip = cam->viewProjectionMatrix();
        // Starts below -1, the smallest depth inside the OpenGL clip volume, so the first
        // comparison can pass.
        float lastDepth = -2.0f;
        for (float ahead : {2.0f, 5.0f, 20.0f}) {
            // The same pixel at three distances: each world point must project back to (100, 700)
            // while its depth grows.
            const Vector3 world = cam->ScreenToWorldPoint({100.0f, 700.0f, ahead});
            const Vector4 c = clip * Vector4(world, 1.0f);
            const Vector3 ndc = Vector3(c) / c.w;
            // Normalised coordinates run from -1 to 1, so they are halved and shifted to 0 to 1
            // before scaling to pixels. Pixel x = 100 corresponds to about -0.63.
            EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 540.0f, 100.0f, 0.05f);
            EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 960.0f, 700.0f, 0.05f);
            EXPECT_GT(ndc.z, lastDepth) << "farther points must get larger depth for GL_LESS";
            EXPECT_LT(ndc.z, 1.0f);
            lastDepth = ndc.z;
        }
    }
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndForgetsDisabledOnes) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto& first = Make("first").AddComponent<Camera>();
    // An untagged camera serves as the main one as long as no tagged camera is active.
    EXPECT_EQ(Camera::main(), &first);
    GameObject& tagged = Make("main");
    tagged.tag = "MainCamera";
    auto& mainCam = tagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &mainCam);
    // Switching off the object and, further down, disabling only the component must both take a
    // camera out of the running.
    tagged.SetActive(false);
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}

TEST(CameraNoiseTest, ShakeIsSmoothBoundedAndStillAtZeroGain) {
    CameraNoise noise;
    noise.amplitudeGain = 0.0f;
    noise.Advance(1.0f);
    // Time has advanced, so the exact zero comes from the gain and not from the starting point of
    // the signal.
    EXPECT_EQ(noise.PositionOffset(), Vector3(0.0f));

    noise.amplitudeGain = 2.0f;
    // Read after the gain is raised, so the change of gain itself isn't measured as a step.
    Vector3 previous = noise.PositionOffset();
    float largestStep = 0.0f;
    float largest = 0.0f;
    float smallest = 0.0f;
    // Small steps: a continuous signal moves a little per step, a discontinuity would not shrink.
    for (int i = 0; i < 6000; ++i) {
        // 6000 steps of 1/600 s cover ten seconds of shake.
        noise.Advance(1.0f / 600.0f);
        const Vector3 p = noise.PositionOffset();
        largestStep = std::max(largestStep, Distance(p, previous));
        largest = std::max(largest, p.x);
        smallest = std::min(smallest, p.x);
        previous = p;
        // The limit is the amplitude times the gain of 2, with room for the signal to exceed its
        // nominal range by up to 30 percent.
        EXPECT_LE(std::abs(p.x), noise.positionAmplitude.x * 2.0f * 1.3f);
        EXPECT_LE(std::abs(noise.RotationOffset().z), noise.rotationAmplitude.z * 2.0f * 1.3f);
    }
    EXPECT_GT(largest - smallest, noise.positionAmplitude.x) << "the shake actually moves";
    EXPECT_LT(largestStep, 0.03f) << "no jumps between frames";

    // The copy is at the same point in time, so the seed alone accounts for the different offset.
    CameraNoise other = noise;
    other.seed = 99;
    EXPECT_NE(other.PositionOffset(), noise.PositionOffset());
}

TEST_F(CameraTest, NoiseShakesTheShotButNotTheVirtualCameraTransform) {
    auto& vcam = Make("vcam").AddComponent<VirtualCamera>();
    vcam.transform().SetPosition({1, 2, 3});
    vcam.noise.amplitudeGain = 1.0f;
    vcam.UpdateCameraState(0.37f);
    // The shake goes into the computed state only. If it were written to the transform, each
    // update would start from an already shaken position and the camera could drift.
    EXPECT_EQ(vcam.transform().position(), Vector3(1, 2, 3));
    EXPECT_GT(Distance(vcam.State().position, Vector3(1, 2, 3)), 1e-4f);
}

}  // namespace
}  // namespace hunt
