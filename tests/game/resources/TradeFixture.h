// A real hero in a small hub with the resource pools, a loaded player record wired into the hero's
// resource stack, and a record of every marker raised. Shared by the stack and buyer tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/store/MemoryPrefsStore.h"
#include "game/enemies/HitPointController.h"
#include "game/events/StationNoticeEvents.h"
#include "game/frame/ResourcesStorage.h"
#include "game/hero/HeroFixture.h"
#include "game/hero/ResourcesStack.h"
#include "game/player/PlayerStorage.h"
#include "game/resources/ResourcesBuilder.h"

namespace hunt::test {

class TradeFixture : public HeroFixture {
protected:
    struct Marker {
        Vector3 position;
        int count = 0;
        std::string text;
        float scale = 0.0f;
    };

    void SetUp() override {
        HeroFixture::SetUp();
        playerStorage = std::make_unique<PlayerStorage>(store);
        playerStorage->ConcretePlayerData = std::make_unique<PlayerData>();
        {
            Scene::BuildScope scope(*scene);
            pools = ResourcesBuilder::BuildPools(*scene, container);
        }
        stack = player->ResourcesStack.get();
        stack->playerStorageSO = playerStorage.get();
        stack->resourcesStorageSO = &ResourcesBuilder::BuiltInStorage();
        stack->dependencyContainerSO = &container;
        HitPointController::PlayHitPointAction.Subscribe(this, [this](Vector3 p, int count, Color, Sprite, float s) {
            markers.push_back({p, count, {}, s});
        });
        HitPointController::PlayHitPointStringAction.Subscribe(
            this, [this](Vector3 p, std::string text, Color, Sprite, float s) {
                markers.push_back({p, 0, text, s});
            });
        StationNoticeEvents::ShowNoticeAction.Subscribe(this, [this](std::string text, Color, Sprite icon) {
            notices.push_back({text, icon.name});
        });
        Frames(1);
    }
    void TearDown() override {
        HitPointController::PlayHitPointAction.UnsubscribeAll(this);
        HitPointController::PlayHitPointStringAction.UnsubscribeAll(this);
        StationNoticeEvents::ShowNoticeAction.UnsubscribeAll(this);
        // Scene first (its components read the record), then the record, whose world progress
        // listens to a global channel, then the leak check.
        script.reset();
        loop.reset();
        scene.reset();
        playerStorage.reset();
        HeroFixture::TearDown();
    }

    PlayerInventory& Inventory() { return playerStorage->ConcretePlayerData->PlayerInventory; }
    int Coins() { return Inventory().GetResourceCount(ResourceType::Coin); }

    MemoryPrefsStore store;
    std::unique_ptr<PlayerStorage> playerStorage;
    TradePools pools;
    ResourcesStack* stack = nullptr;
    std::vector<Marker> markers;
    struct Notice {
        std::string text;
        std::string icon;
    };
    std::vector<Notice> notices;  ///< station notices: what the banner would show
};

}  // namespace hunt::test
