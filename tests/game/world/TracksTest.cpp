// Tracks from a point of interest to a monster: the path on the mesh, its resampling, revealing
// within the hero's find range, progress reports and the line's found part.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "game/frame/DependencyContainer.h"
#include "game/hero/PlayerController.h"
#include "game/ui/FindProgress.h"
#include "game/world/BarEventZone.h"
#include "game/world/InterestPoint.h"
#include "game/world/InterestPointStorage.h"
#include "game/world/PathPoint.h"
#include "game/world/StepTracesInterestPoint.h"
#include "game/world/TracesStepDetector.h"
#include "game/world/TracksBuilder.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

// Runs a point of interest's tracks from generation to completion on a flat strip, with the line
// from start to target 40 m long. The fixture builds the ground, a hero with a detector and one
// point, and it records what the tracks report through the static FindProgress actions. Raising
// the zone's interaction event starts the generation; after that either moving the hero or calling
// ShowSteps directly reveals points. Tests that need existing tracks call Generate first.
constexpr Vector3 kStart{-20.0f, 0.0f, 0.0f};
constexpr Vector3 kTarget{20.0f, 0.0f, 0.0f};
// The detector finds points within this distance and lets them go only beyond 1 m more, so the
// tests below work with 3 m and 4 m.
constexpr float kRange = 3.0f;

class TracksTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Each report is appended, so tests can check how often and in what order they came as
        // well as the last value.
        FindProgress::ShowProgressAction.Subscribe(this, [this](bool show) { shows.push_back(show); });
        FindProgress::SetProgressFindAction.Subscribe(this, [this](float p, float full) {
            progress.push_back(p);
            fullDistance = full;
        });

        Scene::BuildScope scope(*scene);
        GameObject& ground = Make("Ground");
        NavMeshDescription nav;
        nav.templateName = "TracksTest.Ground";
        nav.grounds.push_back({Vector3(0.0f), Vector2(60.0f, 12.0f)});
        ground.AddComponent<NavSurface>().description = std::move(nav);

        GameObject& heroObject = Make("Hero");
        heroObject.tag = "Player";
        // Far from the tracks, which run along z = 0, so no point is found until a test moves the
        // hero.
        heroObject.transform().SetPosition(Vector3(0.0f, 0.0f, 40.0f));
        heroObject.AddComponent<CharacterMover>();
        // The sense sits on its own untagged child: a big "Player" trigger would wake every zone.
        GameObject& sense = Make("TracesDetector", &heroObject.transform());
        auto& sphere = sense.AddComponent<SphereCollider>();
        sphere.isTrigger = true;
        detector = &sense.AddComponent<TracesStepDetector>();
        detector->sphereTrigger = &sphere;
        detector->SetRange(kRange);
        hero = &heroObject.transform();

        // The registry only needs to hand out the detector: the controller itself never wakes.
        GameObject& registry = Make("Registry");
        registry.SetActive(false);
        auto& controller = registry.AddComponent<PlayerController>();
        controller.StepDetector = detector;
        container.PlayerController = &controller;

        // Comes last because it is handed the container, which must already lead to the detector.
        point = &TracksBuilder::CreateInterestPoint(*scene, InterestType::Chest, kStart, kTarget, container, nullptr);
    }
    // The actions are static and outlive the fixture, and the handlers write to its vectors. Left
    // subscribed, they would be called on a destroyed object by a later test.
    void TearDown() override {
        FindProgress::ShowProgressAction.UnsubscribeAll(this);
        FindProgress::SetProgressFindAction.UnsubscribeAll(this);
        SceneFixture::TearDown();
    }

    StepTracesInterestPoint& Traces() { return *point->StepTraces.get(); }
    LineRenderer& Line() { return *Traces().pathLine.get(); }
    // Starts the tracks by raising the event itself, so the hero need not walk to the zone. The
    // two frames let the scene start up first, and the 0.2 s lets the generation finish. A failed
    // assertion in here leaves only this helper; the calling test still goes on.
    void Generate() {
        Frames(2);
        Traces().eventZone.get()->OnInteractedAction.Raise();
        Seconds(0.2f);
        ASSERT_TRUE(Traces().IsGenerated);
    }
    // The frames give the physics and the detector time to notice the new position before a test
    // checks the result.
    void MoveHero(Vector3 at) {
        hero->SetPosition(at);
        Frames(3);
    }
    int FoundCount() {
        int count = 0;
        for (PathPoint* p : Traces().pathPoints) count += p->Finded ? 1 : 0;
        return count;
    }

    DependencyContainer container;
    // This pointer and the two below refer to objects owned by the scene.
    TracesStepDetector* detector = nullptr;
    Transform* hero = nullptr;
    InterestPoint* point = nullptr;
    std::vector<bool> shows;
    std::vector<float> progress;
    float fullDistance = 0.0f;
};

