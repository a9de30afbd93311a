// Fuzz target for BalanceLoader (content/balance.json): see ContentFuzz.h for what it checks.
// Built and run by tools/fuzz.sh, seeded with the shipped file.
#include "game/frame/BalanceLoader.h"

#include "fuzz/ContentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return hunt::fuzz::LoadContent(data, size, "content/balance.json", [](std::string_view text, const char* label) {
        hunt::BalanceLoader::Parse(text, label);
    });
}
