// Shared set-up of the player record tests: a seeded run generator, the engine log captured, and a
// check that no record left a listener behind.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/signal/Channel.h"

namespace hunt::test {

class PlayerRecordFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Random::InitState(20240501);
        previousSink_ = Debug::SetSink(
            [this](LogLevel level, std::string_view message) { log.emplace_back(level, std::string(message)); });
    }

    void TearDown() override { Debug::SetSink(std::move(previousSink_)); }

    /// Lines logged at `level`.
    std::vector<std::string> Logged(LogLevel level) const {
        std::vector<std::string> lines;
        for (const auto& [l, text] : log) {
            if (l == level) {
                lines.push_back(text);
            }
        }
        return lines;
    }

    static std::string Join(const std::vector<std::string>& lines) {
        std::string out;
        for (const auto& line : lines) {
            out += line + "\n";
        }
        return out;
    }

    std::vector<std::pair<LogLevel, std::string>> log;

private:
    Debug::Sink previousSink_;
};

/// Every test leaves the channels as it found them: records unsubscribe when they go.
inline void ExpectNoListenersLeft() {
    const auto left = ChannelRegistry::ChannelsWithListeners();
    std::string names;
    for (const auto& name : left) {
        names += name + "; ";
    }
    EXPECT_TRUE(left.empty()) << "listeners left: " << names;
}

}  // namespace hunt::test
