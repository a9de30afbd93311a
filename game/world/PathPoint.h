// One point of a monster's tracks: a small trigger the hero's TracesStepDetector notices, with a
// particle puff that plays until the point is found.
//
// Lifecycle: made by StepTraces (a copy of its pathPointTemplate under the tracks' node) when the
// tracks are generated; lives as long as the tracks. The trigger collider on the same object is
// tagged "PathPoint" by the template.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hunt {

class ParticleSystem;
class StepTraces;

class PathPoint : public Component {
public:
    /// Position in the tracks' resampled point list, from 0.
    int Index = 0;
    /// Found by the hero.
    bool Finded = false;
    /// May be missing (a template without the puff).
    Ref<ParticleSystem> particleStep;
    /// The tracks it belongs to (set when created).
    StepTraces* ParentStepTraces = nullptr;

    /// A found point stops its puff; an unfound one plays it.
    void SetFinded(bool _finded);

    const char* TypeName() const override { return "PathPoint"; }
};

}  // namespace hunt
