// The engine log as game code sees it: information, warning and error lines.
//
// Messages go to a replaceable sink. Until the application installs its own (spdlog, see
// engine/app/Log.h) they go to stderr. Tests install a capturing sink to assert on messages.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace hunt {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Debug {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Log(std::string_view message) { Write(LogLevel::Info, message); }
    static void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void LogError(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Replaces the sink; returns the previous one so a scope can restore it. Empty = stderr.
    static Sink SetSink(Sink sink);
};

/// Formats "{0}" / "{1}" placeholders in the game's log texts ("Failed get_levelZoneByType: {0}").
std::string FormatIndexed(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace hunt
