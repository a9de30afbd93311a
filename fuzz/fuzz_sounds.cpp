// Fuzz target for SoundsStorage (content/sounds.json): see ContentFuzz.h for what it checks.
// Built and run by tools/fuzz.sh, seeded with the shipped file.
#include "game/fx/SoundsStorage.h"

#include "fuzz/ContentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return hunt::fuzz::LoadContent(data, size, "content/sounds.json", [](std::string_view text, const char* label) {
        hunt::SoundsStorage::Parse(text, label);
    });
}
