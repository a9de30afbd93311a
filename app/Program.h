// Dispatches a parsed command line to its program mode (play in a window or headless, save
// tools, content check, help, version) and returns the process exit code.
#pragma once

#include "app/CommandLine.h"

namespace hunt {

int RunProgram(const CommandLine& commandLine);

}  // namespace hunt
