// Facts about the running application and its pause/quit notifications.
//
// Lifecycle: static for the whole process. The window layer (focus loss, minimise, close) and
// the signal handlers (SIGINT, SIGTERM) report here; the main loop calls Deliver() once per frame
// on its scene so components get OnApplicationPause / OnApplicationQuit on the main thread, each
// change exactly once.
#pragma once

#include <string>

namespace hunt {

class Scene;

class Application {
public:
    /// "0.1.0" — the project version from CMake.
    static const char* version();

    /// Frames per second the window loop aims for; -1 = as fast as vertical sync allows.
    static inline int targetFrameRate = -1;
    /// 0 = vertical sync off, 1 = on (every refresh). The window applies it when it changes.
    static inline int vSyncCount = 1;
    /// True when the program runs without a window.
    static inline bool isHeadless = true;

    /// Window focus lost or minimised (true), regained (false). Safe from any place on the main thread.
    static void ReportPaused(bool paused);
    /// Window close, end of a headless run, or a signal.
    static void RequestQuit();
    /// SIGINT, SIGTERM and SIGHUP request a quit (the handler only sets a flag; Deliver() acts on it).
    static void InstallSignalHandlers();

    /// Seconds since the program started (from before main, once its libraries are loaded).
    static double SecondsSinceStart();

    static bool isPaused() { return paused_; }
    static bool quitRequested();

    /// Sends pending pause/quit notifications to every enabled component of `scene`.
    static void Deliver(Scene& scene);
    /// Back to a fresh process state (tests).
    static void Reset();

private:
    static inline bool paused_ = false;
    static inline bool pauseReported_ = false;  // value last delivered
    static inline bool quitDelivered_ = false;
    static inline bool quitRequested_ = false;
};

}  // namespace hunt
