/*
 * Runs particle systems through emitting, pausing, stopping, resting and restarting, and checks
 * their counts, clocks and stop reports. Most tests take a one-shot system from Burst, change a
 * few settings, then step the scene's frames and compare with what rate, duration and lifetime add
 * up to. Playing, emitting and having live particles are separate states, and many checks turn on
 * the moments when they differ. Tests that subscribe to the stop event unsubscribe before they
 * return.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "support/AllocationCounter.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

class ParticleSystemTest : public test::SceneFixture {
protected:
    // Makes a new object with a one-shot system on each call: 5 particles at once, then 20 a
    // second for 1 s, each living 0.5 s. The last one is therefore gone about 1.5 s after Play,
    // which the waits in the tests rely on.
    ParticleSystem& Burst(bool playOnAwake = false) {
        auto& ps = Make("fx").AddComponent<ParticleSystem>();
        ps.playOnAwake = playOnAwake;
        ps.loop = false;
        ps.duration = 1.0f;
        ps.startLifetime = 0.5f;
        ps.rateOverTime = 20.0f;
        ps.bursts = {{0.0f, 5}};
        return ps;
    }
};

TEST_F(ParticleSystemTest, OneShotPlaysItsDurationThenUntilTheLastParticleDies) {
    auto& ps = Burst();
    int stops = 0;
    // The callback holds a reference to a local counter, so it must be unsubscribed before the
    // test body ends.
    ps.stopped.Subscribe(this, [&] { ++stops; });
    EXPECT_FALSE(ps.isPlaying());
    ps.Play();
    Frames(1);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_TRUE(ps.isEmitting());
    EXPECT_EQ(ps.particleCount(), 5) << "the burst at 0 fires on the first step, before any rate particle is due";
    Seconds(0.9f);
    EXPECT_TRUE(ps.isPlaying());
    Seconds(0.2f);  // duration over, particles from the last half second still alive
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_GT(ps.particleCount(), 0);
    // This brings the total to about 1.7 s, past the 1.5 s at which the last particle dies.
    Seconds(0.6f);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isStopped());
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_EQ(stops, 1);
    ps.stopped.UnsubscribeAll(this);
}

TEST_F(ParticleSystemTest, EmissionRateAndCap) {
    auto& ps = Burst();
    ps.bursts.clear();
    ps.startLifetime = 10.0f;
    ps.Play();
    Seconds(0.5f);
    // 20 a second for half a second makes 10, give or take one for where the frames fall. The long
    // lifetime keeps any from dying during the count.
    EXPECT_NEAR(ps.particleCount(), 10, 1);
    // Lowered while playing: without the cap the next half second would bring the count to about
    // 20.
    ps.maxParticles = 12;
    Seconds(0.5f);
    EXPECT_EQ(ps.particleCount(), 12);
}

TEST_F(ParticleSystemTest, LoopingKeepsPlayingAndRefiresBursts) {
    auto& ps = Burst();
    ps.loop = true;
    ps.rateOverTime = 0.0f;
    ps.startLifetime = 0.2f;
    ps.Play();
    Seconds(3.5f);
    EXPECT_TRUE(ps.isPlaying());
    // The clock wraps with each cycle, so 3.5 s into cycles of 1 s it reads 0.5.
    EXPECT_NEAR(ps.time(), 0.5f, 0.02f);
    // Now at 4.1 s, just after the cycle that begins at 4.0. Particles live 0.2 s here, so earlier
    // bursts are gone and exactly one burst of 5 is left.
    Seconds(0.6f);  // the burst of the fifth cycle
    EXPECT_EQ(ps.particleCount(), 5);
}

TEST_F(ParticleSystemTest, StopEndsPlayingAtOnceButParticlesLiveOn) {
    auto& ps = Burst();
    ps.loop = true;
    ps.Play();
    Seconds(0.3f);
    const int alive = ps.particleCount();
    ASSERT_GT(alive, 0);
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isStopped()) << "particles still fly";
    EXPECT_EQ(ps.particleCount(), alive);
    // Longer than the 0.5 s lifetime, so even a particle born just before Stop has died.
    Seconds(0.6f);
    EXPECT_TRUE(ps.isStopped());

    ps.Play();
    Seconds(0.2f);
    ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleSystemTest, StopActionsFinishFireAndForgetEffects) {
    auto& destroyed = Burst();
    destroyed.stopAction = ParticleStopAction::Destroy;
    // The Ref reads as null once the object is destroyed, so it can still be asked afterwards when
    // the plain reference cannot be used.
    Ref<GameObject> destroyedObject(destroyed.gameObject());
    auto& disabled = Burst();
    disabled.stopAction = ParticleStopAction::Disable;
    destroyed.Play();
    disabled.Play();
    Seconds(2.0f);
    EXPECT_EQ(destroyedObject.get(), nullptr);
    EXPECT_FALSE(disabled.gameObject().activeSelf());
}

TEST_F(ParticleSystemTest, PlayOnAwakeChildrenAndGravity) {
    auto& parent = Burst(true);
    auto& child = Make("child", &parent.transform()).AddComponent<ParticleSystem>();
    child.playOnAwake = false;
    child.loop = false;
    EXPECT_FALSE(parent.isPlaying()) << "set up first: playOnAwake waits for the first step";
    Frames(1);
    EXPECT_TRUE(parent.isPlaying()) << "playOnAwake starts it when it wakes";
    EXPECT_FALSE(child.isPlaying());
    parent.Stop();
    parent.Play();
    EXPECT_TRUE(child.isPlaying()) << "Play reaches child systems";
    parent.Clear();

    // Empties the system and ends its emission, so that the one particle emitted below is the only
    // one to measure.
    parent.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    parent.gravityModifier = 1.0f;
    // With no starting speed, gravity alone moves the particle.
    parent.startSpeed = 0.0f;
    parent.startLifetime = 5.0f;
    parent.Emit(1);
    Seconds(1.0f);
    ASSERT_EQ(parent.particleCount(), 1);
    // Half of 9.81 * 1 * 1 is 4.905 down. Moving in steps overshoots slightly, by about 0.1 for
    // steps of 0.02 s, which the tolerance takes in.
    EXPECT_NEAR(parent.WorldPosition(parent.particles()[0]).y, -0.5f * 9.81f, 0.2f) << "falls like a stone";
}

TEST_F(ParticleSystemTest, SameSeedSameSparks) {
    auto run = [&] {
        scene = std::make_unique<Scene>();
        loop = std::make_unique<FrameLoop>(*scene);
        auto& ps = Burst();
        ps.Play();
        Seconds(0.3f);
        // Returned by value, because the next run replaces the scene that holds this system.
        return ps.particles().back().velocity;
    };
    const Vector3 first = run();
    EXPECT_GT(glm::length(first), 0.1f);
    EXPECT_NE(run(), first) << "a second system is a different object, so it scatters differently";
}

// Without gravity the pull is not turned into local axes every step; the speeds and positions
// must still come out bit for bit as turning it would make them, the -0 upward speeds included
// (a circle shape with a negative speed gives them, and adding a turned +0 makes them +0).
TEST_F(ParticleSystemTest, NoGravityMovesParticlesAsTheTurnedPullWould) {
    GameObject& holder = Make("holder");
    GameObject& object = Make("fx", &holder.transform());
    // A turn under which the world's zero pull comes out as +0 upwards in local axes.
    bool found = false;
    // The turned component is a sum of signed zeros, which is -0 only if every term is -0. Its
    // sign thus depends on the turn, so turns are tried in 5 degree steps until one gives +0.
    for (float degrees = 5.0f; degrees < 360.0f && !found; degrees += 5.0f) {
        holder.transform().localRotation = glm::angleAxis(glm::radians(degrees), glm::normalize(Vector3(1, 2, 3)));
        found = !std::signbit(object.transform().InverseTransformDirection(Vector3(0.0f, -0.0f, 0.0f)).y);
    }
    ASSERT_TRUE(found) << "some turn must give the pull a +0 upwards";
    auto& ps = object.AddComponent<ParticleSystem>();
    ps.playOnAwake = false;
    ps.gravityModifier = 0.0f;
    ps.drag = 0.5f;
    ps.shape = ParticleShape::Circle;
    ps.startSpeed = ParticleRange(-2.0f, 2.0f);
    ps.startLifetime = 100.0f;
    // Emitted without Play, so Simulate adds no particles of its own. With a lifetime of 100 s
    // none die either, and the two lists keep matching by index.
    ps.Emit(12);
    const Vector3 pull = object.transform().InverseTransformDirection(Vector3(0.0f, -9.81f * 0.0f, 0.0f));
    std::vector<Particle> expected = ps.particles();
    // -0 compares equal to 0, so signbit is needed to find one. Without such a particle the test
    // would miss the case it is for.
    ASSERT_TRUE(std::any_of(expected.begin(), expected.end(), [](const Particle& p) {
        return p.velocity.y == 0.0f && std::signbit(p.velocity.y);
    })) << "some particle should start with a -0 upward speed";
    for (int step = 0; step < 3; ++step) {
        const float seconds = 0.02f;
        // With a drag of 0.5 and a step of 0.02 s, 0.99 of the speed is kept.
        const float keep = std::max(0.0f, 1.0f - ps.drag * seconds);
        for (Particle& p : expected) {
            // Pull first, then drag, then moving by the new velocity: the order must match the
            // system's own, as another order could round differently and the comparison is exact.
            // The pull matters even at zero, since -0 plus +0 is +0.
            p.velocity = (p.velocity + pull * seconds) * keep;
            p.position += p.velocity * seconds;
        }
        ps.Simulate(seconds);
        ASSERT_EQ(ps.particles().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Particle& got = ps.particles()[i];
            // Compared as bytes because == would take -0 and +0 for the same.
            EXPECT_EQ(std::memcmp(&got.velocity, &expected[i].velocity, sizeof(Vector3)), 0)
                << "step " << step << ", particle " << i;
            EXPECT_EQ(std::memcmp(&got.position, &expected[i].position, sizeof(Vector3)), 0)
                << "step " << step << ", particle " << i;
        }
    }
}

TEST_F(ParticleSystemTest, PausedParticlesHoldStillUntilPlayedOn) {
    auto& ps = Burst();
    ps.loop = true;
    ps.startLifetime = 10.0f;
    ps.Play();
    Seconds(0.3f);
    ps.Pause();
    // A copy, so it keeps the state at the pause while the system is stepped on.
    const std::vector<Particle> held = ps.particles();
    const float time = ps.time();
    Seconds(1.0f);
    EXPECT_TRUE(ps.isPaused());
    ASSERT_EQ(ps.particles().size(), held.size());
    EXPECT_EQ(std::memcmp(ps.particles().data(), held.data(), held.size() * sizeof(Particle)), 0)
        << "nothing ages or moves while paused";
    EXPECT_EQ(ps.time(), time);
    ps.Play();
    Frames(1);
    EXPECT_TRUE(ps.isEmitting()) << "played on from where it was paused";
    EXPECT_GT(ps.time(), time);
    // The 10 s lifetime means the first particle is still the same one, so its age can be compared
    // with the held copy.
    EXPECT_GT(ps.particles()[0].age, held[0].age);
}

TEST_F(ParticleSystemTest, StoppedEmptySystemWakesOnPlay) {
    auto& ps = Burst();
    int stops = 0;
    ps.stopped.Subscribe(this, [&] { ++stops; });
    ps.Play();
    Seconds(2.0f);
    ASSERT_TRUE(ps.isStopped());
    Seconds(1.0f);
    // Resting for another second must not report the same stop twice.
    EXPECT_EQ(stops, 1) << "a system that has stopped stays quiet";
    ps.Play();
    Frames(1);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 5) << "the burst fires again";
    Seconds(2.0f);
    EXPECT_EQ(stops, 2);
    ps.stopped.UnsubscribeAll(this);
}

// A system with nothing to do leaves the scene's update pass; every way of giving it work again
// must bring it back, or its particles would hang in the air and it would never report stopping.
TEST_F(ParticleSystemTest, ARestingSystemComesBackForEveryWayOfGivingItWork) {
    // One way of giving a resting system work, with what is expected a frame later and how many
    // stops it has reported once everything has died.
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> act;
        bool playing;
        int stops;  // a system that has played reports its stop; one only emitted into does not
    };
    const Case cases[] = {
        {"Play", [](ParticleSystem& ps) { ps.Play(); }, true, 1},
        {"Emit", [](ParticleSystem& ps) { ps.Emit(3); }, false, 0},
        {"Stop while paused",
         [this](ParticleSystem& ps) {
             ps.Play();
             Seconds(0.2f);
             ps.Pause();
             Frames(3);  // paused: resting with its particles
             ps.Stop();
         },
         false, 1},
        {"switched on again, playing on awake",
         [](ParticleSystem& ps) {
             // Switching the object off and on is what makes playOnAwake apply again, since this
             // system woke with it turned off.
             ps.playOnAwake = true;
             ps.gameObject().SetActive(false);
             ps.gameObject().SetActive(true);
         },
         true, 1},
    };
    for (const Case& c : cases) {
        auto& ps = Burst();
        int stops = 0;
        ps.stopped.Subscribe(this, [&] { ++stops; });
        Frames(3);  // stopped and empty: resting
        c.act(ps);
        Frames(1);
        EXPECT_EQ(ps.isPlaying(), c.playing) << c.name;
        // Checked a single frame after the act, so the system must already be back in the update
        // pass and holding particles.
        EXPECT_GT(ps.particleCount(), 0) << c.name;
        // Longer than the 1.5 s a full run takes, so a system that was updated again has emptied
        // by now.
        Seconds(2.0f);
        EXPECT_TRUE(ps.isStopped()) << c.name << ": its particles must age and die";
        EXPECT_EQ(stops, c.stops) << c.name;
        ps.stopped.UnsubscribeAll(this);
    }
}

// Once a system has spawned, it holds room for its whole cap: streaming, bursting up to the cap
// and being cleared and played again allocate nothing more.
TEST_F(ParticleSystemTest, SpawningAllocatesNothingOnceASystemHasSpawned) {
    auto& stream = Burst();
    stream.loop = true;
    stream.maxParticles = 40;
    stream.startLifetime = 0.8f;
    auto& burst = Burst();
    burst.loop = true;
    burst.rateOverTime = 0.0f;
    burst.maxParticles = 64;
    burst.bursts = {{0.0f, 2}, {0.5f, 60}};
    // The first spawn is what takes the room, so each system spawns once before counting begins.
    // Clear then removes the particle but keeps the room.
    stream.Emit(1);
    burst.Emit(1);
    stream.Clear();
    burst.Clear();
    stream.Play();
    burst.Play();
    Frames(1);  // the scene starts its components

    bench::AllocationCounter::Begin();
    Seconds(2.0f);
    // Asks for more than fits, so the system fills to its cap of 64 and drops the rest.
    burst.Emit(100);
    // Kept in a local and checked after the counter is paused, so that the test's own checks stay
    // out of the count.
    const int atCap = burst.particleCount();
    stream.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    stream.Play();
    Seconds(1.0f);
    const std::size_t count = bench::AllocationCounter::Pause();
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(atCap, 64);
    // At 20 a second and 0.8 s of life about 16 are alive at a time, so more than 10 shows the
    // stream really ran again after being cleared.
    EXPECT_GT(stream.particleCount(), 10);
}

}  // namespace
}  // namespace hunt
