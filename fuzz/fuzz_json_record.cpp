// Fuzz target for reading record text (saves and imported files come from outside the game).
// Checks that ParseJson never throws or crashes, that any text it accepts survives
// ToCompactJson -> ParseJson unchanged, and that every typed reader copes with every member.
// Text nested deeper than kMaxJsonDepth must be refused with a reason, never crash.
//
// Built and run by tools/fuzz.sh (clang, libFuzzer, AddressSanitizer), seeded with the shipped
// content, the test records and deep-nesting cases.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/Json.h"

namespace {

enum class Kind : int8_t { A = 0, B = 1, C = 2 };

void ReadEveryWay(const hunt::OrderedJson& obj, const char* key, std::vector<std::string>* warnings) {
    bool b = false;
    int i = 0;
    int64_t i64 = 0;
    float f = 0.0f;
    double d = 0.0;
    std::string s;
    Kind k = Kind::A;
    std::vector<int> vi;
    std::vector<std::string> vs;
    std::vector<float> vf;
    std::vector<Kind> vk;
    hunt::ReadField(obj, key, b, warnings);
    hunt::ReadField(obj, key, i, warnings);
    hunt::ReadField(obj, key, i64, warnings);
    hunt::ReadField(obj, key, f, warnings);
    hunt::ReadField(obj, key, d, warnings);
    hunt::ReadField(obj, key, s, warnings);
    hunt::ReadField(obj, key, k, warnings);
    hunt::ReadEnumField(obj, key, k, Kind::A, Kind::C, warnings);
    hunt::ReadField(obj, key, vi, warnings);
    hunt::ReadField(obj, key, vs, warnings);
    hunt::ReadField(obj, key, vf, warnings);
    hunt::ReadField(obj, key, vk, warnings);
    hunt::FindObjectField(obj, key, warnings);
    hunt::FindArrayField(obj, key, warnings);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto parsed = hunt::ParseJson(text, &error);
    if (!parsed) {
        if (error.empty()) {
            std::abort();  // a refusal must say why
        }
        return 0;
    }
    const std::string compact = hunt::ToCompactJson(*parsed);
    const auto again = hunt::ParseJson(compact, &error);
    if (!again || *again != *parsed || hunt::ToCompactJson(*again) != compact) {
        std::abort();
    }
    (void)hunt::ToIndentedJson(*parsed);

    std::vector<std::string> warnings;
    ReadEveryWay(*parsed, "missing", &warnings);
    if (parsed->is_object()) {
        for (const auto& [key, value] : parsed->items()) {
            ReadEveryWay(*parsed, key.c_str(), &warnings);
        }
    }
    return 0;
}
