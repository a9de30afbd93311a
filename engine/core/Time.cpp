#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace hunt {

void Time::Advance(float realSeconds) {
    realSeconds = std::clamp(realSeconds, 0.0f, maximumDeltaTime);
    unscaledDeltaTime = realSeconds;
    deltaTime = realSeconds * std::max(timeScale, 0.0f);
    // The clocks add up in double: a float sum of 1/60 s frames is 1.5 % off after ten hours, as
    // each step rounds to the float grid around an ever larger total. The float clocks the game
    // reads are the double ones rounded once, so they are as close as a float can be.
    timeAsDouble += deltaTime;
    unscaledTimeAsDouble += realSeconds;
    time = static_cast<float>(timeAsDouble);
    unscaledTime = static_cast<float>(unscaledTimeAsDouble);
    ++frameCount;
}

void Time::Reset() {
    time = unscaledTime = deltaTime = unscaledDeltaTime = fixedTime = 0.0f;
    timeAsDouble = unscaledTimeAsDouble = 0.0;
    timeScale = 1.0f;
    fixedDeltaTime = 0.02f;
    frameCount = 0;
}

std::int64_t Time::FramesIn(double seconds, double frameSeconds) {
    if (!(frameSeconds > 0.0) || !std::isfinite(frameSeconds)) {
        throw std::invalid_argument("a frame must last a positive time, got " + std::to_string(frameSeconds) + " s");
    }
    if (seconds <= 0.0) return 0;
    const double frames = std::round(seconds / frameSeconds);
    if (!(frames <= static_cast<double>(kMaxFrames))) {
        throw std::out_of_range("a run of " + std::to_string(seconds) + " s has too many frames to count");
    }
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(frames));
}

}  // namespace hunt
