#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputScript.h"
#include "game/hero/PlayerController.h"
#include "game/scene/GameSession.h"
#include "game/scene/StartupScene.h"

#include "tests/game/scene/GameSceneFixture.h"

namespace hunt {
namespace {

// The whole game scene, driven the way a player would: wait out the loading screen, then steer.
class HeroInHubTest : public test::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        script = std::make_unique<InputScript>(*loop);
        Seconds(3.0f);  // the game panel (and the stick) is up about 2.8 s after start
    }
    void TearDown() override {
        script.reset();
        GameSceneFixture::TearDown();
    }
    Vector3 HeroPosition() const { return built.hero->transform().position(); }

    std::unique_ptr<InputScript> script;
};

TEST_F(HeroInHubTest, AScriptedDragWalksTheHeroAndLiftingStopsHim) {
    Vector3 start = HeroPosition();
    EXPECT_NEAR(start.x, built.heroSpawnPoint->position().x, 0.05f);
    // Press in the lower screen and drag up: "up" on the screen is away from the camera.
    script->Drag({270, 250}, {270, 400}, 10, false);
    script->Frames(60);
    Vector3 moved = HeroPosition();
    Vector3 away = Camera::main()->transform().forward();
    away.y = 0;
    Vector3 step = moved - start;
    step.y = 0;
    ASSERT_GT(glm::length(step), 2.0f) << "a second of steering walks a few metres";
    EXPECT_GT(glm::dot(glm::normalize(step), glm::normalize(away)), 0.9f) << "the hero walks where the stick points";
    script->Release();
    script->Frames(30);
    Vector3 rest = HeroPosition();
    script->Frames(30);
    EXPECT_LT(glm::length(HeroPosition() - rest), 0.01f) << "lifting the finger stops the hero";
}

TEST_F(HeroInHubTest, KeysSteerTooAndHousesStopTheHero) {
    // Hold "up" for long enough to cross the whole village: a house or fence must stop him.
    script->HoldKey(Key::W);
    script->Frames(60 * 8);
    script->ReleaseKey(Key::W);
    Vector3 end = HeroPosition();
    EXPECT_LT(std::abs(end.x), 16.0f);
    EXPECT_LT(std::abs(end.z), 16.0f) << "the fence keeps the hero in the village";
    EXPECT_NEAR(end.y, 0.0f, 1e-3f) << "the hero stands on the ground, not sunk into it";
}

TEST_F(HeroInHubTest, TheGameCameraFollowsTheHero) {
    script->HoldKey(Key::D);
    script->Frames(90);
    script->ReleaseKey(Key::D);
    script->Frames(90);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    Vector3 screen = camera->WorldToScreenPoint(HeroPosition());
    EXPECT_NEAR(screen.x / camera->pixelWidth, 0.5f, 0.15f);
    EXPECT_NEAR(screen.y / camera->pixelHeight, 0.5f, 0.2f);
}

// The camera moves after the hero in every frame, whatever was created first: the gap between
// them is the same standing and walking, to the millimetre.
TEST_F(HeroInHubTest, TheCameraKeepsTheSameGapToTheHeroWhileHeWalks) {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    script->Frames(60);  // the camera's blend to the game view is over
    const Vector3 standing = camera->transform().position() - HeroPosition();
    script->HoldKey(Key::D);
    script->Frames(20);  // up to walking speed
    for (int frame = 0; frame < 30; ++frame) {
        const Vector3 before = HeroPosition();
        script->Frames(1);
        ASSERT_GT(glm::length(HeroPosition() - before), 0.01f) << "the hero walks in frame " << frame;
        const Vector3 gap = camera->transform().position() - HeroPosition();
        EXPECT_LT(glm::length(gap - standing), 1e-3f) << "frame " << frame;
    }
    script->ReleaseKey(Key::D);
}

}  // namespace
}  // namespace hunt
