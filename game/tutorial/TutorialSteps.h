// The authored hub tutorial (content/tutorial.json): which station holds each step, its order,
// what the player must hold before it is pointed at, and how the pointers look.
//
// Plain data, read once at start-up by TutorialStepsLoader and kept for the run. Offsets are
// metres; the order of the steps is given by their priorities alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Types.h"
#include "game/tutorial/NeedResource.h"
#include "game/types/PlayerPropertyType.h"
#include "game/types/ResourceType.h"

namespace hunt {

struct TutorialStep {
    /// The hub station the step stands on (a name of content/hub.json).
    std::string station;
    /// Other stations gated by the same step (a second buyer sells for the same step).
    std::vector<std::string> alsoFor;
    int priority = 0;
    bool necessary = true;
    bool useAdditionalArrow = true;
    Vector3 arrowOffset{0.0f, 4.0f, 0.0f};
    NeedResource needResources;
    /// Non-empty: a buyer's step, worth pointing at while any of these heads is carried.
    std::vector<ResourceType> monsterHeads;
    /// Set: the step of raising this property to `upgradeLevel`.
    std::optional<PlayerPropertyType> upgradeProperty;
    int upgradeLevel = 2;
};

struct TutorialSteps {
    std::vector<TutorialStep> steps;
    /// Where the arrow rides, metres from the hero.
    Vector3 arrowOffset{0.0f, 0.3f, 1.4f};
    /// Metres: the arrow's body hides this close to the step.
    float distanceForShow = 2.0f;
    /// The line on the ground to the step.
    bool drawPath = true;
    float pathHeight = 0.15f;

    const TutorialStep* Find(const std::string& station) const {
        for (const auto& step : steps) {
            if (step.station == station) return &step;
        }
        return nullptr;
    }
};

}  // namespace hunt
