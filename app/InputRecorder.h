// Records a run's input for `--record-input FILE`: every feed into Input with the frame it belongs
// to, and the frame time of every frame that did not run at the nominal step (a window's frames
// last what the machine took; each is kept, so playback gives every frame the same time).
//
// Lifecycle: a scene system. Start() before the scene is built, so nothing fed is missed; it
// listens to Input from then on and notes each frame's time in the input step. Finish() after the
// run stops listening and hands back the file, holding the frames that ran.
#pragma once

#include "app/ReplayFile.h"
#include "engine/core/SceneSystem.h"

namespace hunt {

class InputRecorder : public SceneSystem {
public:
    explicit InputRecorder(Scene& scene) : SceneSystem(scene) {}
    ~InputRecorder() override;

    /// `header` holds what the run is made from; its step is the frame time taken as nominal.
    /// `windowed`: a window sets the screen size, so it is recorded as it changes.
    void Start(ReplayFile header, bool windowed = false);
    ReplayFile Finish();

    void Step(FrameStep step) override;
    const char* SystemName() const override { return "InputRecorder"; }

private:
    ReplayFile file_;
    bool recording_ = false;
    bool windowed_ = false;
};

}  // namespace hunt
