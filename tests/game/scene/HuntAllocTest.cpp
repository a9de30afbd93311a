// A hunt in a location allocates nothing frame by frame once its tracks are out: the hero walking
// them, the monster noticing him and attacking, blows landing with their shakes, markers and
// health bars, the monster falling and its finishing zone showing and being listened to. The
// counting allocator of the benchmarks replaces the global operator new of this test program.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/hero/HeroStats.h"
#include "game/monsters/EnemyMonster.h"
#include "game/world/BarEventZone.h"
#include "game/world/InterestPoint.h"
#include "game/world/Level.h"
#include "game/world/LocationController.h"
#include "game/world/StepTracesInterestPoint.h"
#include "support/AllocationCounter.h"

#include "tests/game/scene/GameSceneFixture.h"

namespace hunt {
namespace {

class HuntAllocTest : public test::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Seconds(3.0f);  // past the loading screen; Travel waits for the next game panel
        panels.clear();
        panelTimes.clear();
        // The fixture's own record of panels must not be what allocates.
        panels.reserve(256);
        panelTimes.reserve(256);
    }

    /// Runs one frame, counting what it allocates; notes the first few frames that do.
    void CountedFrame(const char* stage) {
        const std::size_t before = bench::AllocationCounter::Count();
        bench::AllocationCounter::Resume();
        Frames(1);
        const std::size_t count = bench::AllocationCounter::Pause() - before;
        ++frames_;
        if (count == 0) return;
        total_ += count;
        if (allocatingFrames_++ < 10) {
            allocating_ +=
                std::string("\n  ") + stage + ", frame " + std::to_string(frames_) + ": " + std::to_string(count);
        }
    }

    /// Steps the hero along `points` at running speed, one counted frame a step.
    void WalkCounted(const std::vector<Vector3>& points, const char* stage) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            Vector3 at = points[i - 1];
            const Vector3 to = points[i];
            while (glm::length(to - at) > 1e-3f) {
                const Vector3 step = to - at;
                const float reach = 5.0f / 60.0f;
                at = glm::length(step) <= reach ? to : at + glm::normalize(step) * reach;
                Hero().transform().SetPosition(at);
                CountedFrame(stage);
            }
        }
    }

    int frames_ = 0;
    int allocatingFrames_ = 0;
    std::size_t total_ = 0;
    std::string allocating_;

    /// Onto the point of interest's zone until its tracks are made; returns the trail from there
    /// to a few metres short of the monster.
    std::vector<Vector3> MakeTheTracks() {
        InterestPoint* point = CurrentLevel()->CurrrencyInterestPoint.get();
        EXPECT_NE(point, nullptr);
        if (point == nullptr) return {};
        Transform* zone = point->transform().Find("Zone");
        EXPECT_NE(zone, nullptr);
        if (zone == nullptr) return {};
        Hero().transform().SetPosition(zone->position());
        Seconds(2.0f);
        const StepTracesInterestPoint& traces = *point->StepTraces;
        EXPECT_TRUE(traces.IsGenerated);
        std::vector<Vector3> trail{zone->position()};
        if (traces.allPoints.size() > 6)
            trail.insert(trail.end(), traces.allPoints.begin(), traces.allPoints.end() - 6);
        return trail;
    }
};

// The cyclops: its attack sends a rock out of its hand into the location and shakes the camera.
// A first hunt in a first copy of the location grows what every hunt shares (routine frames,
// markers, bars); the hunt counted is the next one, in a fresh copy, as bench_location's walk.
TEST_F(HuntAllocTest, FramesOfAHuntAllocateNothingFromTheTracksToTheFinishingZone) {
    TakeTask(MonsterType::Cyclop);
    Travel();
    WalkAlong(MakeTheTracks());
    for (int i = 0; i < 600 && Monster() != nullptr && !Monster()->IsDead(); ++i) Frames(1);
    Level* level = nullptr;
    built.locations->LoadLevel(WorldType::Level_01, level);
    for (int i = 0; i < 600 && !built.locations->IsLocationLoaded; ++i) Frames(1);
    ASSERT_TRUE(built.locations->IsLocationLoaded);
    const std::vector<Vector3> trail = MakeTheTracks();  // the tracks' points and colliders are made
    ASSERT_FALSE(trail.empty());

    // Traces the first allocations of the counted frames when HUNT_BENCH_TRACE_ALLOCS is set.
    bench::AllocationCounter::Begin(true);
    bench::AllocationCounter::Pause();
    WalkCounted(trail, "walking the tracks");
    EnemyMonster* monster = Monster();
    ASSERT_NE(monster, nullptr);
    ASSERT_TRUE(monster->gameObject().activeInHierarchy()) << "the monster shows at the end of its tracks";
    const float until = Time::time + 40.0f;
    while (!monster->IsDead() && Time::time < until) CountedFrame("fighting");
    ASSERT_TRUE(monster->IsDead()) << "standing still near the monster fights it to its knees";
    EXPECT_FALSE(Hero().HeroStats->IsDead);

    // The hero stands in the finishing zone the fall shows; it fills and asks for the swipe.
    BarEventZone* finish = monster->eventZone.get();
    ASSERT_NE(finish, nullptr);
    Hero().transform().SetPosition(finish->transform().position());
    const std::size_t shown = panels.size();
    const auto asked = [&] {
        return std::find(panels.begin() + static_cast<long>(shown), panels.end(), UIPanelType::MiniGame) !=
               panels.end();
    };
    for (int i = 0; i < 300 && !asked(); ++i) CountedFrame("filling the finishing zone");
    ASSERT_TRUE(asked()) << "standing in the zone asks for the swipe";

    EXPECT_GT(frames_, 600) << "the walk and the fight should last a while";
    EXPECT_EQ(total_, 0u)
        << allocatingFrames_ << " of " << frames_ << " frames of the hunt allocated; the first:" << allocating_
        << "\n(HUNT_BENCH_TRACE_ALLOCS=20 on this test prints the stacks)";
}

}  // namespace
}  // namespace hunt
