#include "app/AutoPlayer.h"

#include <cstdio>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavMesh.h"
#include "engine/ui/Input.h"
#include "game/frame/DependencyContainer.h"
#include "game/hero/PlayerController.h"

namespace hunt {

const std::string& AutoPlayer::currentGoal() const {
    static const std::string none;
    return goals.empty() ? none : goals[goal_ % goals.size()].name;
}

void AutoPlayer::OnDisable() { Steer(Vector3(0.0f)); }

void AutoPlayer::Update() {
    if (dependencyContainerSO == nullptr || !dependencyContainerSO->InGame || goals.empty()) return;
    PlayerController* hero = dependencyContainerSO->PlayerController.get();
    if (hero == nullptr) return;
    const Vector3 at = hero->transform().position();
    const Goal& goal = goals[goal_ % goals.size()];
    if (goalStarted_ < 0.0) {
        goalStarted_ = Time::timeAsDouble;
        path_ = NavMesh::CalculatePath(at, goal.position, NavMesh::AllAreas);
        corner_ = 0;
        std::printf("[%7.2f s] autoplay: walking to %s\n", Time::unscaledTime, goal.name.c_str());
        std::fflush(stdout);
    }
    Vector3 flat = goal.position - at;
    flat.y = 0.0f;
    if (Magnitude(flat) <= goal.radius) {
        NextGoal(true);
        return;
    }
    if (Time::timeAsDouble - goalStarted_ > giveUpSeconds) {
        NextGoal(false);
        return;
    }
    // Follow the path's corners; with no path, head straight for the goal.
    Vector3 target = goal.position;
    while (corner_ < path_.size()) {
        Vector3 toCorner = path_[corner_] - at;
        toCorner.y = 0.0f;
        if (Magnitude(toCorner) > 0.4f) {
            target = path_[corner_];
            break;
        }
        ++corner_;
    }
    Vector3 direction = target - at;
    direction.y = 0.0f;
    Steer(Normalized(direction));
}

void AutoPlayer::NextGoal(bool reached) {
    Steer(Vector3(0.0f));
    const Goal& goal = goals[goal_ % goals.size()];
    if (reached) ++reached_;
    std::printf("[%7.2f s] autoplay: %s %s after %.1f s\n", Time::unscaledTime, reached ? "reached" : "gave up on",
                goal.name.c_str(), Time::timeAsDouble - goalStarted_);
    std::fflush(stdout);
    ++goal_;
    goalStarted_ = -1.0;
}

void AutoPlayer::Steer(const Vector3& worldDirection) {
    // The hero steers relative to the camera, so the stick is the direction in the camera's
    // ground axes: right is +X of the stick, away from the camera is +Y.
    Camera* camera = Camera::main();
    Vector2 stick{0.0f};
    if (camera != nullptr && !IsZero(worldDirection)) {
        Vector3 right = camera->transform().right();
        Vector3 forward = camera->transform().forward();
        right.y = 0.0f;
        forward.y = 0.0f;
        stick = {Dot(worldDirection, Normalized(right)), Dot(worldDirection, Normalized(forward))};
    }
    Input::FeedAxis(GamepadAxis::LeftX, stick.x);
    Input::FeedAxis(GamepadAxis::LeftY, stick.y);
}

}  // namespace hunt
