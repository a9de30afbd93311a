#include "engine/core/RoutineScheduler.h"

#include <array>
#include <cstdio>
#include <exception>
#include <new>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace hunt {

// ---- pooled coroutine frames ----------------------------------------------------------------

namespace {
constexpr std::size_t kFrameGranule = 64;
constexpr std::size_t kPooledFrameLimit = 4096;

// Free lists per size class, kept for the whole run: routines are started and ended all the
// time, and reusing frames keeps the steady state free of heap traffic. A free frame holds the
// link to the next one in its own first bytes, so putting a frame back never allocates either
// (a list of pointers would grow the first time more frames are free at once than ever before).
// The frames go back to the heap when the process ends, so leak checkers see a clean exit.
struct FreeFrame {
    FreeFrame* next;
};

struct FramePoolSet {
    std::array<FreeFrame*, kPooledFrameLimit / kFrameGranule + 1> buckets{};
    ~FramePoolSet() {
        for (FreeFrame*& head : buckets) {
            while (head != nullptr) ::operator delete(std::exchange(head, head->next));
        }
    }
};

std::array<FreeFrame*, kPooledFrameLimit / kFrameGranule + 1>& FramePools() {
    static FramePoolSet pools;
    return pools.buckets;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    if (size > kPooledFrameLimit) return ::operator new(size);
    const std::size_t bucket = (size + kFrameGranule - 1) / kFrameGranule;
    FreeFrame*& head = FramePools()[bucket];
    if (head != nullptr) return std::exchange(head, head->next);
    return ::operator new(bucket * kFrameGranule);
}

void Routine::promise_type::operator delete(void* pointer, std::size_t size) noexcept {
    if (size > kPooledFrameLimit) {
        ::operator delete(pointer);
        return;
    }
    const std::size_t bucket = (size + kFrameGranule - 1) / kFrameGranule;
    FreeFrame*& head = FramePools()[bucket];
    head = ::new (pointer) FreeFrame{head};
}

void Routine::promise_type::unhandled_exception() noexcept {
    // The routine ends; the error is logged and the game goes on, as with a component's Update.
    try {
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string("a routine stopped on an error: ") + error.what());
    } catch (...) {
        Debug::LogError("a routine stopped on an unknown error");
    }
}

// ---- awaitables ---------------------------------------------------------------------------------

namespace {
RoutineWait& BeginWait(Routine::Handle handle, RoutineWait::Kind kind) {
    RoutineWait& wait = handle.promise().wait;
    wait.kind = kind;
    wait.frame = Time::frameCount;
    return wait;
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle handle) const {
    BeginWait(handle, RoutineWait::Kind::Seconds).until = Time::timeAsDouble + seconds;
}

void WaitSecondsRealtime::await_suspend(Routine::Handle handle) const {
    BeginWait(handle, RoutineWait::Kind::SecondsRealtime).until = Time::unscaledTimeAsDouble + seconds;
}

void NextFrame::await_suspend(Routine::Handle handle) const { BeginWait(handle, RoutineWait::Kind::NextFrame); }

void WaitUntil::await_suspend(Routine::Handle handle) {
    BeginWait(handle, RoutineWait::Kind::Until).predicate = std::move(predicate);
}

bool WaitForRoutine::await_suspend(Routine::Handle handle) const {
    RoutineScheduler* scheduler = handle.promise().scheduler;
    if (scheduler == nullptr || !scheduler->IsRunning(routine)) return false;
    BeginWait(handle, RoutineWait::Kind::Routine).routine = routine;
    return true;
}

bool RoutineChildAwaiter::await_suspend(Routine::Handle parent) {
    Routine::promise_type& promise = parent.promise();
    HUNT_ASSERT(promise.scheduler != nullptr, "co_await of a routine inside a routine that was never started");
    RoutineHandle started = promise.scheduler->Start(std::move(child), promise.owner);
    if (!promise.scheduler->IsRunning(started)) return false;
    promise.child = started;
    BeginWait(parent, RoutineWait::Kind::Routine).routine = started;
    return true;
}

// ---- scheduler ----------------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
    HUNT_ASSERT(depth_ == 0, "the routine scheduler was destroyed from inside a routine");
    for (Slot& slot : slots_) {
        if (slot.used && slot.handle) slot.handle.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.valid()) return {};
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        // Every slot may come free at once: room for that now, so ending routines never allocates.
        free_.reserve(slots_.capacity());
    }
    Slot& slot = slots_[index];
    slot.handle = routine.Release();
    slot.owner = owner;
    slot.used = true;
    slot.ended = false;
    slot.executing = 0;
    RoutineHandle handle{index, slot.generation};
    auto& promise = slot.handle.promise();
    promise.scheduler = this;
    promise.self = handle;
    promise.owner = owner;
    ++running_;
    if (owner != nullptr) ++owner->runningRoutines_;
    ResumeSlot(index);
    return handle;
}

