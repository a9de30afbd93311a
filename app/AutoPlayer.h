// The bot of `--autoplay`: plays the game from whatever record it finds, through the input a
// person gives. It steers with the gamepad stick, taps cards and buttons where they are on the
// screen and swipes with the swipe key; it reads only what a player sees (the tutorial arrow, the
// open panel, the HUD's coins and heads, the tracks' marker, the monster and its telegraphs, the
// finishing zone). In the hub it sells heads, pays the smithy, buys upgrades, takes tasks at the
// board and travels; in a location it follows the tracks, fights by standing still beside the
// monster, steps out of telegraphs and finishes the monster.
//
// Lifecycle: a component the app adds to the game scene after it is built; it finds what it
// reads through the registry every frame, so it survives the hero being moved or the location
// rebuilt. A goal not reached in its time is reported with the game's state and set aside for a
// while, so a run never hangs on one goal.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace hunt {

class DependencyContainer;
class PlayerStorage;

class AutoPlayer : public Component {
public:
    enum class StationKind { Board, Teleport, Buyer, SmithySite, Smithy };
    struct Station {
        std::string name;
        StationKind kind = StationKind::Board;
        Vector3 position{0.0f};  ///< the zone's centre on the ground (world, metres)
        float radius = 1.0f;     ///< metres from `position` that count as inside the zone
    };

    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    std::vector<Station> stations;
    float giveUpSeconds = 45.0f;  ///< game seconds on one goal before it counts as stuck

    /// Hub stations whose zone the hero reached (each arrival once).
    int reachedCount() const { return reached_; }
    int tasksDone() const { return tasksDone_; }
    int deaths() const { return deaths_; }
    int stuckCount() const { return stuck_; }
    const std::string& currentGoal() const { return goal_; }
    /// One line for the progress report: what the bot does, coins, tasks done, deaths.
    std::string Describe() const;

    void Update() override;
    void OnDisable() override;
    const char* TypeName() const override { return "AutoPlayer"; }

private:
    void Act();
    bool ActOnPanels();
    void ActInLocation();
    void ActInHub();
    /// Heads for `to`, along the navigation mesh; true once within `radius` (then stands).
    bool WalkTo(const std::string& goal, const Vector3& to, float radius);
    void StandStill(const std::string& goal);
    void SetGoal(const std::string& goal);
    void Steer(const Vector3& worldDirection);
    void Tap(const Vector2& screen);
    void Swipe();
    bool EnemyNear() const;
    bool Avoided(const std::string& goal) const;
    std::string State() const;
    int Coins() const;
    int Heads() const;

    std::string goal_;
    double goalSince_ = 0.0;
    Vector3 goalAt_{0.0f};                                 // where the current goal was last walked to
    std::vector<std::pair<std::string, double>> avoided_;  // goal, game time it is avoided until
    double detourUntil_ = -1.0;
    Vector3 detour_{0.0f};
    std::vector<Vector3> path_;
    Vector3 pathTo_{1e9f};
    double pathAt_ = -1.0;
    std::size_t corner_ = 0;
    bool arrived_ = false;
    std::string arrivedGoal_;
    std::string arrivedAt_;  // the station the hero stands in, once counted
    // A tap is a press this frame and a lift the next; then the screen gets time to answer.
    bool lift_ = false;
    Vector2 liftAt_{0.0f};
    bool swipeKeyDown_ = false;
    double waitUntil_ = -1.0;
    double panelSince_ = -1.0;
    std::string panel_;
    int upgradeCheckedAtCoins_ = -1;
    int reached_ = 0;
    int tasksDone_ = 0;
    int deaths_ = 0;
    int stuck_ = 0;
    bool swiped_ = false;
    bool deathShown_ = false;
    bool cameFromDeath_ = false;
    bool retreating_ = false;
    bool giveUpHunt_ = false;
};

}  // namespace hunt
