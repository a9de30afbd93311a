/*
 * Keeps the process-wide pause and quit flags and turns changes in them into scene broadcasts.
 * Reports and signals only set flags. Deliver() compares these with what it last sent, so
 * components hear of a change from its caller and not from inside a signal handler.
 */
#include "engine/app/Application.h"

#include <chrono>
#include <csignal>

#include "engine/core/Scene.h"

namespace hunt {

namespace {
// A handler may write this type; quitRequested() combines it with the plain bool set by
// RequestQuit().
volatile std::sig_atomic_t g_signalQuit = 0;
// Set while statics are made, before main runs.
const std::chrono::steady_clock::time_point g_started = std::chrono::steady_clock::now();

extern "C" void OnQuitSignal(int) { g_signalQuit = 1; }
}  // namespace

const char* Application::version() { return HUNT_VERSION; }

double Application::SecondsSinceStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_started).count();
}

void Application::ReportPaused(bool paused) { paused_ = paused; }

void Application::RequestQuit() { quitRequested_ = true; }

bool Application::quitRequested() { return quitRequested_ || g_signalQuit != 0; }

void Application::InstallSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A closed terminal ends the run like a quit: the record is saved on the way out.
    sigaction(SIGHUP, &action, nullptr);
}

void Application::Deliver(Scene& scene) {
    // A pause and resume between two calls cancel out, and nothing is sent.
    if (paused_ != pauseReported_) {
        pauseReported_ = paused_;
        scene.BroadcastApplicationPause(paused_);
    }
    if (quitRequested() && !quitDelivered_) {
        // Latched before broadcasting, so a nested Deliver() cannot send the quit twice.
        quitDelivered_ = true;
        scene.BroadcastApplicationQuit();
    }
}

void Application::Reset() {
    paused_ = pauseReported_ = quitDelivered_ = quitRequested_ = false;
    g_signalQuit = 0;
    targetFrameRate = -1;
    vSyncCount = 1;
}

}  // namespace hunt
