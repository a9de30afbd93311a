// What every content loader's fuzz target checks: whatever the bytes, loading ends with a value or
// a ContentError that names the file and says what is wrong. Anything else (another exception, a
// crash, a sanitizer report, a hang caught by -timeout) is a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/frame/ContentLoader.h"

namespace hunt::fuzz {

[[noreturn]] inline void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "content fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

template <typename Parse>
int LoadContent(const std::uint8_t* data, std::size_t size, const char* label, Parse parse) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        parse(text, label);
    } catch (const ContentError& error) {
        if (error.file() != label) Fail("the error names another file", error.what());
        if (error.problem().empty()) Fail("the error does not say what is wrong", error.what());
    }
    return 0;
}

}  // namespace hunt::fuzz
