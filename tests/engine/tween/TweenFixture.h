// Shared set-up of the tween tests: a scene at 60 frames per second with its tween engine, a
// float the tweens can animate, and a log the callbacks write to.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "support/SceneFixture.h"

namespace hunt::test {

using Log = std::vector<std::string>;

class TweenFixture : public SceneFixture {
protected:
    TweenManager& tweens() { return scene->GetSystem<TweenManager>(); }

    /// A linear float tween of `value` to `end`.
    Tween Float(float end, float duration) {
        return tweens()
            .To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    /// A callback that writes `what` to the log.
    TweenCallback Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    float value = 0.0f;
    Log log;
};

}  // namespace hunt::test
