// The engine log on spdlog: error, warning and information lines with a time stamp on stderr.
//
// Lifecycle: Log::Init() once at start-up routes every Debug::Log* call here; Log::Shutdown()
// flushes and restores the default sink. Tests may skip Init and use Debug's capture instead.
#pragma once

#include "engine/core/Debug.h"

namespace hunt {

class Log {
public:
    /// `minimum`: lines below this level are dropped (Info shows everything).
    static void Init(LogLevel minimum = LogLevel::Info);
    static void Shutdown();
};

}  // namespace hunt
