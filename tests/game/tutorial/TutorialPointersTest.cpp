// The pointers: the arrow by the hero and the marker over the current step show only in the hub,
// for an open step the player can do now; the line along the ground follows the walkable path.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/nav/NavSurface.h"
#include "engine/render/LineRenderer.h"
#include "game/tutorial/TutorialArrowPath.h"
#include "game/tutorial/TutorialFixture.h"

namespace hunt::test {
namespace {

// One step at (10, 0, 0) that needs 5 coins, with its marker offset 4 m up, so the point to show
// is (10, 4, 0). Its fields are set before the frame and the level start, because that is when the
// controller and the arrow take the step up.
class TutorialPointersTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        site = &Step("Site", 0, Vector3(10.0f, 0.0f, 0.0f));
        site->NeedResources.Set(ResourceType::Coin, 5);
        site->UseAdditionalArrow = true;
        site->AdditionalArrowOffset = Vector3(0.0f, 4.0f, 0.0f);
        Frames(1);
        LevelStart();
    }
    // Replaces the purse instead of adding to it: Hold(5) followed by Hold(4) leaves 4 coins, not
    // 9, and Hold(0) leaves the inventory empty.
    void Hold(int coins) {
        Inventory().inventoryItems.clear();
        if (coins > 0) Inventory().AddResource(ResourceType::Coin, coins);
        // Clearing inventoryItems directly goes round the inventory's own methods, so the step is
        // told by hand. The two frames after it let the pointers act on the news.
        site->InventoryUpdated();
        Frames(2);
    }
    bool BodyShown() const { return tutorialArrow->IsBodyShown(); }

    TutorialTarget* site = nullptr;
};

TEST_F(TutorialPointersTest, ThePointersShowOnlyWhileTheStepCanBeDone) {
    Hold(0);
    EXPECT_FALSE(BodyShown());
    EXPECT_FALSE(marker->IsShown());
    Hold(5);
    EXPECT_TRUE(BodyShown());
    ASSERT_TRUE(marker->IsShown());
    EXPECT_NEAR(Magnitude(marker->transform().position() - Vector3(10.0f, 4.0f, 0.0f)), 0.0f, 1e-4f);
    Hold(4);  // spent a coin
    EXPECT_FALSE(BodyShown()) << "gone at once";
    EXPECT_FALSE(marker->IsShown());
    Hold(5);
    EXPECT_TRUE(BodyShown()) << "and back";

    // The 5 coins are still held, so the step stays open and the change can reach the marker
    // alone.
    site->UseAdditionalArrow = false;
    Frames(1);
    EXPECT_FALSE(marker->IsShown()) << "the step asks for no marker";
    EXPECT_TRUE(BodyShown());
}

TEST_F(TutorialPointersTest, TheArrowRidesWithTheHeroAndTurnsToTheStep) {
    tutorialArrow->offsetPosition = Vector3(0.0f, 0.3f, 1.0f);
    Hold(5);
    // Half a second at 60 frames per second, time for the arrow to catch up with the hero and
    // finish its turn; hence the tolerances below instead of exact equality.
    Frames(30);
    const Vector3 riding = hero->position() + tutorialArrow->offsetPosition;
    EXPECT_LT(Magnitude(tutorialArrow->transform().position() - riding), 0.05f);
    const Vector3 facing = Forward(tutorialArrow->transform().rotation());
    const Vector3 toStep = Normalized(tutorialArrow->targetPosition - tutorialArrow->transform().position());
    // A dot product of two unit vectors above 0.99 means they are within about 8 degrees of each
    // other.
    EXPECT_GT(Dot(facing, toStep), 0.99f);
}

TEST_F(TutorialPointersTest, CloseToTheStepTheBodyHidesButTheArrowKeepsFollowing) {
    Hold(5);
    // The step point is 4 m up: stand right under it, within 2 m of it with the arrow's offset.
    tutorialArrow->offsetPosition = Vector3(0.0f, 2.5f, 0.0f);
    // The arrow will settle at height 2.5 and the step's point is at height 4, so they are 1.5 m
    // apart, inside the 2 m limit. The last check shows that the hidden arrow still moved here.
    hero->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    Frames(30);
    EXPECT_FALSE(BodyShown());
    EXPECT_TRUE(marker->IsShown());
    EXPECT_LT(Magnitude(tutorialArrow->transform().position() - Vector3(10.0f, 2.5f, 0.0f)), 0.05f);
}

