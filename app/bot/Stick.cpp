#include "app/bot/Stick.h"

#include "app/bot/Goals.h"
#include "app/bot/Sight.h"
#include "engine/camera/Camera.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavMesh.h"
#include "engine/ui/Input.h"

namespace hunt::bot {

void Stick::Steer(const Vector3& worldDirection) {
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

bool Stick::WalkTo(const Vector3& from, std::string_view goal, const Vector3& to, float radius) {
    goals_.Set(goal);
    goals_.target = to;
    // Once there, the hero keeps standing until the goal is clearly away: a monster that shuffles
    // or a marker that creeps does not start him walking every other frame.
    const bool there = goals_.arrived && goal == goals_.arrivedGoal;
    if (FlatDistance(from, to) <= radius + (there ? 0.6f : 0.0f)) {
        goals_.arrived = true;
        goals_.arrivedGoal = goal;
        return true;
    }
    goals_.arrived = false;
    if (goals_.arrivedAt == goal) goals_.arrivedAt.clear();
    // A path is asked for again when the goal moves or now and then, as a player looks again.
    if (FlatDistance(to, pathTo_) > 1.0f || Now() - pathAt_ > 2.0) {
        path_ = NavMesh::CalculatePath(from, to, NavMesh::AllAreas);
        pathTo_ = to;
        pathAt_ = Now();
        corner_ = 0;
    }
    Vector3 target = to;
    while (corner_ < path_.size()) {
        if (FlatDistance(path_[corner_], from) > 0.4f) {
            target = path_[corner_];
            break;
        }
        ++corner_;
    }
    Vector3 direction = target - from;
    direction.y = 0.0f;
    Steer(IsZero(direction) ? Vector3(0.0f) : Normalized(direction));
    return false;
}

void Stick::StandStill(std::string_view goal) {
    goals_.Set(goal);
    Steer(Vector3(0.0f));
}

void Stick::Detour(const Vector3& direction, double seconds) {
    detour_ = direction;
    detourUntil_ = Now() + seconds;
}

bool Stick::Detouring() {
    if (Now() >= detourUntil_) return false;
    Steer(detour_);
    return true;
}

}  // namespace hunt::bot
