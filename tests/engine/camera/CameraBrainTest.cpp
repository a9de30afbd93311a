/*
 * Builds a scene with one real camera and its brain, then checks which virtual camera is shown and
 * how the picture moves between shots. Tests add virtual cameras around a shared target, advance
 * frames or seconds, and read the result from the real camera's transform and orthographic size.
 * The blend tests first run one frame with a single virtual camera, so there is a live shot to
 * blend from when a higher priority one appears. Arrivals are collected through the brain's
 * blendFinished event, and a cut counts as an arrival too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Rotation.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

class CameraBrainTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameObject& cameraObject = Make("Main Camera");
        camera = &cameraObject.AddComponent<Camera>();
        brain = &cameraObject.AddComponent<CameraBrain>();
        // With a blend of one second, the times in the tests read directly as fractions of a
        // blend: 0.5 s is halfway.
        brain->defaultBlend = {CameraBlendStyle::EaseInOut, 1.0f};
        target = &Make("target").transform();
        brain->blendFinished.Subscribe(this, [this](VirtualCamera* cam) { finished.push_back(cam); });
    }
    void TearDown() override {
        // The brain is dereferenced here, so the handler is removed before the base tear-down,
        // after which the pointer can't be relied on.
        brain->blendFinished.UnsubscribeAll(this);
        SceneFixture::TearDown();
    }

    // All cameras made here follow and look at the same target, so they differ only in priority,
    // offset and lens size. While the target stands at the origin, the expected camera position is
    // simply the offset.
    VirtualCamera& AddVirtual(const std::string& name, int priority, Vector3 offset, float lensSize) {
        auto& cam = Make(name).AddComponent<VirtualCamera>();
        cam.priority = priority;
        cam.follow = target;
        cam.lookAt = target;
        cam.followOffset = offset;
        cam.lens.orthographicSize = lensSize;
        return cam;
    }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    Transform* target = nullptr;
    // Cameras in order of arrival. The pointers are only compared or counted, and a test that
    // isn't interested in the opening cut has to clear the list first.
    std::vector<VirtualCamera*> finished;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// With no earlier shot to blend from, the first camera is cut to in a single frame despite the one
// second default blend.
TEST_F(CameraBrainTest, FirstCameraIsCutToAndFollowsItsTarget) {
    auto& hub = AddVirtual("hub", 10, {0, 10, -10}, 8.0f);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &hub);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(hub.IsLive());
    EXPECT_EQ(finished, std::vector<VirtualCamera*>{&hub}) << "a cut has arrived at once";
    ExpectNear(camera->transform().position(), {0, 10, -10});
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8.0f);

    target->SetPosition({3, 0, 4});
    Frames(1);
    // The target at (3, 0, 4) plus the offset (0, 10, -10) gives (3, 10, -6). The view direction
    // is the offset reversed, wherever the target stands.
    ExpectNear(camera->transform().position(), {3, 10, -6});
    ExpectNear(Forward(camera->transform().rotation()), Normalized(Vector3(0, -10, 10)));
}

// Walks its object one metre along x in every LateUpdate, as the hero does.
struct LateWalker : Component {
    void LateUpdate() override { transform().SetPosition(transform().position() + Vector3(1, 0, 0)); }
    const char* TypeName() const override { return "LateWalker"; }
};

TEST_F(CameraBrainTest, ShowsThisFramesPositionOfATargetMovedInLateUpdateAfterIt) {
    // The walker is created after the camera, so its LateUpdate runs after the brain's would.
    target->gameObject().AddComponent<LateWalker>();
    AddVirtual("hub", 10, {0, 10, -10}, 8.0f);
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        // Comparing against the target's position after the frame exposes a stale read: a camera
        // placed before the walker's step would trail by one metre in x, far beyond the tolerance.
        ExpectNear(camera->transform().position() - target->position(), {0, 10, -10});
    }
}

TEST_F(CameraBrainTest, BlendLandsOnTheNewCameraAfterTheBlendTime) {
    AddVirtual("hub", 10, {0, 10, -10}, 8.0f);
    Frames(1);
    // Drops the entry left by the cut to the hub, so that only the blend's own arrival is counted
    // below.
    finished.clear();
    auto& location = AddVirtual("location", 20, {10, 10, 0}, 13.0f);
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> activations;
    // Subscribed after the cut, so the single activation expected later is the switch from hub to
    // location. The event passes the incoming camera first and the outgoing one second.
    brain->cameraActivated.Subscribe(this,
                                     [&](VirtualCamera* in, VirtualCamera* out) { activations.emplace_back(in, out); });

    Seconds(0.5f);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), &location) << "the incoming camera is live during the blend";
    EXPECT_NEAR(brain->BlendProgress(), 0.5f, 0.02f);
    // Ease in-out is symmetric: halfway in time is halfway in value.
    EXPECT_NEAR(camera->orthographicSize, 10.5f, 0.15f);
    // Halfway from (0, 10, -10) to (10, 10, 0) is (5, 10, -5). The tolerance is loose because the
    // middle of the curve is its fastest part and time advances in whole frames.
    ExpectNear(camera->transform().position(), {5, 10, -5}, 0.2f);
    EXPECT_TRUE(finished.empty());

    Seconds(0.5f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 13.0f);
    ExpectNear(camera->transform().position(), {10, 10, 0});
    ExpectNear(Forward(camera->transform().rotation()), Normalized(Vector3(-10, -10, 0)));
    EXPECT_EQ(finished, std::vector<VirtualCamera*>{&location});
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_EQ(activations[0].first, &location);
    EXPECT_EQ(activations[0].second->name(), "hub");
    // The handler holds a reference to the local vector, so it must go before the vector does;
    // TearDown only clears blendFinished.
    brain->cameraActivated.UnsubscribeAll(this);
}

TEST_F(CameraBrainTest, EaseInOutStartsAndEndsSlowly) {
    AddVirtual("a", 10, {0, 10, -10}, 8.0f);
    Frames(1);
    // Only the lens size differs, from 8 to 18, so the recorded sizes trace the blend curve
    // itself.
    AddVirtual("b", 20, {0, 10, -10}, 18.0f);
    std::vector<float> sizes;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        sizes.push_back(camera->orthographicSize);
    }
    // Compares the change per frame at the start, middle and end. A linear blend would give equal
    // steps and fail the factor of five below.
    const float firstStep = sizes[1] - sizes[0];
    const float middleStep = sizes[30] - sizes[29];
    const float lastStep = sizes[59] - sizes[58];
    EXPECT_GT(middleStep, firstStep * 5);
    EXPECT_GT(middleStep, lastStep * 5);
    for (std::size_t i = 1; i < sizes.size(); ++i) EXPECT_GE(sizes[i], sizes[i - 1]) << "no overshoot at " << i;
}

TEST_F(CameraBrainTest, LiveCameraFollowsPriorityThenActivationOrder) {
    auto& low = AddVirtual("low", 5, {0, 10, -10}, 8.0f);
    auto& high = AddVirtual("high", 20, {0, 10, -10}, 8.0f);
    auto& peer = AddVirtual("peer", 20, {0, 10, -10}, 8.0f);
    // Without a blend time every switch is a cut, so one frame is enough to settle each step.
    brain->defaultBlend.time = 0.0f;

    struct Step {
        std::string what;
        std::function<void()> act;
        VirtualCamera* expected;
    };
    // The steps are cumulative and their order matters: each starts from the state the one before
    // left behind. For example, low can only win by being raised to 30 because high is still
    // enabled at 20.
    const std::vector<Step> steps = {
        {"equal priority: the last enabled wins", [] {}, &peer},
        {"Prioritize brings a peer forward", [&] { high.Prioritize(); }, &high},
        {"re-enabling counts as activating",
         [&] {
             peer.SetEnabled(false);
             peer.SetEnabled(true);
         },
         &peer},
        {"disabling the live one falls back", [&] { peer.gameObject().SetActive(false); }, &high},
        {"a low priority camera activated last still loses", [&] { low.Prioritize(); }, &high},
        {"raising priority wins", [&] { low.priority = 30; }, &low},
        {"all off: the brain has no live camera",
         [&] {
             low.SetEnabled(false);
             high.SetEnabled(false);
         },
         nullptr},
    };
    for (const auto& step : steps) {
        step.act();
        Frames(1);
        EXPECT_EQ(brain->ActiveVirtualCamera(), step.expected) << step.what;
    }
    // Both cameras were live at some point in the sequence, and their flags must drop even though
    // no successor took over.
    EXPECT_FALSE(low.IsLive());
    EXPECT_FALSE(high.IsLive());
}

TEST_F(CameraBrainTest, SwitchDuringBlendContinuesFromThePictureOnScreen) {
    AddVirtual("a", 10, {0, 10, -10}, 8.0f);
    Frames(1);
    auto& b = AddVirtual("b", 20, {10, 10, 0}, 8.0f);
    Seconds(0.5f);
    const Vector3 midway = camera->transform().position();
    auto& c = AddVirtual("c", 30, {-10, 10, 0}, 8.0f);
    Frames(1);
    // Midway is near (5, 10, -5), about 7 m from both a and b, so a new blend that started from
    // either camera's own position would break this limit at once.
    EXPECT_LT(Distance(camera->transform().position(), midway), 0.1f) << "no jump when the blend is interrupted";
    EXPECT_TRUE(brain->IsBlending());
    Seconds(1.0f);
    ExpectNear(camera->transform().position(), {-10, 10, 0});
    // The two arrivals are the opening cut to a and the landing on c.
    EXPECT_EQ(finished.size(), 2u) << "the interrupted blend to b never finished";
    EXPECT_EQ(finished.back(), &c);
    EXPECT_FALSE(b.IsLive());
}

TEST_F(CameraBrainTest, OutgoingCameraDestroyedMidBlendStillLands) {
    auto& a = AddVirtual("a", 10, {0, 10, -10}, 8.0f);
    Frames(1);
    AddVirtual("b", 20, {10, 10, 0}, 13.0f);
    Seconds(0.3f);
    // The blend has 0.7 s left here, so its remainder must work without the camera it came from.
    // The 0.8 s that follow carry it past the end.
    scene->Destroy(a.gameObject());
    Seconds(0.8f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 13.0f);
}

TEST_F(CameraBrainTest, ScaledTimeStopsTheBlendUnlessTimeScaleIsIgnored) {
    AddVirtual("a", 10, {0, 10, -10}, 8.0f);
    Frames(1);
    AddVirtual("b", 20, {0, 10, -10}, 13.0f);
    Time::timeScale = 0.0f;
    // Twice the blend time passes, yet the size stays at exactly 8: the switch to b has begun but
    // its progress hasn't moved.
    Seconds(2.0f);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8.0f);
    // Changed in the middle of the stalled blend, which then runs to its end in one second
    // although the time scale is still zero.
    brain->ignoreTimeScale = true;
    Seconds(1.0f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 13.0f);
}

TEST_F(CameraBrainTest, FollowDampingLagsThenCatchesUp) {
    auto& cam = AddVirtual("a", 10, {0, 10, -10}, 8.0f);
    cam.followDamping = {0.5f, 0.5f, 0.5f};
    // Settles the camera at x = 0, so moving the target opens a gap of exactly 10 m.
    Frames(1);
    target->SetPosition({10, 0, 0});
    Frames(1);
    const float x = camera->transform().position().x;
    EXPECT_GT(x, 0.0f);
    // One frame must close some of the gap, but less than half of it.
    EXPECT_LT(x, 5.0f);
    Seconds(0.5f);
    // One percent of the 10 m gap is 0.1 m, which the tolerance of 0.15 covers.
    EXPECT_NEAR(camera->transform().position().x, 10.0f, 0.15f) << "99% of the gap closes in the damping time";
    target->SetPosition({-50, 0, 0});
    // Skips the damping for the next update: the jump to -50 shows in full after one frame instead
    // of lagging as the move above did.
    cam.SnapToTarget();
    Frames(1);
    EXPECT_FLOAT_EQ(camera->transform().position().x, -50.0f);
}

}  // namespace
}  // namespace hunt
