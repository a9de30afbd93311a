/*
 * Checks SoundManager from the outside: tests raise its static actions, let scene time pass and
 * look at the pooled audio sources. A source is busy from the request until a periodic check finds
 * that its clip has ended or its condition has failed, or until a stop action frees it. Two static
 * switches gate music and sounds, by sound type. The fixture supplies silent clips of known
 * length, so the timings in the tests follow from the clip length and the check times.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/fx/SoundManager.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

// The buffer is zero-filled; its length alone gives the duration, 0.3 s making 0.3 x kSampleRate
// samples.
std::shared_ptr<AudioClip> SilentClip(const char* name, float seconds) {
    return std::make_shared<AudioClip>(name,
                                       std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::kSampleRate)));
}

class SoundManagerTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The switches are static and outlive a test, so they are set here and again in TearDown.
        SoundManager::CanPlayMusic = SoundManager::CanPlaySounds = true;
        storage.someSounds = {
            {SoundType::ButtonClick, 0.5f, {SilentClip("click", 0.3f)}},
            {SoundType::MainMelody, 0.3f, {SilentClip("melody_a", 1.0f), SilentClip("melody_b", 1.0f)}},
            {SoundType::PickOre, 0.6f, {SilentClip("ore", 0.3f)}},
            {SoundType::PickRock, 0.6f, {}},  // a record without clips
        };
        manager = &Make("SoundManager").AddComponent<SoundManager>();
        manager->soundStorageSO = &storage;
    }
    void TearDown() override {
        SceneFixture::TearDown();
        SoundManager::CanPlayMusic = SoundManager::CanPlaySounds = true;
    }

    // The pooled sources busy with `type`.
    std::vector<AudioSourceObject*> Playing(SoundType type) const {
        std::vector<AudioSourceObject*> found;
        for (const auto& source : manager->audioSourceObjects()) {
            if (source->IsBusy() && source->SourceSoundType() == type) found.push_back(source.get());
        }
        return found;
    }
    static void PlayMelodyWhile(std::function<bool()> condition) {
        SoundManager::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, std::move(condition));
    }

    SoundsStorage storage;
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, OneShotHoldsItsSourceUntilTheFirstCheckAfterTheClipEnds) {
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    ASSERT_EQ(Playing(SoundType::ButtonClick).size(), 1u);
    // Kept by reference because Playing stops listing a source once it is freed and its type goes
    // back to None.
    AudioSourceObject& source = *Playing(SoundType::ButtonClick)[0];
    EXPECT_TRUE(source.audioSource().isPlaying());
    EXPECT_FALSE(source.audioSource().loop);
    EXPECT_FLOAT_EQ(source.audioSource().volume, 0.5f);

    Seconds(0.4f);  // the 0.3 s clip is over, but the next check is at 0.5 s
    EXPECT_FALSE(source.audioSource().isPlaying());
    EXPECT_TRUE(source.IsBusy());
    // At 0.6 s the 0.5 s check has run, so the source is free.
    Seconds(0.2f);
    EXPECT_FALSE(source.IsBusy());
    EXPECT_EQ(source.SourceSoundType(), SoundType::None);
}

TEST_F(SoundManagerTest, MissingRecordOrClipsPlaysNothingAndKeepsTheSourceFree) {
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::PickRock);  // no clips
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::AxeWood);   // no record
    for (const auto& source : manager->audioSourceObjects()) EXPECT_FALSE(source->IsBusy());
}

TEST_F(SoundManagerTest, MelodyLoopsOnOneSourceAndASecondRequestDoesNotDoubleIt) {
    PlayMelodyWhile([] { return true; });
    Seconds(2.5f);  // past the end of the 1 s clip
    PlayMelodyWhile([] { return true; });
    const auto playing = Playing(SoundType::MainMelody);
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_TRUE(playing[0]->audioSource().loop);
    EXPECT_TRUE(playing[0]->audioSource().isPlaying());
}

TEST_F(SoundManagerTest, ContinuousSoundStopsAtTheNextCheckOnceItsConditionFails) {
    // The manager keeps calling the lambda, which holds a reference to this local, so the variable
    // must live as long as the loop runs.
    bool wanted = true;
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::PickOre, [&wanted] { return wanted; });
    Seconds(1.0f);
    ASSERT_EQ(Playing(SoundType::PickOre).size(), 1u);
    AudioSourceObject& source = *Playing(SoundType::PickOre)[0];
    wanted = false;
    // The loop looks at its condition at intervals, not every frame; 0.27 s is long enough for the
    // next look to come round.
    Seconds(0.27f);
    EXPECT_FALSE(source.IsBusy());
    EXPECT_FALSE(source.audioSource().isPlaying());
    EXPECT_FALSE(source.audioSource().loop);
}

TEST_F(SoundManagerTest, MusicSwitchStopsTheMelodyAndOnlyANewRequestStartsItAgain) {
    PlayMelodyWhile([] { return true; });
    Frames(2);
    // Off and on again between two checks: the melody never notices.
    SoundManager::CanPlayMusic = false;
    Frames(1);
    SoundManager::CanPlayMusic = true;
    // Long enough for further checks, which see the switch on and leave the melody alone.
    Seconds(0.6f);
    ASSERT_EQ(Playing(SoundType::MainMelody).size(), 1u);

    // This time the switch stays off across a check, so the loop ends for good; turning it back on
    // restarts nothing.
    SoundManager::CanPlayMusic = false;
    Seconds(0.27f);
    EXPECT_TRUE(Playing(SoundType::MainMelody).empty());
    SoundManager::CanPlayMusic = true;
    Seconds(0.6f);
    EXPECT_TRUE(Playing(SoundType::MainMelody).empty());
    PlayMelodyWhile([] { return true; });
    EXPECT_EQ(Playing(SoundType::MainMelody).size(), 1u);
}

// One row of the switch table: the two switch settings, the request to raise, and whether a source
// should then be busy with the type.
struct SwitchCase {
    const char* name;
    bool music;
    bool sounds;
    SoundType type;
    bool continuous;
    bool plays;
};

// SoundManagerTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class SoundManagerSwitchTest : public SoundManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SoundManagerSwitchTest, EachSwitchGatesOnlyItsOwnKind) {
    const SwitchCase& c = GetParam();
    SoundManager::CanPlayMusic = c.music;
    SoundManager::CanPlaySounds = c.sounds;
    if (c.continuous) {
        SoundManager::PlaySomeSoundContinuous.Raise(c.type, [] { return true; });
    } else {
        SoundManager::PlaySomeSoundOnce.Raise(c.type);
    }
    EXPECT_EQ(Playing(c.type).size(), c.plays ? 1u : 0u);
}

// The sound type decides which switch applies, not the channel: a looped PickOre falls under the
// sounds switch, and a melody played once under the music switch.
INSTANTIATE_TEST_SUITE_P(
    Switches, SoundManagerSwitchTest,
    ::testing::Values(SwitchCase{"SoundsOffSilencesClick", true, false, SoundType::ButtonClick, false, false},
                      SwitchCase{"SoundsOffKeepsMelody", true, false, SoundType::MainMelody, true, true},
                      SwitchCase{"MusicOffSilencesMelodyOnce", false, true, SoundType::MainMelody, false, false},
                      SwitchCase{"MusicOffSilencesMelodyLoop", false, true, SoundType::MainMelody, true, false},
                      SwitchCase{"MusicOffKeepsClick", false, true, SoundType::ButtonClick, false, true},
                      SwitchCase{"SoundsOffSilencesLoopedSound", true, false, SoundType::PickOre, true, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SoundManagerTest, PoolGrowsByOneOnlyWhenEverySourceIsBusy) {
    ASSERT_EQ(manager->audioSourceObjects().size(), 10u);
    // All ten are raised with no time in between, so none is freed and the pool is fully busy when
    // the eleventh comes.
    for (int i = 0; i < 10; ++i) SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    EXPECT_EQ(manager->audioSourceObjects().size(), 10u);
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    EXPECT_EQ(manager->audioSourceObjects().size(), 11u);
    EXPECT_EQ(Playing(SoundType::ButtonClick).size(), 11u);

    Seconds(0.6f);  // all free again: reused, not added
    for (int i = 0; i < 11; ++i) SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    EXPECT_EQ(manager->audioSourceObjects().size(), 11u);
}

TEST_F(SoundManagerTest, StopChannelsPickTheirSources) {
    PlayMelodyWhile([] { return true; });
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::PickOre);

    SoundManager::StopAllSoundWithoutMelodyNow.Raise();
    EXPECT_TRUE(Playing(SoundType::ButtonClick).empty());
    EXPECT_TRUE(Playing(SoundType::PickOre).empty());
    EXPECT_EQ(Playing(SoundType::MainMelody).size(), 1u);

    SoundManager::PlaySomeSoundOnce.Raise(SoundType::PickOre);
    SoundManager::StopSomeSoundNow.Raise(SoundType::MainMelody);
    EXPECT_TRUE(Playing(SoundType::MainMelody).empty());
    EXPECT_EQ(Playing(SoundType::PickOre).size(), 1u);

    SoundManager::StopAllSoundNow.Raise();
    for (const auto& source : manager->audioSourceObjects()) EXPECT_FALSE(source->IsBusy());
}

TEST_F(SoundManagerTest, StoppedMelodyLoopDoesNotCutTheSoundThatReusedItsSource) {
    PlayMelodyWhile([] { return true; });
    AudioSourceObject* melodySource = Playing(SoundType::MainMelody).at(0);
    // Stopping frees the source at once, but the melody's own loop is still waiting for its next
    // check.
    SoundManager::StopSomeSoundNow.Raise(SoundType::MainMelody);
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::PickOre, [] { return true; });
    // The test proves something only if the same source was reused, hence the ASSERT.
    ASSERT_EQ(Playing(SoundType::PickOre).at(0), melodySource);
    SoundManager::CanPlayMusic = false;  // the old melody loop ends at its next check
    // The late check of the old loop must notice that the source now plays another sound. Freeing
    // it blindly would cut off PickOre, which the music switch does not affect.
    Seconds(0.6f);
    EXPECT_EQ(Playing(SoundType::PickOre).size(), 1u);
}

TEST_F(SoundManagerTest, ProblemsAreLoggedAndNothingPlays) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    const auto previous = Debug::SetSink(
        [&lines](LogLevel level, std::string_view text) { lines.emplace_back(level, std::string(text)); });
    manager->soundStorageSO = nullptr;
    SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
    PlayMelodyWhile([] { return true; });
    // The sink refers to the local lines, so the previous one is put back before the ASSERT below
    // can leave the test early.
    Debug::SetSink(previous);

    ASSERT_EQ(lines.size(), 2u);
    for (const auto& [level, text] : lines) {
        EXPECT_EQ(level, LogLevel::Info);
        EXPECT_EQ(text, "Problem with SoundManager - no SoundsStorage given to the SoundManager");
    }
    for (const auto& source : manager->audioSourceObjects()) EXPECT_FALSE(source->IsBusy());
}

TEST_F(SoundManagerTest, DestroyedManagerEndsItsLoopsAndStopsListening) {
    PlayMelodyWhile([] { return true; });
    scene->Destroy(manager->gameObject());
    Frames(1);
    // A listener left behind would call into a destroyed manager on the next request.
    EXPECT_FALSE(SoundManager::PlaySomeSoundOnce.HasListeners());
    Seconds(0.6f);  // the loop's pending check must not touch freed objects
}

}  // namespace
}  // namespace hunt
