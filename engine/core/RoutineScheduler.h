// Runs the scene's routines: starts them, resumes them when their wait is over, stops them.
//
// Owned by the Scene (one per scene). Resume() is the routine step of the frame, after the updates
// and the navigation step. Slots are reused; a RoutineHandle carries a generation so a handle to an
// ended routine never names a newer one. Coroutine frames are only destroyed when no routine is
// executing, so a routine may stop itself, its owner or any other routine safely.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Routine.h"

namespace hunt {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// Takes the routine, runs it up to its first wait and returns its handle (which already
    /// reads as not running when the routine ended without waiting).
    RoutineHandle Start(Routine routine, Component* owner);
    /// Stops the routine (and the routine it is waiting for with co_await). Unknown or ended: no-op.
    void Stop(RoutineHandle handle);
    void StopAll(Component* owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;

    /// The routine step of the frame.
    void Resume();

    std::size_t RunningCount() const { return running_; }

private:
    struct Slot {
        Routine::Handle handle;
        Component* owner = nullptr;
        std::uint32_t generation = 1;
        bool used = false;
        bool ended = false;  // finished or stopped; frame waits to be destroyed
        int executing = 0;
    };

    bool Ready(const RoutineWait& wait) const;
    void ResumeSlot(std::uint32_t index);
    void Finish(std::uint32_t index);
    void Collect();
    Slot* Find(RoutineHandle handle);
    const Slot* Find(RoutineHandle handle) const;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t running_ = 0;
    std::size_t pendingCollect_ = 0;
    int depth_ = 0;
};

}  // namespace hunt
