/*
 * Drives a scene frame by frame until a frame count is reached or a quit is requested, then sends
 * the quit through the scene and returns the frames run.
 */
#include "app/HeadlessRunner.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace hunt {

long HeadlessRunner::Run(Scene& scene, const HeadlessOptions& options) {
    FrameLoop loop(scene);
    // -1: no limit. FramesIn counts in double and refuses a count that would not fit.
    const std::int64_t maxFrames = options.frames    ? *options.frames
                                   : options.seconds ? Time::FramesIn(*options.seconds, options.frameSeconds)
                                                     : -1;
    long frames = 0;
    double nextReport = options.progressEverySeconds;
    const auto started = std::chrono::steady_clock::now();
    while (maxFrames < 0 || frames < maxFrames) {
        if (Application::quitRequested()) break;
        if (options.realTime) {
            // Counted from the start, not from the last wake-up, so late wake-ups do not add up:
            // at 1/60 s, frame 61 is due after one second.
            const auto due =
                started + std::chrono::duration<double>(static_cast<double>(frames) * options.frameSeconds);
            std::this_thread::sleep_until(due);
        }
        // Must come before RunFrame: InputReplayer asserts that the frame it feeds has not begun.
        const float seconds = options.beginFrame ? options.beginFrame(frames + 1) : options.frameSeconds;
        loop.RunFrame(seconds);
        Application::Deliver(scene);
        ++frames;
        // The margin lets 4.99995 count as 5, so rounding does not delay a line by a frame.
        if (Time::unscaledTimeAsDouble + 1e-4 >= nextReport) {
            nextReport += options.progressEverySeconds;
            std::string extra = options.describe ? options.describe() : std::string();
            std::printf("[%7.1f s] frame %ld%s%s\n", Time::unscaledTimeAsDouble, frames, extra.empty() ? "" : "  ",
                        extra.c_str());
            std::fflush(stdout);
        }
    }
    // A run that used up its frames has had no quit request yet.
    Application::RequestQuit();
    Application::Deliver(scene);
    return frames;
}

}  // namespace hunt