TEST_F(TutorialPointersTest, OutsideTheHubThereAreNoPointers) {
    Hold(5);
    // The coins stay, so the world alone takes the pointers away, and one frame is enough for it.
    // The arrow also drops its target.
    player->CurrencyWorld = WorldType::Tutorial;
    Frames(1);
    EXPECT_FALSE(BodyShown());
    EXPECT_FALSE(marker->IsShown());
    EXPECT_EQ(tutorialArrow->targetTransform.get(), nullptr);
}

// The path component stands on an object of its own, apart from the tutorial's arrow. The scene
// has no ground until a test calls Ground(), so the case without a walkable path is the default.
class TutorialArrowPathTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        Scene::BuildScope scope(*scene);
        GameObject& object = Make("Path");
        line = &object.AddComponent<LineRenderer>();
        path = &object.AddComponent<TutorialArrowPath>();
        path->dependencyContainerSO = &container;
        path->pathRenderer = line;
        goal = &Make("Goal").transform();
    }
    void Ground() {
        Scene::BuildScope scope(*scene);
        GameObject& ground = Make("Ground");
        NavMeshDescription nav;
        nav.templateName = "TutorialArrowPathTest.Ground";
        nav.grounds.push_back({Vector3(0.0f), Vector2(40.0f, 40.0f)});
        ground.AddComponent<NavSurface>().description = std::move(nav);
    }

    LineRenderer* line = nullptr;
    TutorialArrowPath* path = nullptr;
    Transform* goal = nullptr;
};

TEST_F(TutorialArrowPathTest, WithNoWalkablePathTheLineHasNoPoints) {
    GameManagerEvents::PrepareLevelAction.Raise();
    goal->SetPosition(Vector3(8.0f, 0.0f, 0.0f));
    path->SetTargetTransform(goal);
    // Longer than the 1.1 s in which the next test already has its path, so an empty result here
    // is not just a path that is still to come.
    Seconds(1.5f);
    EXPECT_TRUE(path->resultPath().empty());
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_FLOAT_EQ(path->GetLineDistance(), 0.0f);
}

TEST_F(TutorialArrowPathTest, ANewPathJumpsInAndAMovedOneGlides) {
    Ground();
    GameManagerEvents::PrepareLevelAction.Raise();
    goal->SetPosition(Vector3(8.0f, 0.0f, 0.0f));
    path->SetTargetTransform(goal);
    Seconds(1.1f);
    ASSERT_EQ(path->resultPath().size(), 2u) << "open ground: straight from the hero to the goal";
    const Vector3 first = path->resultPath()[1];
    EXPECT_LT(Magnitude(first - Vector3(8.0f, path->height, 0.0f)), 0.05f) << "a new point count jumps to the path";
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_NEAR(path->GetLineDistance(), 8.0f, 0.1f);
    // The texture is anchored at the far end: scale and offset cancel there.
    EXPECT_NEAR(line->textureScale.x, path->GetLineDistance() * path->lineRendererOffset, 1e-3f);
    EXPECT_FLOAT_EQ(line->textureOffset.x, -line->textureScale.x);

    goal->SetPosition(Vector3(8.0f, 0.0f, 8.0f));
    // Waits for the path to notice the moved goal and stops on the first frame its end point
    // moves, so that the step measured below is one frame's glide. The limit of 120 frames keeps a
    // path that never moves from hanging the test; the step is then about 0 and the check fails.
    int frames = 0;
    while (Magnitude(path->resultPath()[1] - first) < 1e-4f && frames++ < 120) Frames(1);
    const Vector3 second(8.0f, first.y, 8.0f);
    const float step = Magnitude(path->resultPath()[1] - first);
    // One frame at speed 5: a twelfth of the way.
    EXPECT_NEAR(step, 8.0f * 5.0f / 60.0f, 0.1f) << "the same point count glides";
    // At a twelfth of the remaining way per frame, 90 frames leave 8 * (11/12)^90, about 3 mm,
    // well inside the tolerance.
    Seconds(1.5f);
    EXPECT_LT(Magnitude(path->resultPath()[1] - second), 0.1f);
}

}  // namespace
}  // namespace hunt::test
