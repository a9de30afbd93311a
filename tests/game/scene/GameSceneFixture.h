// The whole game scene as the program builds it (hub, hero, HUD, stations, locations) over an
// in-memory store, for tests that play the game: the panels shown are recorded with their times,
// and the hero can be walked along a path at running speed.
#pragma once

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "game/frame/UIController.h"
#include "game/hero/PlayerController.h"
#include "game/monsters/EnemyMonster.h"
#include "game/scene/GameSession.h"
#include "game/scene/StartupScene.h"
#include "game/tasks/Board.h"
#include "game/world/BarEventZone.h"
#include "game/world/Level.h"
#include "game/world/LocationController.h"
#include "support/SceneFixture.h"

namespace hunt::test {

class GameSceneFixture : public SceneFixture {
protected:
    /// Builds the scene; the loading screen has not run yet (Seconds(3) gets past it).
    void SetUp() override {
        SceneFixture::SetUp();
        Input::Reset();
        Canvas::SetScreenSize(540, 960);
        session = std::make_unique<GameSession>(GameSession::DefaultContentDirectory(), store);
        built = StartupScene::Build(*scene, *session);
        UIController::ShowUIPanelAloneAction.Subscribe(this, [this](UIPanelType t) {
            panels.push_back(t);
            panelTimes.push_back(Time::time);
        });
    }
    void TearDown() override {
        UIController::ShowUIPanelAloneAction.UnsubscribeAll(this);
        loop.reset();
        scene.reset();
        session.reset();
        SceneFixture::TearDown();
        Input::Reset();
    }

    PlayerData& Record() { return *session->playerStorage.ConcretePlayerData; }
    PlayerController& Hero() { return *built.hero; }
    Level* CurrentLevel() { return built.locations->CurrencyLevel.get(); }
    /// The current location's monster, or null.
    EnemyMonster* Monster() {
        Level* level = CurrentLevel();
        GameObject* object = level != nullptr ? level->CurrencyMonster.get() : nullptr;
        return object != nullptr ? object->GetComponent<EnemyMonster>() : nullptr;
    }
    /// A hunt for `monster` in the pine forest, taken as the board takes one.
    void TakeTask(MonsterType monster) {
        Record().PlayerWorld.AddPlayerTask(WorldType::Level_01, InterestType::Chest, monster);
        Board::PlayerTaskChangedAction.Raise();
    }
    /// Hub to location: the teleport, then until the game panel is back and the location loaded.
    void Travel() {
        Transform* zone = scene->Find("Hub")->transform().Find("Teleport/Zone");
        ASSERT_NE(zone, nullptr);
        Hero().transform().SetPosition(zone->position());
        const float until = Time::time + 20.0f;
        while ((panels.empty() || panels.back() != UIPanelType::Game || !built.locations->IsLocationLoaded) &&
               Time::time < until)
            Frames(1);
        ASSERT_NE(CurrentLevel(), nullptr);
    }
    /// Puts the hero on the beaten monster's finishing zone and plays until the swipe panel shows
    /// (5 s at most); false when there is no zone or it never asks.
    bool StandInTheFinishingZone() {
        BarEventZone* zone = Monster() != nullptr ? Monster()->eventZone.get() : nullptr;
        if (zone == nullptr) return false;
        const std::size_t before = panels.size();
        Hero().transform().SetPosition(zone->transform().position());
        const auto asked = [&] {
            for (std::size_t i = before; i < panels.size(); ++i) {
                if (panels[i] == UIPanelType::MiniGame) return true;
            }
            return false;
        };
        const float until = Time::time + 5.0f;
        while (!asked() && Time::time < until) Frames(1);
        return asked();
    }
    /// Walks the hero along `points` at `speed` metres per second, one step per frame.
    void WalkAlong(const std::vector<Vector3>& points, float speed = 5.0f) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            Vector3 at = points[i - 1];
            const Vector3 to = points[i];
            while (glm::length(to - at) > 1e-3f) {
                const Vector3 step = to - at;
                const float reach = speed / 60.0f;
                at = glm::length(step) <= reach ? to : at + glm::normalize(step) * reach;
                Hero().transform().SetPosition(at);
                Frames(1);
            }
        }
    }

    MemoryPrefsStore store;
    std::unique_ptr<GameSession> session;
    StartupScene::Built built;
    std::vector<UIPanelType> panels;
    std::vector<float> panelTimes;
};

}  // namespace hunt::test
