// How the bot hunts in a location: to the point of interest, along the tracks behind the arrow,
// to the monster and its helper, where it stands still and lets the hero strike; out of a
// telegraph by its nearest edge, back off when badly hurt, coins picked up when they lie in
// sight, and into the finishing zone once the monster is down.
//
// Lifecycle: one per bot; Act() runs every frame the hero is in a location and no panel waits.
#pragma once

#include <vector>

#include "app/bot/Body.h"
#include "app/bot/RobberWatch.h"
#include "app/bot/Telegraph.h"

namespace hunt {
class EnemyMonster;
class EnemyRobber;
class PickUpObject;
class PickUpResource;
}  // namespace hunt

namespace hunt::bot {

/// Metres from an enemy where the hero waits for it: inside every species' reach.
inline constexpr float kFightDistance = 1.4f;

class HuntPlay {
public:
    void Act(Body& body);

private:
    void Fight(Body& body, EnemyMonster& enemy);
    /// The nearest coin on the ground within sight of the hero, or null.
    const PickUpObject* CoinInSight(Body& body);

    /// A living robber close enough to strike the hero, or null.
    const EnemyRobber* RobberUpon(Body& body);
    /// The fill `warning` had last frame (0 when it was not shown).
    float FillBefore(const Telegraph& warning) const;

    bool retreating_ = false;
    bool dodging_ = false;
    std::vector<Telegraph> lastSeen_;  // the telegraphs of the last frame, to tell a filling one
    Telegraph::Watch telegraphs_;
    SceneWatch<PickUpResource> coins_;
    RobberWatch robbers_;
};

/// Taps the HUD's HOME button when it shows; false when there is none to tap.
bool TapHome(Body& body);

}  // namespace hunt::bot