RoutineScheduler::Slot* RoutineScheduler::Find(RoutineHandle handle) {
    if (!handle || handle.slot >= slots_.size()) return nullptr;
    Slot& slot = slots_[handle.slot];
    return (slot.used && slot.generation == handle.generation) ? &slot : nullptr;
}

const RoutineScheduler::Slot* RoutineScheduler::Find(RoutineHandle handle) const {
    return const_cast<RoutineScheduler*>(this)->Find(handle);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Slot* slot = Find(handle);
    return slot != nullptr && !slot->ended;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Slot* slot = Find(handle);
    if (slot == nullptr || slot->ended) return;
    RoutineHandle child = slot->handle.promise().child;
    slot->ended = true;
    --running_;
    if (slot->owner != nullptr) --slot->owner->runningRoutines_;
    ++pendingCollect_;
    if (child) Stop(child);
    if (depth_ == 0) Collect();
}

void RoutineScheduler::StopAll(Component* owner) {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (slot.used && !slot.ended && slot.owner == owner) Stop(RoutineHandle{i, slot.generation});
    }
}

void RoutineScheduler::StopEverything() {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (slot.used && !slot.ended) Stop(RoutineHandle{i, slot.generation});
    }
}

bool RoutineScheduler::Ready(const RoutineWait& wait) const {
    // Half a microsecond of slack: frame times are summed in floats, and a wait of exactly
    // N frames must not slip by one because the sum came out a hair short.
    constexpr double kSlack = 5e-7;
    switch (wait.kind) {
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::Seconds:
            return Time::frameCount > wait.frame && Time::timeAsDouble + kSlack >= wait.until;
        case RoutineWait::Kind::SecondsRealtime:
            return Time::frameCount > wait.frame && Time::unscaledTimeAsDouble + kSlack >= wait.until;
        case RoutineWait::Kind::NextFrame:
            return Time::frameCount > wait.frame;
        case RoutineWait::Kind::Until:
            return Time::frameCount > wait.frame && wait.predicate();
        case RoutineWait::Kind::Routine:
            return !IsRunning(wait.routine);
    }
    return false;
}

void RoutineScheduler::ResumeSlot(std::uint32_t index) {
    ++depth_;
    ++slots_[index].executing;
    Routine::Handle handle = slots_[index].handle;
    auto& wait = handle.promise().wait;
    wait.kind = RoutineWait::Kind::None;
    wait.predicate = nullptr;
    handle.promise().child = {};
    handle.resume();
    // Index access again: the routine may have started others and grown the slot list.
    --slots_[index].executing;
    if (handle.done() && !slots_[index].ended) Finish(index);
    if (--depth_ == 0 && pendingCollect_ > 0) Collect();
}

void RoutineScheduler::Finish(std::uint32_t index) {
    Slot& slot = slots_[index];
    slot.ended = true;
    --running_;
    if (slot.owner != nullptr) --slot.owner->runningRoutines_;
    ++pendingCollect_;
    RoutineHandle finished{index, slot.generation};
    // A parent waiting on this routine goes on in the same step, as if the child's last line
    // were followed directly by the parent's next one.
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& other = slots_[i];
        if (!other.used || other.ended || other.executing > 0) continue;
        const RoutineWait& wait = other.handle.promise().wait;
        if (wait.kind == RoutineWait::Kind::Routine && wait.routine == finished) ResumeSlot(i);
    }
}

void RoutineScheduler::Resume() {
    ++depth_;
    const std::size_t count = slots_.size();
    for (std::uint32_t i = 0; i < count; ++i) {
        Slot& slot = slots_[i];
        if (!slot.used || slot.ended || slot.executing > 0) continue;
        if (Ready(slot.handle.promise().wait)) ResumeSlot(i);
    }
    if (--depth_ == 0 && pendingCollect_ > 0) Collect();
}

void RoutineScheduler::Collect() {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (!slot.used || !slot.ended || slot.executing > 0) continue;
        Routine::Handle handle = slot.handle;
        slot.handle = nullptr;
        slot.used = false;
        slot.owner = nullptr;
        if (++slot.generation == 0) slot.generation = 1;
        free_.push_back(i);
        --pendingCollect_;
        handle.destroy();
    }
}

}  // namespace hunt
