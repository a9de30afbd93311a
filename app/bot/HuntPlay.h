// How the bot hunts in a location: to the point of interest, along the tracks behind the arrow,
// to the monster, where it stands still and lets the hero strike; out of a filling telegraph
// when hurt, back off when badly hurt, and into the finishing zone once the monster is down.
//
// Lifecycle: one per bot; Act() runs every frame the hero is in a location and no panel waits.
#pragma once

#include "app/bot/Body.h"

namespace hunt::bot {

/// Metres from an enemy where the hero waits for it: inside every species' reach.
inline constexpr float kFightDistance = 1.4f;

class HuntPlay {
public:
    void Act(Body& body);

private:
    bool retreating_ = false;
};

/// Taps the HUD's HOME button when it shows; false when there is none to tap.
bool TapHome(Body& body);

}  // namespace hunt::bot
