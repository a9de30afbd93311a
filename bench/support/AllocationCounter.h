// Counts heap allocations made by this program, for benchmarks that report allocations per frame.
//
// The global operator new/delete of every benchmark program are replaced (AllocationCounter.cpp),
// so counting costs nothing while it is off. Only allocations of the thread that called Begin
// count (background work such as sounds being made is not part of a frame). Set
// HUNT_BENCH_TRACE_ALLOCS=1 to print a backtrace of the first few allocations made while counting
// (resolve with addr2line -Cfe <program>).
#pragma once

#include <cstddef>

namespace hunt::bench {

class AllocationCounter {
public:
    /// Starts counting from zero; with `trace`, honours HUNT_BENCH_TRACE_ALLOCS.
    static void Begin(bool trace = false);
    /// Pauses counting (the count is kept) and returns the count so far.
    static std::size_t Pause();
    /// Goes on counting without resetting.
    static void Resume();
    static std::size_t Count();
};

}  // namespace hunt::bench
