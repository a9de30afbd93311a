#include "game/frame/VibrationController.h"

namespace hunt {

void VibrationController::Vibrate(std::int64_t milliseconds) {
    if (!CanVibration) return;
    ++vibrateCalls;
    lastMilliseconds = milliseconds;
    if (rumble) rumble(milliseconds);
}

void VibrationController::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (!CanVibration) return;
    ++vibrateCalls;
    // A rumble motor has no patterns: play the total "on" time once (odd entries are on-times).
    std::int64_t on = 0;
    for (std::size_t i = 1; i < pattern.size(); i += 2) on += pattern[i];
    (void)repeat;
    lastMilliseconds = on;
    if (rumble && on > 0) rumble(on);
}

void VibrationController::Vibrate() { Vibrate(static_cast<std::int64_t>(400)); }

void VibrationController::Cancel() {
    ++cancelCalls;
    if (rumble) rumble(0);
}

void VibrationController::ResetCounters() {
    vibrateCalls = cancelCalls = 0;
    lastMilliseconds = 0;
}

}  // namespace hunt
