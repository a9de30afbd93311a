// How the bot moves the hero: the gamepad's left stick, pushed along a path on the navigation
// mesh as a player steers around what stands in the way, or held still so the hero fights.
//
// Lifecycle: one per bot. It feeds Input every frame it is asked to steer; the path is asked for
// again when the goal moves or now and then. LetGo() rests the stick when the bot stops.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/math/Types.h"

namespace hunt::bot {

class Goals;

class Stick {
public:
    explicit Stick(Goals& goals) : goals_(goals) {}

    /// Pushes the stick so the hero runs along `worldDirection` (unit or zero = rest).
    void Steer(const Vector3& worldDirection);
    /// Heads for `to` from `from` along the navigation mesh under the goal `goal`; true once within
    /// `radius` metres (seen from above), and the caller then has the hero stand.
    bool WalkTo(const Vector3& from, std::string_view goal, const Vector3& to, float radius);
    /// Rests the stick under the goal `goal`: the hero stands, and fights what is in reach.
    void StandStill(std::string_view goal);
    /// Runs along `direction` for `seconds` whatever the goal (off a ledge, out of a corner).
    void Detour(const Vector3& direction, double seconds);
    /// Steers the detour while it lasts; false once it is over.
    bool Detouring();
    void ForgetPath() { path_.clear(); }
    void LetGo() { Steer(Vector3(0.0f)); }

private:
    Goals& goals_;
    std::vector<Vector3> path_;
    Vector3 pathTo_{1e9f};
    double pathAt_ = -1.0;
    std::size_t corner_ = 0;
    double detourUntil_ = -1.0;
    Vector3 detour_{0.0f};
};

}  // namespace hunt::bot
