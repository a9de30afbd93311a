// The bot's account of its play: what it got done (stations reached, tasks finished, deaths,
// goals it got stuck on) and the lines it prints as it goes.
//
// Lifecycle: one per bot, for the whole run; the counters only rise.
#pragma once

namespace hunt::bot {

struct Report {
    int reached = 0;    ///< hub stations whose zone the hero walked into (each arrival once)
    int tasksDone = 0;  ///< hunts finished with the swipe
    int deaths = 0;     ///< death panels shown
    int stuck = 0;      ///< goals given up after their time

    /// Prints "[time] autoplay: " and the formatted words as one line, flushed at once, so the
    /// line stands in order with the runner's progress lines.
    static void Say(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 1, 2)))
#endif
        ;
};

}  // namespace hunt::bot