// Each segment is cut into twice its length in metres, rounded down, and its end is left to the
// next segment. So 10.3 m gives 20 points 0.515 m apart, and the bent path gives 6 + 0 + 4 = 10.
// The final corner is never added, so a single corner yields nothing.
TEST(StepTracesResampling, TwoPointsPerMetreFromEachCornerWithoutTheLast) {
    struct Case {
        std::vector<Vector3> corners;
        std::size_t count;
        float spacing;
    };
    const std::vector<Case> cases = {
        {{{0, 0, 0}, {10.3f, 0, 0}}, 20, 0.515f},
        {{{0, 0, 0}, {3, 0, 0}, {3.4f, 0, 0}, {3.4f, 0, 2}}, 10, 0.5f},  // the 0.4 m segment adds nothing
        {{{1, 0, 1}}, 0, 0.0f},
        {{}, 0, 0.0f},
    };
    StepTraces traces;
    for (const Case& c : cases) {
        const std::vector<Vector3> points = traces.AddMorePoints(c.corners);
        ASSERT_EQ(points.size(), c.count);
        // The empty results have no first or second point to look at.
        if (c.count == 0) continue;
        EXPECT_EQ(points.front(), c.corners.front());
        EXPECT_NEAR(glm::length(points[1] - points[0]), c.spacing, 1e-4f);
    }
    EXPECT_FLOAT_EQ(StepTraces::GetPathDistance({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}}), 7.0f);
    EXPECT_FLOAT_EQ(StepTraces::GetPathDistance({{5, 0, 0}}), 0.0f);
}

TEST_F(TracksTest, GenerationFollowsTheNavPathFromThePointToTheTarget) {
    NavObstacle& obstacle = *point->obstacle.get();
    Frames(2);
    EXPECT_TRUE(obstacle.IsCarving());
    Traces().eventZone.get()->OnInteractedAction.Raise();
    // Checked without running a frame: the zone and the obstacle are switched off during the event
    // itself.
    EXPECT_FALSE(Traces().eventZone.get()->gameObject().activeSelf());
    EXPECT_FALSE(obstacle.isActiveAndEnabled()) << "the path must leave from the point's middle";
    Seconds(0.2f);

    StepTraces& traces = Traces();
    ASSERT_TRUE(traces.IsGenerated);
    // 40 m at two points per metre is about 80; 70 leaves room for a path that starts or ends
    // slightly off.
    ASSERT_GE(traces.allPoints.size(), 70u);
    EXPECT_LT(glm::length(traces.allPoints.front() - kStart), 0.3f);
    // Looser than at the start, because resampling omits the last corner and the final point
    // therefore stops about half a metre before the end.
    EXPECT_LT(glm::length(traces.allPoints.back() - kTarget), 0.8f);
    for (std::size_t i = 1; i < traces.allPoints.size(); ++i) {
        EXPECT_NEAR(glm::length(traces.allPoints[i] - traces.allPoints[i - 1]), 0.5f, 0.05f);
    }
    ASSERT_EQ(traces.pathPoints.size(), traces.allPoints.size());
    EXPECT_EQ(traces.pathPoints[5]->Index, 5);
    EXPECT_EQ(traces.pathPoints[5]->transform().position(), traces.allPoints[5]);
    EXPECT_EQ(Line().positions(), traces.allPoints);
    const float length = StepTraces::GetPathDistance(traces.path);
    // The texture repeats in proportion to the path's length, so the steps keep their size on
    // short and long tracks.
    EXPECT_NEAR(Line().material().mainTextureScale.x, length / traces.stepsScale, 1e-3f);
    // Exactly one report each: the progress display is shown once and starts at zero.
    EXPECT_EQ(shows, std::vector<bool>{true});
    EXPECT_EQ(progress, std::vector<float>{0.0f});
    EXPECT_FLOAT_EQ(fullDistance, length);
    EXPECT_TRUE(obstacle.isActiveAndEnabled()) << "the obstacle returns once the tracks exist";
}

