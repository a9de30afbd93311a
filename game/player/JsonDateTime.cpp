#include "game/player/JsonDateTime.h"

#include <cstdio>
#include <ctime>
#include <limits>

namespace hunt {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

// Saturating add: stored values come from outside, and a wild one must not overflow.
std::int64_t AddSaturated(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return out;
}

}  // namespace

JsonDateTime::JsonDateTime(TimePoint instant)
    : value(AddSaturated(std::chrono::duration_cast<Ticks>(instant.time_since_epoch()).count(), kUnixEpochTicks)) {}

JsonDateTime::operator TimePoint() const {
    using Clock = std::chrono::system_clock;
    const std::int64_t sinceUnix = AddSaturated(value, -kUnixEpochTicks);
    // system_clock counts nanoseconds here (about +-292 years around 1970): clamp, then convert.
    const auto maxTicks = std::chrono::duration_cast<Ticks>(Clock::duration::max()).count();
    const auto minTicks = std::chrono::duration_cast<Ticks>(Clock::duration::min()).count();
    const std::int64_t clamped = sinceUnix > maxTicks ? maxTicks : (sinceUnix < minTicks ? minTicks : sinceUnix);
    return TimePoint(std::chrono::duration_cast<Clock::duration>(Ticks(clamped)));
}

std::string JsonDateTime::ToDisplayString() const {
    if (value == 0) {
        return "never";
    }
    // Whole seconds since 1970, floored, straight from the ticks (no clock range limits).
    const std::int64_t sinceUnix = AddSaturated(value, -kUnixEpochTicks);
    std::int64_t seconds = sinceUnix / kTicksPerSecond;
    if (sinceUnix % kTicksPerSecond < 0) {
        --seconds;
    }
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    if (gmtime_r(&t, &utc) == nullptr) {
        return "out of range";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d:%02d UTC", static_cast<long long>(utc.tm_year) + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

}  // namespace hunt
