/*
 * Checks when the player may be asked for a rating, with a clock the tests move by hand. The
 * fixture makes a first start at a fixed time, the tests change the record's rating members, and
 * PlayerStorage weighs the time since the last try against one of two configured delays: the first
 * for no tries so far, the second for one or two.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/store/MemoryPrefsStore.h"
#include "game/frame/GameBaseParameters.h"
#include "game/player/PlayerStorage.h"

#include "PlayerRecordFixture.h"

namespace hunt {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

const Clock::time_point kCreated = Clock::time_point(std::chrono::seconds(1714564800));

class RatePromptTest : public test::PlayerRecordFixture {
protected:
    void SetUp() override {
        test::PlayerRecordFixture::SetUp();
        // Set before loading, since a first start stamps the record with this clock. The lambda
        // reads now at each call, so assigning now moves the time.
        storage.utcNow = [this] { return now; };
        storage.LoadPlayer();  // a first start at kCreated
    }

    PlayerData& record() { return *storage.ConcretePlayerData; }
    bool CanRateAfter(Clock::duration elapsed) {
        now = kCreated + elapsed;
        return storage.PlayerCanRate(parameters.ReRateUsDelta(), parameters.SecondReRateUsDelta());
    }

    Clock::time_point now = kCreated;
    MemoryPrefsStore store;
    // Must stay declared after store, which it is built from.
    PlayerStorage storage{store};
    GameBaseParameters parameters;
};

TEST_F(RatePromptTest, ANewPlayerIsAskedThreeDaysAfterStarting) {
    EXPECT_FALSE(CanRateAfter(0s));
    EXPECT_FALSE(CanRateAfter(72h - 1ms));
    EXPECT_TRUE(CanRateAfter(72h));
    EXPECT_TRUE(CanRateAfter(400h));
}

TEST_F(RatePromptTest, TheSecondAndThirdPromptsWaitOneDay) {
    for (int tries : {1, 2}) {
        record().RateTries = tries;
        EXPECT_FALSE(CanRateAfter(24h - 1ms)) << tries;
        EXPECT_TRUE(CanRateAfter(24h)) << tries;
    }
    // Three tries end the asking, and a negative count matches neither delay.
    record().RateTries = 3;
    EXPECT_FALSE(CanRateAfter(10000h));
    record().RateTries = -1;
    EXPECT_FALSE(CanRateAfter(10000h));
}

TEST_F(RatePromptTest, NeverAskedAfterTheTopRatingOrWhenSwitchedOffOrWithoutATime) {
    record().IsRateUs = true;
    EXPECT_FALSE(CanRateAfter(100h));
    record().IsRateUs = false;
    record().CanTryRAteUs = false;
    EXPECT_FALSE(CanRateAfter(100h));
    record().CanTryRAteUs = true;
    record().DateLastRateTry = JsonDateTime();
    EXPECT_FALSE(CanRateAfter(100h));
}

TEST_F(RatePromptTest, TheDelaysComeFromTheConfiguration) {
    parameters.reRateUsDelta = 60;
    EXPECT_FALSE(CanRateAfter(59s));
    EXPECT_TRUE(CanRateAfter(60s));
    record().RateTries = 1;
    parameters.secondReRateUsDelta = 0;
    EXPECT_TRUE(CanRateAfter(0s));
}

TEST_F(RatePromptTest, AnAnswerRestartsTheWaitAndOnlyFiveStarsCount) {
    now = kCreated + 100h;
    storage.TryRateUS(5);
    EXPECT_TRUE(record().IsRateUs);
    EXPECT_EQ(record().DateLastRateTry, JsonDateTime(now));
    storage.TryRateUS(4);
    EXPECT_FALSE(record().IsRateUs) << "a lower answer takes the top rating back";
    EXPECT_EQ(record().RateTries, 0) << "answers are not counted";
    // The wait restarts from the answer at 100 hours, and with tries still 0 the first delay
    // applies, so asking opens 100 + 72 = 172 hours after the start.
    EXPECT_FALSE(CanRateAfter(100h + 72h - 1s));
    EXPECT_TRUE(CanRateAfter(100h + 72h));
}

TEST_F(RatePromptTest, AWildStoredTimeDoesNotBreakTheTest) {
    // A positive now minus the smallest 64-bit value does not fit in 64 bits, yet it must count as
    // a long wait. The largest value lies ahead of now, so no wait has passed.
    record().DateLastRateTry = JsonDateTime(std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(CanRateAfter(0s));
    record().DateLastRateTry = JsonDateTime(std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(CanRateAfter(0s));
}

}  // namespace
}  // namespace hunt
