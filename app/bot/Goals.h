// What the bot wants next: the goal it works on (a station, the monster, a panel...), since when,
// the goals it got stuck on and sets aside for a while, and whether the hero has arrived.
//
// Lifecycle: one per bot. A goal is named in words that go into the progress lines and the stuck
// reports; setting the same name again keeps its start time, so the time on a goal only restarts
// when the bot turns to something else.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Types.h"

namespace hunt::bot {

class Goals {
public:
    /// Game seconds a goal that got the bot stuck is left alone.
    static constexpr double kSetAsideSeconds = 40.0;

    const std::string& Current() const { return goal_; }
    /// Game seconds spent on the current goal.
    double Age() const;
    /// A view, as most goals are words in the code: naming the same goal again copies nothing.
    void Set(std::string_view goal);
    /// Drops the current goal (after it got the bot stuck) and starts the clock again.
    void Drop();

    /// `goal` is left alone for `seconds` of game time.
    void Avoid(const std::string& goal, double seconds);
    bool Avoided(const std::string& goal) const;
    /// `goal` was set aside within the last `seconds`.
    bool AvoidedWithin(const std::string& goal, double seconds) const;

    Vector3 target{0.0f};  ///< where the current goal was last walked to (world, metres)
    /// The hero stood within reach of `arrivedGoal` when last looked.
    bool arrived = false;
    std::string arrivedGoal;
    std::string arrivedAt;  ///< the station the hero stands in, once counted
    /// The hunt is beyond the bot this time: it goes home by the HOME button.
    bool giveUpHunt = false;
    /// Coins held when the upgrade window was last looked through: it is opened again once there
    /// are clearly more.
    int upgradesLookedAtCoins = -1;

private:
    std::string goal_;
    double since_ = 0.0;
    std::vector<std::pair<std::string, double>> avoided_;  // goal, game time it is avoided until
};

}  // namespace hunt::bot
