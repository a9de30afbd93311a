// Short vibrations as feedback (a pick-up, the end of a level, upgrade buttons).
//
// Static for the whole run. Phones vibrate; on the desktop the platform layer gives a rumble hook
// (a connected game controller), and without one the calls do nothing. Every call is counted so
// tests can see it. `CanVibration` mirrors the player's vibration setting.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace hunt {

class VibrationController {
public:
    /// True after initialisation; the player record's vibration setting is copied into it.
    static inline bool CanVibration = true;
    /// Set by the window layer: rumbles for the given milliseconds; empty = no device.
    static inline std::function<void(std::int64_t milliseconds)> rumble;

    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static void Vibrate();
    static void Cancel();
    static bool HasVibrator() { return true; }
    static bool isAndroid() { return false; }

    /// Calls that reached the vibrator (gated ones only when CanVibration was true).
    static inline int vibrateCalls = 0;
    static inline int cancelCalls = 0;
    static inline std::int64_t lastMilliseconds = 0;
    static void ResetCounters();
};

}  // namespace hunt
