/*
 * Sends Debug's messages to a spdlog logger registered as "hunt", which Init() configures and
 * Shutdown() detaches before flushing.
 */
#include "engine/app/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace hunt {

void Log::Init(LogLevel minimum) {
    auto logger = spdlog::get("hunt");
    // Creating a second logger under a registered name throws, so a repeated Init() reuses the
    // first and only changes its settings.
    if (!logger) logger = spdlog::stderr_color_mt("hunt");
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    switch (minimum) {
        case LogLevel::Info:
            logger->set_level(spdlog::level::info);
            break;
        case LogLevel::Warning:
            logger->set_level(spdlog::level::warn);
            break;
        case LogLevel::Error:
            logger->set_level(spdlog::level::err);
            break;
    }
    Debug::SetSink([logger](LogLevel level, std::string_view message) {
        switch (level) {
            case LogLevel::Info:
                // Passed as an argument, not as the format, so braces in a message print
                // unchanged.
                logger->info("{}", message);
                break;
            case LogLevel::Warning:
                logger->warn("{}", message);
                break;
            case LogLevel::Error:
                logger->error("{}", message);
                break;
        }
    });
}

void Log::Shutdown() {
    Debug::SetSink(nullptr);
    if (auto logger = spdlog::get("hunt")) logger->flush();
}

}  // namespace hunt
