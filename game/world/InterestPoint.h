// A point of interest in a hunting location (a broken cart, a chest, animal carcasses, bodies on
// the ground): where the hunt's tracks begin. While its tracks are being generated it lifts its
// navigation obstacle so the path can leave from its middle.
//
// Lifecycle: a copy of a template from InterestPointStorage placed by the location builder. Listens
// to its tracks' begin/end channels while enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Subscriptions.h"
#include "game/types/InterestType.h"

namespace hunt {

class DependencyContainer;
class NavObstacle;
class StepTracesInterestPoint;

class InterestPoint : public Component {
public:
    using InterestType = hunt::InterestType;

    /// Reaches the hero's target arrow.
    DependencyContainer* dependencyContainerSO = nullptr;
    InterestType Type = InterestType::Cart;
    /// Keeps agents and path queries around the point while on.
    Ref<NavObstacle> obstacle;
    Ref<StepTracesInterestPoint> StepTraces;

    void OnBeginFinding();
    void OnEndFinding();

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "InterestPoint"; }

private:
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
