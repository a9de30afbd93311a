/*
 * Prints one progress line in separate writes to stdout, stamp, caller's words and newline, then
 * flushes; it keeps no state.
 */
#include "app/bot/Report.h"

#include <cstdarg>
#include <cstdio>

#include "engine/core/Time.h"

namespace hunt::bot {

void Report::Say(const char* format, ...) {
    std::printf("[%7.2f s] autoplay: ", Time::unscaledTime);
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::putchar('\n');
    std::fflush(stdout);
}

}  // namespace hunt::bot
