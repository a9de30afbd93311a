/*
 * Sends log lines to the installed sink, or to stderr while that is empty, and fills numbered
 * placeholders in message texts.
 */
#include "engine/core/Debug.h"

#include <cstdio>

namespace hunt {

namespace {
Debug::Sink& CurrentSink() {
    // Built on first use, so a log call during static initialisation finds a constructed sink.
    static Debug::Sink sink;
    return sink;
}
}  // namespace

void Debug::Write(LogLevel level, std::string_view message) {
    if (const auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    static constexpr const char* kNames[] = {"info", "warning", "error"};
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", kNames[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

Debug::Sink Debug::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

std::string FormatIndexed(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            std::size_t close = pattern.find('}', i);
            // Needs at least one character between the braces, so {} stays as text.
            if (close != std::string_view::npos && close > i + 1) {
                std::size_t index = 0;
                bool digits = true;
                for (std::size_t k = i + 1; k < close; ++k) {
                    if (pattern[k] < '0' || pattern[k] > '9') {
                        digits = false;
                        break;
                    }
                    index = index * 10 + static_cast<std::size_t>(pattern[k] - '0');
                }
                // For {1} with two arguments, index 1 picks the second and i jumps to the closing
                // brace; {2} fails the test and is copied as it stands.
                if (digits && index < args.size()) {
                    out.append(*(args.begin() + index));
                    i = close;
                    continue;
                }
            }
        }
        out.push_back(pattern[i]);
    }
    return out;
}

}  // namespace hunt
