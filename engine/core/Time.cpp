#include "engine/core/Time.h"

#include <algorithm>

namespace hunt {

void Time::Advance(float realSeconds) {
    realSeconds = std::clamp(realSeconds, 0.0f, maximumDeltaTime);
    unscaledDeltaTime = realSeconds;
    unscaledTime += realSeconds;
    deltaTime = realSeconds * std::max(timeScale, 0.0f);
    time += deltaTime;
    timeAsDouble += deltaTime;
    unscaledTimeAsDouble += realSeconds;
    ++frameCount;
}

void Time::Reset() {
    time = unscaledTime = deltaTime = unscaledDeltaTime = fixedTime = 0.0f;
    timeAsDouble = unscaledTimeAsDouble = 0.0;
    timeScale = 1.0f;
    fixedDeltaTime = 0.02f;
    frameCount = 0;
}

}  // namespace hunt
