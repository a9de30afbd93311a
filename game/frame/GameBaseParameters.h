// General tuning values of the game (interface timing, rate prompt delays). Plain record inside
// GameStorage, read-only at run time; the defaults are those of a freshly made asset.
#pragma once

namespace hunt {

class GameBaseParameters {
public:
    /// Seconds the settings panel takes to slide, >= 0.
    float timeToInteractUI = 0.3f;
    /// Seconds from the first recorded rate prompt time to the first prompt (three days), >= 0.
    int reRateUsDelta = 259200;
    /// Seconds before the second and third prompts (one day), >= 0.
    int secondReRateUsDelta = 86400;

    float TimeToInteractUI() const { return timeToInteractUI; }
    int ReRateUsDelta() const { return reRateUsDelta; }
    int SecondReRateUsDelta() const { return secondReRateUsDelta; }
};

}  // namespace hunt
