// The tracks a finished monster leaves: their points are static colliders, and the body they hang
// under keeps that promise while the hunt goes on past it (the next monster found and finished, new
// tracks made from the next body). Every static collider is checked on every step here.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <limits>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "game/events/UIMiniGameEvents.h"
#include "game/hero/HeroStats.h"
#include "game/tasks/Board.h"
#include "game/world/InterestPoint.h"
#include "game/world/PathPoint.h"
#include "game/world/StepTracesInterestPoint.h"
#include "game/world/StepTracesMonster.h"

#include "tests/game/scene/GameSceneFixture.h"

namespace hunt {
namespace {

class MonsterTracksTest : public test::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        PhysicsWorld* physics = scene->FindSystem<PhysicsWorld>();
        ASSERT_NE(physics, nullptr);
        // A static collider that moves aborts the step that looks at it.
        physics->staticChecksPerStep = std::numeric_limits<int>::max();
        Seconds(3.0f);
        panels.clear();
    }
    /// Walks the trail to a few metres short of its end, where the monster stands.
    void Follow(const Vector3& from, const StepTraces& traces) {
        ASSERT_TRUE(traces.IsGenerated);
        ASSERT_GT(traces.allPoints.size(), 6u);
        std::vector<Vector3> trail{from};
        trail.insert(trail.end(), traces.allPoints.begin(), traces.allPoints.end() - 6);
        WalkAlong(trail);
        ASSERT_NE(Monster(), nullptr);
        ASSERT_TRUE(Monster()->gameObject().activeInHierarchy());
    }
    void FightAndFinish() {
        const float until = Time::time + 40.0f;
        while (!Monster()->IsDead() && Time::time < until) Frames(1);
        ASSERT_TRUE(Monster()->IsDead());
        ASSERT_FALSE(Hero().HeroStats->IsDead);
        ASSERT_TRUE(StandInTheFinishingZone());
        UIMiniGameEvents::SwipedSucceffulyAction.Raise();
        Seconds(3.0f);
    }

    struct Made {
        PathPoint* point;
        Vector3 at;
    };
    std::vector<Made> made;

    void RecordPoints(const StepTraces& traces) {
        ASSERT_FALSE(traces.pathPoints.empty());
        for (PathPoint* point : traces.pathPoints) {
            const auto* trigger = point->GetComponent<SphereCollider>();
            ASSERT_NE(trigger, nullptr);
            ASSERT_TRUE(trigger->isStatic()) << "a body's track points never move";
            EXPECT_TRUE(trigger->isTrigger);
            made.push_back({point, point->transform().position()});
        }
    }
};

TEST_F(MonsterTracksTest, EachBodysTrackPointsStayWhereTheyWereMadeWhileTheHuntGoesOn) {
    TakeTask(MonsterType::Wolf);
    TakeTask(MonsterType::Deer);
    TakeTask(MonsterType::Wolf);
    Travel();
    InterestPoint* start = CurrentLevel()->CurrrencyInterestPoint.get();
    ASSERT_NE(start, nullptr);
    Transform* startZone = start->transform().Find("Zone");
    ASSERT_NE(startZone, nullptr);
    Hero().transform().SetPosition(startZone->position());
    Seconds(2.0f);
    Follow(startZone->position(), *start->StepTraces);

    // Two bodies in turn leave tracks; the hunt walks the first body's and fights at their end.
    for (int body = 0; body < 2; ++body) {
        EnemyMonster* beaten = Monster();
        FightAndFinish();
        StepTracesMonster* tracks = beaten->stepTracesMonster.get();
        ASSERT_NE(tracks, nullptr);
        RecordPoints(*tracks);
        Follow(Hero().transform().position(), *tracks);
        ASSERT_NE(Monster(), beaten);
    }
    Seconds(2.0f);

    for (const Made& m : made) {
        EXPECT_EQ(m.point->transform().position(), m.at) << "point " << m.point->Index << " moved";
    }
}

}  // namespace
}  // namespace hunt