TEST_F(TracksTest, PointsShowOnlyWithinTheFindRangeAndTheLineFollowsTheProgress) {
    Generate();
    StepTraces& traces = Traces();
    int enters = 0;
    int exits = 0;
    detector->OnEnterFindTracersAction.Subscribe(this, [&] { ++enters; });
    detector->OnExitFindTracersAction.Subscribe(this, [&] { ++exits; });
    std::vector<float> updates;
    traces.OnUpdatedStepsAction.Subscribe(this, [&](float p) { updates.push_back(p); });

    // The hero stands at x = -15, so points from about x = -18 to -12 are in range, roughly
    // indices 4 to 16. This is why the last index is expected between 10 and 20 below.
    MoveHero(kStart + Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(enters, 1);
    // Points beyond the range stay hidden.
    for (PathPoint* p : traces.pathPoints) {
        const float away = glm::length(p->transform().position() - hero->position());
        // Points behind the furthest found one count as found at any distance, so only those ahead
        // are checked. Index 20 lies near x = -10, already 5 m from the hero.
        if (away > kRange + 1.0f && p->Index > 20) {
            EXPECT_FALSE(p->Finded) << p->Index;
        }
    }
    // One past the highest found point, so the loop below stops before it.
    const int lastUp = traces.GetLastUpIndex();
    EXPECT_GT(lastUp, 10);
    EXPECT_LT(lastUp, 20);
    for (int i = 1; i < lastUp; ++i) EXPECT_TRUE(traces.pathPoints[static_cast<std::size_t>(i)]->Finded) << i;
    EXPECT_FALSE(traces.pathPoints[0]->Finded) << "the first point is found only by being in range";

    // The found share of the line: if index 16 of 80 positions is the furthest found, this is 17 /
    // 80 = 0.2125. The line is opaque up to there and fully transparent after the fade.
    const float p = static_cast<float>(lastUp) / static_cast<float>(Line().positionCount());
    ASSERT_FALSE(updates.empty());
    EXPECT_FLOAT_EQ(updates.back(), p);
    EXPECT_FLOAT_EQ(progress.back(), p);
    EXPECT_FLOAT_EQ(Line().colorGradient.Evaluate(p - 0.01f).a, 1.0f);
    EXPECT_FLOAT_EQ(Line().colorGradient.Evaluate(p + StepTraces::kFadeLength + 0.01f).a, 0.0f);

    // Leaving the tracks: the detector lets points go only beyond range + 1 m.
    MoveHero(hero->position() + Vector3(0.0f, 0.0f, kRange + 0.5f));
    EXPECT_EQ(exits, 0);
    MoveHero(hero->position() + Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(detector->detectedPoints.empty());
    EXPECT_FALSE(traces.IsCompletedFinding);
    // The handlers hold references to locals of this test, while the detector and the tracks live
    // until TearDown, so they have to be removed before the test returns.
    detector->OnEnterFindTracersAction.UnsubscribeAll(this);
    detector->OnExitFindTracersAction.UnsubscribeAll(this);
    traces.OnUpdatedStepsAction.UnsubscribeAll(this);
}

TEST_F(TracksTest, PointsThatMoveAwayFromAStandingHeroAreLetGo) {
    Generate();
    StepTraces& traces = Traces();
    int exits = 0;
    detector->OnExitFindTracersAction.Subscribe(this, [&] { ++exits; });
    MoveHero(kStart + Vector3(5.0f, 0.0f, 0.0f));
    ASSERT_FALSE(detector->detectedPoints.empty());

    // The hero stays; the tracks (and every point under them) are carried off. The points are
    // static colliders: they are told before they move.
    for (PathPoint* p : traces.pathPoints) p->GetComponent<SphereCollider>()->SetStatic(false);
    // Shifts the tracks 5 m sideways, beyond the 4 m at which points are released, without moving
    // the hero.
    traces.transform().localPosition += Vector3(0.0f, 0.0f, kRange + 2.0f);
    Frames(3);
    EXPECT_TRUE(detector->detectedPoints.empty()) << "a point is measured where it is now, not where it was";
    EXPECT_EQ(exits, 1);
    detector->OnExitFindTracersAction.UnsubscribeAll(this);
}

TEST_F(TracksTest, FindingAPointMarksEveryPointBehindItButTheFirst) {
    Generate();
    StepTraces& traces = Traces();
    // The hero is still far away, so the detector adds nothing and the result comes from this one
    // point.
    traces.ShowSteps({traces.pathPoints[7]});
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(traces.pathPoints[static_cast<std::size_t>(i)]->Finded) << i;
    EXPECT_FALSE(traces.pathPoints[0]->Finded);
    EXPECT_FALSE(traces.pathPoints[8]->Finded);
    EXPECT_EQ(traces.GetLastUpIndex(), 8);
}

TEST_F(TracksTest, ProgressBeyondTheEndThresholdEndsTheFindingOnce) {
    Generate();
    StepTraces& traces = Traces();
    std::vector<float> updates;
    int completed = 0;
    traces.OnUpdatedStepsAction.Subscribe(this, [&](float p) { updates.push_back(p); });
    traces.OnCompletedTracesAction.Subscribe(this, [&] { ++completed; });
    const int count = Line().positionCount();

    // Up to exactly 0.95 the tracks go on.
    const int atEnd = static_cast<int>(0.95f * static_cast<float>(count));
    traces.ShowSteps({traces.pathPoints[static_cast<std::size_t>(atEnd - 1)]});
    EXPECT_LE(static_cast<float>(traces.GetLastUpIndex()) / static_cast<float>(count), 0.95f);
    EXPECT_FALSE(traces.IsCompletedFinding);

    // With 80 positions this is index 77, so the share becomes 78 / 80 = 0.975 and passes the
    // threshold.
    traces.ShowSteps({traces.pathPoints[static_cast<std::size_t>(count - 3)]});
    EXPECT_TRUE(traces.IsCompletedFinding);
    EXPECT_FALSE(traces.IsGenerated);
    EXPECT_EQ(completed, 1);
    // Completion reports full progress instead of the share actually reached.
    EXPECT_FLOAT_EQ(updates.back(), 1.0f);
    EXPECT_EQ(shows.back(), false);
    // Completion also marks the first point and those after the one shown, which ShowSteps by
    // itself leaves unfound.
    EXPECT_EQ(FoundCount(), count);
    // Ended between 0.95 and 0.98 the line keeps moved keys, but they are the full-show ones now.
    for (float t : {0.0f, 0.5f, 0.99f}) EXPECT_FLOAT_EQ(Line().colorGradient.Evaluate(t).a, 1.0f) << t;

    traces.BeginFinding();
    // As long as Generate waits, so a second generation would have had time to finish.
    Seconds(0.2f);
    EXPECT_EQ(shows.back(), false) << "completed tracks ignore a second start";
    EXPECT_FALSE(traces.IsGenerated);
    traces.OnUpdatedStepsAction.UnsubscribeAll(this);
    traces.OnCompletedTracesAction.UnsubscribeAll(this);
}

TEST(InterestPointStorageTest, GivesTheFirstTemplateOfTheType) {
    DependencyContainer container;
    InterestPointStorage storage = TracksBuilder::BuiltInInterestPoints(container, nullptr);
    for (InterestType type : AllInterestTypes) {
        const Template* found = storage.GetInterestPoint(type);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->name(), std::string("InterestPoint_") + ToString(type));
    }
    // The last built-in entry is the one for Bodies. Once it is removed, the lookup returns null
    // and does not fall back to another type.
    storage.interestPoints.pop_back();
    EXPECT_EQ(storage.GetInterestPoint(InterestType::Bodies), nullptr);
}

}  // namespace
}  // namespace hunt
