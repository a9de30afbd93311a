// Builds the hub tutorial: the controller, the arrow by the hero, the marker over the current
// step, the line on the ground, and one step (TutorialTarget, a buyer's TutorialTargetBuyer, or a
// target with its UpgradeTutorialControl) at each station the authored steps name, on a node of
// its own that stays active while the station is hidden. The stations'
// own builders hand the steps to their stations.
//
// Lifecycle: call once while building the hub, inside the scene's build scope, after the hub's
// stations exist. The steps, storages and container must outlive the scene.
#pragma once

#include <map>
#include <string>

namespace hunt {

struct BuildContext;
struct TutorialSteps;
class Transform;
class TutorialArrow;
class TutorialArrowPath;
class TutorialController;
class TutorialTarget;
class UpgradeTutorialControl;

struct TutorialParts {
    TutorialController* controller = nullptr;
    TutorialArrow* arrow = nullptr;
    TutorialArrowPath* path = nullptr;
    /// The step of each station by name, including the stations a step is shared with.
    std::map<std::string, TutorialTarget*> targets;
    std::map<std::string, UpgradeTutorialControl*> upgrades;

    TutorialTarget* For(const std::string& station) const {
        const auto found = targets.find(station);
        return found != targets.end() ? found->second : nullptr;
    }
};

class TutorialBuilder {
public:
    /// `hub`: the hub's root, whose children are the stations by name.
    static TutorialParts Build(const BuildContext& context, Transform& hub, const TutorialSteps& steps);
};

}  // namespace hunt
