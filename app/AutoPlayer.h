// The bot of headless runs (`--autoplay`): once the game has started it walks the hero from
// station to station of the hub along the navigation mesh, steering through the same gamepad
// stick a player would use, and reports where it goes.
//
// Lifecycle: a component the app adds to the game scene after it is built; it reads the hero
// and the camera from the registry every frame, so it survives the hero being moved or rebuilt.
// The gameplay loop (tasks, travel, fights, trade) is taught to it as those parts of the game land.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace hunt {

class DependencyContainer;

class AutoPlayer : public Component {
public:
    struct Goal {
        std::string name;
        Vector3 position{0.0f};
        float radius = 1.0f;  ///< metres from `position` that count as there
    };

    DependencyContainer* dependencyContainerSO = nullptr;
    std::vector<Goal> goals;      ///< visited in order, then again from the first
    float giveUpSeconds = 30.0f;  ///< a goal not reached by then is skipped

    int reachedCount() const { return reached_; }
    const std::string& currentGoal() const;

    void Update() override;
    void OnDisable() override;
    const char* TypeName() const override { return "AutoPlayer"; }

private:
    void Steer(const Vector3& worldDirection);
    void NextGoal(bool reached);

    std::size_t goal_ = 0;
    std::vector<Vector3> path_;
    std::size_t corner_ = 0;
    double goalStarted_ = -1.0;  // Time::timeAsDouble when the goal was set
    int reached_ = 0;
};

}  // namespace hunt
