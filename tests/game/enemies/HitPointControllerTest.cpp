/*
 * Checks the pool of floating markers through the controller's two static actions: raising one
 * makes the controller take a free marker, fill in its text, colour, icon and scale, and show it
 * until its life ends. The fixture has EnemiesBuilder build the controller in a test scene. Tests
 * raise an action, move time on with Seconds where a marker has to age, and then read the pool
 * list, whose order decides which marker is taken next.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemies/EnemiesBuilder.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

class HitPointControllerTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        controller = &EnemiesBuilder::BuildHitPoints(*scene, nullptr);
    }

    // Counts over the list as it stands at the call, so markers added when the pool grows are
    // included.
    std::size_t Busy() const {
        std::size_t busy = 0;
        for (HitPointObject* marker : controller->hitPointObjects()) busy += marker->IsBusy() ? 1 : 0;
        return busy;
    }

    HitPointController* controller = nullptr;
};

TEST_F(HitPointControllerTest, PoolIsMadeUpFrontInactiveAndFree) {
    ASSERT_EQ(controller->hitPointObjects().size(), 15u);
    for (HitPointObject* marker : controller->hitPointObjects()) {
        EXPECT_FALSE(marker->IsBusy());
        EXPECT_FALSE(marker->gameObject().activeSelf());
        EXPECT_EQ(marker->transform().parent(), &controller->transform());
    }
}

struct CountCase {
    int count;
    const char* shown;
};

class HitPointCountTest : public HitPointControllerTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(HitPointCountTest, CountMarkerShowsAtThePointInColourAndScale) {
    const Vector3 at{3.0f, 2.0f, -1.0f};
    const Color red{1, 0, 0, 1};
    HitPointController::PlayHitPointAction.Raise(at, GetParam().count, red, Sprite{"heart"}, 1.5f);

    // With no marker in use yet, the raise takes the first in the list, so index 0 is the one to
    // inspect.
    HitPointObject& marker = *controller->hitPointObjects()[0];
    EXPECT_TRUE(marker.IsBusy());
    EXPECT_TRUE(marker.gameObject().activeSelf());
    EXPECT_EQ(marker.textMesh->text, GetParam().shown);
    EXPECT_EQ(marker.textMesh->color, red);
    EXPECT_TRUE(marker.iconHit->enabled());
    EXPECT_EQ(marker.iconHit->sprite, Sprite{"heart"});
    EXPECT_LT(glm::length(marker.transform().position() - at), 1e-5f);
    EXPECT_FLOAT_EQ(marker.ContentContainer->localScale.x, 1.5f);
    EXPECT_FLOAT_EQ(marker.ContentContainer->localScale.z, 1.5f);
    EXPECT_EQ(Busy(), 1u);
}

// Values above zero get a plus sign: 5 shows "+5", while -3 keeps its own minus and 0 stays bare.
INSTANTIATE_TEST_SUITE_P(Counts, HitPointCountTest,
                         ::testing::Values(CountCase{0, "0"}, CountCase{5, "+5"}, CountCase{-3, "-3"},
                                           CountCase{1, "+1"}));

TEST_F(HitPointControllerTest, TextWithoutIconHidesTheIconOnly) {
    // The marker taken before carried an icon; the next one must not keep it.
    HitPointController::PlayHitPointAction.Raise(Vector3(0.0f), 1, Color::white(), Sprite{"coin"}, 1.0f);
    // Waiting past the life time frees marker 0, so the next raise takes the same object again and
    // an icon left over would show.
    Seconds(HitPointObject::kLifeTime + 0.1f);
    HitPointController::PlayHitPointStringAction.Raise(Vector3(0, 3, 0), "SELL HEADS", Color{1, 0.2f, 0.2f, 1},
                                                       Sprite{}, 1.0f);
    HitPointObject& marker = *controller->hitPointObjects()[0];
    EXPECT_EQ(marker.textMesh->text, "SELL HEADS");
    EXPECT_TRUE(marker.textMesh->enabled());
    EXPECT_FALSE(marker.iconHit->enabled());
}

TEST_F(HitPointControllerTest, MarkerRisesFadesAndIsFreeAfterItsLife) {
    HitPointController::PlayHitPointAction.Raise(Vector3(0.0f), 7, Color::white(), Sprite{}, 1.0f);
    HitPointObject& marker = *controller->hitPointObjects()[0];

    // 1.2 s is half of the 2.4 s life: the content is part of the way up and the fade has not
    // begun.
    Seconds(1.2f);
    const float halfway = marker.ContentContainer->anchoredPosition.y;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, marker.riseHeight);
    EXPECT_FLOAT_EQ(marker.fadeGroup->alpha, 1.0f);  // fading only near the end

    Seconds(1.0f);  // 2.2 s: still shown, fading
    EXPECT_TRUE(marker.IsBusy());
    EXPECT_TRUE(marker.gameObject().activeSelf());
    EXPECT_LT(marker.fadeGroup->alpha, 1.0f);
    EXPECT_GT(marker.ContentContainer->anchoredPosition.y, halfway);

    Seconds(0.25f);  // past 2.4 s
    EXPECT_FALSE(marker.IsBusy());
    EXPECT_FALSE(marker.gameObject().activeSelf());

    // Taken again, it starts from the bottom, fully visible.
    HitPointController::PlayHitPointAction.Raise(Vector3(0.0f), 2, Color::white(), Sprite{}, 1.0f);
    // Marker 0 is busy again, so the next free one is marker 1. No time passes after the raise, so
    // position and alpha must already be reset by the raise itself.
    EXPECT_EQ(&controller->GetFreeHitPoint(), controller->hitPointObjects()[1]);
    EXPECT_FLOAT_EQ(marker.ContentContainer->anchoredPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(marker.fadeGroup->alpha, 1.0f);
    EXPECT_EQ(marker.textMesh->text, "+2");
}

TEST_F(HitPointControllerTest, SixteenAtOnceGrowThePoolByOneWhichStays) {
    // Counts 0 to 14 use up the 15 markers made up front; with none free, the raise for 15 adds a
    // sixteenth at index 15.
    for (int i = 0; i < 16; ++i) {
        HitPointController::PlayHitPointAction.Raise(Vector3(static_cast<float>(i), 0, 0), i, Color::white(), Sprite{},
                                                     1.0f);
    }
    ASSERT_EQ(controller->hitPointObjects().size(), 16u);
    EXPECT_EQ(Busy(), 16u);
    EXPECT_EQ(controller->hitPointObjects()[15]->textMesh->text, "+15");

    Seconds(HitPointObject::kLifeTime + 0.1f);
    EXPECT_EQ(Busy(), 0u);
    EXPECT_EQ(controller->hitPointObjects().size(), 16u);

    // Free markers are reused in list order; nothing new is made.
    HitPointController::PlayHitPointStringAction.Raise(Vector3(0.0f), "again", Color::white(), Sprite{}, 1.0f);
    EXPECT_TRUE(controller->hitPointObjects()[0]->IsBusy());
    EXPECT_EQ(controller->hitPointObjects().size(), 16u);
}

TEST_F(HitPointControllerTest, MarkerTurnsToTheCamera) {
    GameObject& cameraObject = Make("Camera");
    cameraObject.AddComponent<Camera>();
    cameraObject.transform().SetPosition(Vector3(0, 10, -10));

    // No time passes before the check, so the marker must already face the camera when the raise
    // returns. From the origin the direction is (0, 10, -10) scaled to length one, about (0, 0.71,
    // -0.71).
    HitPointController::PlayHitPointAction.Raise(Vector3(0, 0, 0), 1, Color::white(), Sprite{}, 1.0f);
    const Transform& marker = controller->hitPointObjects()[0]->transform();
    EXPECT_LT(glm::length(marker.forward() - glm::normalize(Vector3(0, 10, -10))), 1e-4f);
}

TEST_F(HitPointControllerTest, DisabledControllerStopsListening) {
    controller->SetEnabled(false);
    HitPointController::PlayHitPointAction.Raise(Vector3(0.0f), 1, Color::white(), Sprite{}, 1.0f);
    EXPECT_EQ(Busy(), 0u);
    // The action is static and shared, so a subscription left behind by a disabled controller
    // would still be listed here.
    EXPECT_FALSE(HitPointController::PlayHitPointAction.HasListeners());
}

}  // namespace
}  // namespace hunt
