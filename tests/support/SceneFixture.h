// Test fixture: a fresh scene and a frame loop at 60 frames per second, with Time reset, and a
// check that the test left no listener on any global channel behind.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/signal/Channel.h"

namespace hunt::test {

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        scene = std::make_unique<Scene>();
        loop = std::make_unique<FrameLoop>(*scene);
    }
    void TearDown() override {
        loop.reset();
        scene.reset();
        auto leftovers = ChannelRegistry::ChannelsWithListeners();
        EXPECT_TRUE(leftovers.empty()) << "listeners left after teardown: " << Join(leftovers);
        Time::Reset();
    }

    GameObject& Make(const std::string& name = "object", Transform* parent = nullptr) {
        return scene->CreateGameObject(name, parent);
    }
    void Frames(int count) { loop->RunFrames(count); }
    void Seconds(float seconds) { loop->RunSeconds(seconds); }

    static std::string Join(const std::vector<std::string>& items) {
        std::string out;
        for (const auto& item : items) out += item + "; ";
        return out;
    }

    std::unique_ptr<Scene> scene;
    std::unique_ptr<FrameLoop> loop;
};

}  // namespace hunt::test
