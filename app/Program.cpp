#include "app/Program.h"

#include <cstdio>
#include <cstdlib>

#include "app/HeadlessRunner.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"

namespace hunt {

namespace {

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display != nullptr && display[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

std::string FormatSeconds(float seconds) {
    char text[64];
    std::snprintf(text, sizeof text, " for %g s of game time", seconds);
    return text;
}

int RunHeadless(const CommandLine& cl) {
    Application::isHeadless = true;
    std::printf("hunt %s: headless run%s\n", Application::version(),
                cl.seconds ? FormatSeconds(*cl.seconds).c_str() : " (Ctrl+C to stop)");
    Scene scene;
    HeadlessOptions options;
    options.seconds = cl.seconds;
    long frames = HeadlessRunner::Run(scene, options);
    std::printf("hunt: stopped after %ld frames\n", frames);
    return kExitOk;
}

}  // namespace

int RunProgram(const CommandLine& cl) {
    switch (cl.mode) {
        case ProgramMode::Help: std::fputs(CommandLine::Usage().c_str(), stdout); return kExitOk;
        case ProgramMode::Version: std::printf("hunt %s\n", Application::version()); return kExitOk;
        default: break;
    }
    Log::Init();
    Application::InstallSignalHandlers();
    int code = kExitOk;
    switch (cl.mode) {
        case ProgramMode::Play:
            if (!cl.headless && !HasDisplay()) {
                std::printf("hunt: no display found (DISPLAY is not set); running headless instead\n");
            }
            code = RunHeadless(cl);
            break;
        default:
            std::fprintf(stderr, "hunt: this mode is not available yet\n");
            code = kExitFailure;
            break;
    }
    Log::Shutdown();
    return code;
}

}  // namespace hunt
