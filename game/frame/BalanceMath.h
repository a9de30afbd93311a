// The one conversion every balance lookup makes from a curve's float value to a whole number.
#pragma once

#include <cmath>
#include <limits>

namespace hunt {

/// Toward zero (12.9 -> 12, -3.7 -> -3). Values beyond int saturate and NaN gives 0, so a wild
/// curve gives a wild number, never undefined behaviour.
inline int TruncateToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

}  // namespace hunt
