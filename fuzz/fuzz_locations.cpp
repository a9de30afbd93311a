// Fuzz target for LocationsStorage (content/locations.json): see ContentFuzz.h for what it checks.
// Built and run by tools/fuzz.sh, seeded with the shipped file. Every accepted input builds its
// navigation meshes; the run-long cache is emptied after each so the fuzzer's memory stays flat.
#include "engine/nav/NavMeshTemplate.h"
#include "game/world/LocationsStorage.h"

#include "fuzz/ContentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int result = hunt::fuzz::LoadContent(
        data, size, "content/locations.json",
        [](std::string_view text, const char* label) { hunt::LocationsStorage::Parse(text, label); });
    hunt::NavMeshTemplate::ClearCache();
    return result;
}
