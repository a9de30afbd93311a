// Frame time, as game code reads it (`Time::deltaTime`, `Time::time`, ...).
//
// Advanced once per frame by the frame loop, before anything else runs. Scaled values follow
// `timeScale`; unscaled ("real") values do not. Headless runs feed a fixed frame time so a run with
// the same seed and inputs is the same run every time. Reset() between scenes in tests.
#pragma once

#include <cstdint>

namespace hunt {

class Time {
public:
    static inline float time = 0.0f;                  ///< scaled seconds since start (timeAsDouble, rounded)
    static inline float unscaledTime = 0.0f;          ///< real seconds since start (unscaledTimeAsDouble, rounded)
    static inline float deltaTime = 0.0f;             ///< scaled seconds of this frame
    static inline float unscaledDeltaTime = 0.0f;     ///< real seconds of this frame
    static inline float timeScale = 1.0f;             ///< >= 0; 0 pauses scaled time
    static inline float fixedDeltaTime = 0.02f;       ///< physics step, seconds
    static inline float maximumDeltaTime = 1.0f / 3;  ///< a longer real frame is clamped to this
    static inline float fixedTime = 0.0f;             ///< scaled time of the last physics step
    static inline std::int64_t frameCount = 0;        ///< frames begun since start
    /// The clocks themselves, summed in double so they do not drift over long runs; `time` and
    /// `unscaledTime` are these rounded to float. Timers that measure long spans should use them.
    static inline double timeAsDouble = 0.0;
    static inline double unscaledTimeAsDouble = 0.0;

    /// Starts a new frame that lasted `realSeconds` of real time.
    static void Advance(float realSeconds);
    /// Back to the state of a fresh run (used when a scene is rebuilt in the same process).
    static void Reset();

    /// Frames of `frameSeconds` in a span of `seconds`, rounded to the nearest whole frame but at
    /// least one for any positive span (a run asked for is never empty); 0 for a span <= 0.
    /// Counted in double, so no float rounding creeps in. Throws std::out_of_range when the count
    /// is not a number or past kMaxFrames, and std::invalid_argument unless frameSeconds > 0.
    static std::int64_t FramesIn(double seconds, double frameSeconds);
    /// Far beyond any run (about 4.7 million years at 60 frames per second), and exact in double.
    static constexpr std::int64_t kMaxFrames = std::int64_t{1} << 53;
};

}  // namespace hunt
