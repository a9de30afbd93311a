// The scene registry: central components put themselves here when they are created and the
// rest of the game finds them here. Also carries the `InGame` flag and three small helpers.
//
// Lifecycle: one instance for the whole run (a configuration asset), shared by pointer. Every
// member is run-time state and starts empty on each run. Members are weak references, so after a
// scene is torn down they read as null instead of pointing at freed components.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Random.h"

namespace hunt {

class Camera;
class CineCameraController;
class EmptyObjectsPool;
class Hub;
class Joystick;
class LocationController;
class PlayerController;
class ResourcesBodyPool;
class TutorialArrow;
class TutorialArrowPath;
class TutorialController;
class VisitorsController;

class DependencyContainer {
public:
    DependencyContainer() = default;
    DependencyContainer(const DependencyContainer&) = delete;
    DependencyContainer& operator=(const DependencyContainer&) = delete;

    /// The hero moves only while this is true.
    bool InGame = false;
    Ref<hunt::Joystick> CurrencyJoystick;
    Ref<hunt::CineCameraController> CameraController;
    Ref<hunt::Camera> MainCamera;
    Ref<hunt::PlayerController> PlayerController;
    Ref<hunt::LocationController> LocationController;
    Ref<hunt::ResourcesBodyPool> ResourcesBodyPool;
    Ref<hunt::TutorialController> TutorialController;
    Ref<hunt::TutorialArrowPath> TutorialArrowPath;
    Ref<hunt::TutorialArrow> TutorialArrow;
    Ref<hunt::EmptyObjectsPool> EmptyObjectsPool;
    Ref<hunt::Hub> Hub;
    Ref<hunt::VisitorsController> VisitorsController;

    /// Size of one batch when coins are paid or dropped in steps: 5 below 25, 10 below 50,
    /// 20 below 100, else 25.
    static int GetDropCount(int needCount);

    /// Nearest multiple of 5, ties to the even multiple (12.5 -> 10, 17.5 -> 20). Every price.
    static int Round(float n);

    /// Single-cycle shuffle in place (each i swaps with a j drawn from 0..i-1), so with two or
    /// more elements none stays in its place. Draws from a generator seeded from the run's one.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        RandomGenerator generator(Random::NextSeed());
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            int j = generator.Range(0, i);  // half-open: 0..i-1, and 0 when i is 0
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
        return list;
    }
};

}  // namespace hunt
