// An instant as the player record stores it: a file time, the number of 100-nanosecond intervals
// since 1601-01-01 00:00:00 UTC, always taken from the UTC clock. Converts to and from the
// system clock's time points (which count from 1970-01-01 UTC).
//
// Plain value, copied freely. 0 means "never" in the record (1601 is as good as never).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace hunt {

struct JsonDateTime {
    using TimePoint = std::chrono::system_clock::time_point;
    /// 100 ns ticks between 1601-01-01 and 1970-01-01 (369 years, 89 of them leap years).
    static constexpr std::int64_t kUnixEpochTicks = 116444736000000000LL;
    static constexpr std::int64_t kTicksPerSecond = 10000000LL;

    /// File time in 100 ns ticks; stored under the key "value".
    std::int64_t value = 0;

    JsonDateTime() = default;
    explicit constexpr JsonDateTime(std::int64_t fileTime) : value(fileTime) {}
    /// Implicit on purpose: a date-time assigned to a stored instant becomes its file time.
    JsonDateTime(TimePoint instant);  // NOLINT(google-explicit-constructor)

    /// The UTC instant (file times before the clock's range saturate at its ends).
    operator TimePoint() const;  // NOLINT(google-explicit-constructor)
    TimePoint ToTimePoint() const { return *this; }

    /// "2024-05-01 12:30:05 UTC", for tools; "never" for 0.
    std::string ToDisplayString() const;

    bool operator==(const JsonDateTime&) const = default;
};

}  // namespace hunt
