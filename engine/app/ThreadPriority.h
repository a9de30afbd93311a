// Scheduling of the program's own threads.
//
// Lifecycle: stateless; called by a thread about itself.
#pragma once

namespace hunt {

class ThreadPriority {
public:
    /// This thread, and every thread it starts from now on, gives way to the others when the cores
    /// are busy: background loading behind a loading screen must not hold up the frame showing it.
    /// It can never be raised again (that needs privileges), so call it only on a thread that does
    /// nothing but such work. Quietly does nothing where the system does not allow it.
    static void LowerForBackgroundWork();
};

}  // namespace hunt
