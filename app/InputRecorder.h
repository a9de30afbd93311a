// Records a run's input for `--record-input FILE`: every feed into Input with the frame it belongs
// to, the screen's size as it changes, and the frame time of every frame that did not run at the
// nominal step (a window's frames last what the machine took; each is kept, so playback gives
// every frame the same time).
//
// The file is written as the run goes, so a crash or a kill leaves the run up to about its last
// game second: the header when the recording starts, then whole frames, handed to the system at
// least once a game second (and whenever a lot is waiting); the end line when the run ends.
//
// Lifecycle: a scene system. Start() before the scene is built, so nothing fed is missed; it
// listens to Input from then on and writes each frame in the input step, once that frame's feeds
// are all made. Finish() after the run writes the end line, closes the file, stops listening and
// hands back the whole run. Destroyed without Finish() (the scene went away on an error), it
// writes what it has and no end line; a run given up before its first frame leaves no file.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/ReplayFile.h"
#include "engine/core/SceneSystem.h"

namespace hunt {

class InputRecorder : public SceneSystem {
public:
    /// Game seconds between two hand-overs to the system: what a kill may lose at most.
    static constexpr double kFlushEverySeconds = 1.0;
    /// Bytes waiting that are handed over at once, whatever the time.
    static constexpr std::size_t kFlushBytes = 64u << 10;

    explicit InputRecorder(Scene& scene) : SceneSystem(scene) {}
    ~InputRecorder() override;

    /// `header` holds what the run is made from; its step is the frame time taken as nominal.
    /// With a `path`, the file is made (or emptied) and written as the run goes; an empty path
    /// keeps the run in memory only. Returns what went wrong (the file could not be made), or "".
    std::string Start(ReplayFile header, const std::filesystem::path& path = {});
    /// Ends the file with the run's frame count. `writeError()` then says whether all of it was written.
    ReplayFile Finish();
    /// Empty, or why the file is not all there (the disk refused a write).
    const std::string& writeError() const { return writeError_; }

    void Step(FrameStep step) override;
    const char* SystemName() const override { return "InputRecorder"; }

private:
    void Write(bool close);
    void Discard();  // closes and removes the file

    ReplayFile file_;
    std::filesystem::path path_;
    std::FILE* out_ = nullptr;
    std::string pending_;           // whole frames not yet handed to the system
    std::size_t written_ = 0;       // feeds already in pending_ or the file
    std::int64_t lastFrameLine_ = 0;  // the last frame with a line of its own
    double lastFlush_ = 0.0;        // Time::unscaledTimeAsDouble of the last hand-over
    std::string writeError_;
    bool recording_ = false;
};

}  // namespace hunt
