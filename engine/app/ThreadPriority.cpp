#include "engine/app/ThreadPriority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace hunt {

void ThreadPriority::LowerForBackgroundWork() {
    // On Linux the nice value belongs to the thread, and threads it starts inherit it. Ten steps
    // weigh about a tenth of a normal thread: the drawing thread comes first, yet the loading is not
    // starved when other programs keep the cores busy.
    constexpr int kNiceness = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
}

}  // namespace hunt
