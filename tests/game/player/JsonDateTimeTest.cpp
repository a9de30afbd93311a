/*
 * Converts system_clock instants to JsonDateTime and back, comparing the raw tick value, the
 * recovered instant and the display text. Ticks are 100 ns long and start at 1601, so Unix time 0
 * sits at 116444736000000000. A raw 0 is set apart and displays as "never".
 */
#include <gtest/gtest.h>

#include <chrono>

#include "game/player/JsonDateTime.h"

namespace hunt {
namespace {

using Clock = std::chrono::system_clock;

TEST(JsonDateTime, CountsHundredNanosecondTicksSince1601) {
    struct Case {
        std::int64_t unixSeconds;
        std::int64_t fileTime;
        const char* display;
    };
    // The -1 case lies before the Unix epoch: its value is 10000000 ticks below that of second 0,
    // and the display has to fall back into 1969.
    for (const Case& c : {Case{0, 116444736000000000, "1970-01-01 00:00:00 UTC"},
                          Case{946684800, 125911584000000000, "2000-01-01 00:00:00 UTC"},
                          Case{-1, 116444735990000000, "1969-12-31 23:59:59 UTC"}}) {
        const Clock::time_point instant{std::chrono::seconds(c.unixSeconds)};
        const JsonDateTime stored = instant;
        EXPECT_EQ(stored.value, c.fileTime) << c.unixSeconds;
        EXPECT_EQ(stored.ToTimePoint(), instant) << c.unixSeconds;
        EXPECT_EQ(stored.ToDisplayString(), c.display);
    }
}

TEST(JsonDateTime, ZeroIsNever) {
    EXPECT_EQ(JsonDateTime().value, 0);
    EXPECT_EQ(JsonDateTime().ToDisplayString(), "never");
    EXPECT_EQ(JsonDateTime(1).ToDisplayString(), "1601-01-01 00:00:00 UTC");
}

TEST(JsonDateTime, KeepsSubSecondTicks) {
    const Clock::time_point instant =
        Clock::time_point(std::chrono::seconds(1714564800)) + std::chrono::microseconds(1234567);
    const JsonDateTime stored = instant;
    // 1234567 microseconds carry one whole second, which leaves 0.234567 s, or 2345670 ticks.
    EXPECT_EQ(stored.value % 10000000, 2345670);
    EXPECT_EQ(stored.ToTimePoint(), instant);
}

TEST(JsonDateTime, ExtremeStoredValuesConvertWithoutOverflow) {
    const JsonDateTime high(std::numeric_limits<std::int64_t>::max());
    // Subtracting the 1601-to-1970 offset from this value in plain 64-bit arithmetic would
    // overflow.
    const JsonDateTime low(std::numeric_limits<std::int64_t>::min());
    EXPECT_GT(high.ToTimePoint(), Clock::time_point(std::chrono::seconds(4000000000LL)));
    EXPECT_LT(low.ToTimePoint(), Clock::time_point(std::chrono::seconds(-4000000000LL)));
    EXPECT_FALSE(high.ToDisplayString().empty());
    EXPECT_FALSE(low.ToDisplayString().empty());
}

}  // namespace
}  // namespace hunt
