// Timed routines: C++20 coroutines that wait in seconds, frames or until a condition.
//
//   Routine Blink(Component& self) {
//       while (true) { co_await WaitSeconds(0.5f); ... }
//   }
//   handle = StartRoutine(Blink(*this));
//
// Lifecycle: calling a routine function only creates it (suspended). `Component::StartRoutine`
// hands it to the scene's RoutineScheduler, which runs it at once up to its first wait and resumes
// it in the routine step of the frame once the wait is over. It ends when the body returns, when it
// is stopped by handle, or when its component's object is deactivated or destroyed; a stopped
// routine never resumes. Coroutine frames come from a pooled allocator, so a steady state of
// waiting and resuming routines allocates nothing.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace hunt {

class Component;
class RoutineScheduler;
struct RoutineChildAwaiter;

/// Identifies a started routine; stays valid (and reads as not running) after it ends.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 = no routine
    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

/// What a suspended routine is waiting for.
struct RoutineWait {
    enum class Kind : std::uint8_t { None, Seconds, SecondsRealtime, NextFrame, Until, Routine };
    Kind kind = Kind::None;
    double until = 0.0;               // scheduler clock value (scaled or real) to reach
    std::int64_t frame = 0;           // frame the wait began; resumes only on a later frame
    std::function<bool()> predicate;  // Kind::Until
    RoutineHandle routine;            // Kind::Routine
};

class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        RoutineHandle self;
        Component* owner = nullptr;
        RoutineWait wait;
        RoutineHandle child;  // the routine this one started with co_await and waits for

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        static void* operator new(std::size_t size);
        static void operator delete(void* pointer, std::size_t size) noexcept;

        // co_await of another routine: start it on the same owner and wait for it to end.
        RoutineChildAwaiter await_transform(Routine&& childRoutine) noexcept;
        template <class Awaitable>
        Awaitable&& await_transform(Awaitable&& awaitable) noexcept {
            return std::forward<Awaitable>(awaitable);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    /// Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, nullptr); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }
    Handle handle_;
};

// ---- awaitables -------------------------------------------------------------------------------

/// What `co_await SomeRoutine()` inside a routine becomes.
struct RoutineChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};

inline RoutineChildAwaiter Routine::promise_type::await_transform(Routine&& childRoutine) noexcept {
    return RoutineChildAwaiter{std::move(childRoutine)};
}

/// Waits `seconds` of scaled time; zero or less resumes on the next frame.
struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Waits `seconds` of real time (ignores Time::timeScale).
struct WaitSecondsRealtime {
    float seconds;
    explicit WaitSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Resumes in the routine step of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Goes on at once when the condition already holds, else tests it once per frame.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

/// Waits until the routine `handle` (started earlier on any owner) has ended.
struct WaitForRoutine {
    RoutineHandle routine;
    explicit WaitForRoutine(RoutineHandle h) : routine(h) {}
    bool await_ready() const noexcept { return !routine; }
    bool await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

}  // namespace hunt
