// The `hunt` executable: parses the command line and hands over to the program mode asked for.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto commandLine = hunt::CommandLine::Parse(args, error);
    if (!commandLine) {
        std::fprintf(stderr, "hunt: %s\n\n%s", error.c_str(), hunt::CommandLine::Usage().c_str());
        return hunt::kExitUsage;
    }
    return hunt::RunProgram(*commandLine);
}
