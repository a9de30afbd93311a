/*
 * Replaces the program's global operator new and delete with versions over malloc and free that
 * can count requests. Each replaced new passes through NoteAllocation, which adds to the count
 * only between Begin or Resume and Pause, and only on the thread that called Begin. The state is
 * global to the program, so there is one count at a time and a new Begin discards the previous
 * one.
 */
#include "support/AllocationCounter.h"

#include <execinfo.h>
#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <new>

namespace {

bool g_counting = false;
std::size_t g_allocations = 0;
// Only the thread that began counting is counted: background work (sounds being made) is not
// part of the frames being measured.
pthread_t g_countedThread{};
int g_tracesLeft = 0;
// Set while a trace is printed: an operator new reached from inside the printing is still counted
// but does not start a trace of its own.
bool g_tracing = false;

void NoteAllocation() {
    if (!g_counting || pthread_equal(pthread_self(), g_countedThread) == 0) return;
    ++g_allocations;
    if (g_tracesLeft > 0 && !g_tracing) {
        g_tracing = true;  // backtrace() may allocate the first time
        --g_tracesLeft;
        void* frames[48];
        const int depth = backtrace(frames, 48);
        std::fprintf(stderr, "---- allocation inside a measured frame ----\n");
        // Writes straight to descriptor 2 (stderr), where backtrace_symbols would allocate an
        // array of strings.
        backtrace_symbols_fd(frames, depth, 2);
        g_tracing = false;
    }
}

void* Allocate(std::size_t size) {
    NoteAllocation();
    // malloc(0) may return null, which the next line would take for a failure, so an empty request
    // asks for one byte.
    void* p = std::malloc(size != 0 ? size : 1);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    NoteAllocation();
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 20
    // bytes at 16 become 35 / 16 * 16 = 32.
    void* p = std::aligned_alloc(align, ((size != 0 ? size : 1) + align - 1) / align * align);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

namespace hunt::bench {

void AllocationCounter::Begin(bool trace) {
    g_allocations = 0;
    g_countedThread = pthread_self();
    g_tracesLeft = 0;
    if (trace) {
        // 1 traces the first five; a larger number traces that many.
        if (const char* env = std::getenv("HUNT_BENCH_TRACE_ALLOCS"); env != nullptr) {
            const int wanted = std::atoi(env);
            // Zero, a negative number or text that is not a number gives no traces.
            g_tracesLeft = wanted == 1 ? 5 : std::max(wanted, 0);
        }
    }
    g_counting = true;
}

std::size_t AllocationCounter::Pause() {
    g_counting = false;
    return g_allocations;
}

// The counted thread stays the one that called Begin, whichever thread resumes.
void AllocationCounter::Resume() { g_counting = true; }

std::size_t AllocationCounter::Count() { return g_allocations; }

}  // namespace hunt::bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// Reports failure by returning null, so it cannot go through Allocate: an exception leaving a
// noexcept function ends the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    NoteAllocation();
    return std::malloc(size != 0 ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    NoteAllocation();
    return std::malloc(size != 0 ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
// free takes memory from both malloc and aligned_alloc, so every form of delete ends here and the
// size and alignment go unused.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
