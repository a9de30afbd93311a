// Test fixture: the panel switcher, a game panel and the upgrade window as the game builds it, a
// fresh player record and a balance whose three properties have three levels each. A stand-in
// camera rig finishes every camera switch at once, so the window opens without waiting.
//
// Balance (level 1 / 2 / 3, price of level 2 / 3 before and after rounding to 5):
//   AttackForce 10 / 15 / 20, price 23 -> 25, 47 -> 45
//   FindRange    4 /  6 /  8, price 17 -> 15, 35 -> 35
//   BagSize      3 /  5 /  7, price 31 -> 30, 63 -> 65
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CineCameraController.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameStorage.h"
#include "game/frame/UIController.h"
#include "game/frame/VibrationController.h"
#include "game/kit/BuildContext.h"
#include "game/player/PlayerStorage.h"
#include "game/resources/ResourcesBuilder.h"
#include "game/ui/GamePanelController.h"
#include "game/ui/ItemView.h"
#include "game/ui/UIUpgradeBuild.h"
#include "game/ui/UpgradeWindowBuilder.h"
#include "support/SceneFixture.h"

namespace hunt::test {

inline PlayerPropertySet TestPropertySet(PlayerPropertyType type, float value1, float value3, float price3) {
    PlayerPropertySet set;
    set.PlayerPropertyType = type;
    set.Title = "Title";
    set.CaptionFormatString = "now {0}, next +{1}";
    set.BalanceCurve = AnimationCurve::Linear(1.0f, value1, 3.0f, value3);
    // Halfway values (x.5) keep the truncation clear of float error.
    set.PriceCurve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, price3);
    return set;
}

class UpgradeWindowFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Canvas::SetScreenSize(1080, 1920);
        VibrationController::ResetCounters();
        playerStorage = std::make_unique<PlayerStorage>(store);
        playerStorage->LoadPlayer();
        Balance& balance = gameStorage.gameParameters.Balance;
        balance.playerPropertySets = {TestPropertySet(PlayerPropertyType::AttackForce, 10.0f, 20.5f, 47.0f),
                                      TestPropertySet(PlayerPropertyType::FindRange, 4.0f, 8.5f, 35.0f),
                                      TestPropertySet(PlayerPropertyType::BagSize, 3.0f, 7.5f, 63.0f)};
        gameStorage.ConnectPlayerStorage(*playerStorage);
        cameraId = CineCameraController::ChangeCameraAction.Subscribe(
            this, [this](CameraType type, float, const std::function<void()>& done) {
                cameraRequests.push_back(type);
                if (done) done();
            });

        Scene::BuildScope scope(*scene);
        Make("UIController").AddComponent<UIController>();
        Canvas& canvas = Canvas::Create(*scene, "GameCanvas");
        gamePanel = &canvas.gameObject().AddComponent<GamePanelController>();
        gamePanel->dependencyContainerSO = &dependencies;
        GameObject& container = CreateUIObject(*scene, "PanelContainer", &canvas.transform());
        gamePanel->panelContainer = &container;
        built = UpgradeWindowBuilder::Build(Context());
    }

    BuildContext Context() {
        return BuildContext{*scene, dependencies, gameStorage, *playerStorage, ResourcesBuilder::BuiltInStorage()};
    }

    void TearDown() override {
        CineCameraController::ChangeCameraAction.Unsubscribe(this, cameraId);
        loop.reset();
        scene.reset();
        playerStorage.reset();  // its task list listens to a global channel
        VibrationController::ResetCounters();
        SceneFixture::TearDown();
    }

    PlayerData& Record() { return *playerStorage->ConcretePlayerData; }
    UIUpgradeBuild& Window() { return *built.window; }
    bool WindowOpen() const { return built.window->panelContainer->activeSelf(); }

    void SetCoins(int coins) {
        PlayerInventory& inventory = Record().PlayerInventory;
        inventory.DropResource(ResourceType::Coin, inventory.GetResourceCount(ResourceType::Coin));
        inventory.AddResource(ResourceType::Coin, coins);
    }
    int Coins() { return Record().PlayerInventory.GetResourceCount(ResourceType::Coin); }

    void Open() {
        UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
        UIController::ShowUIPanelAlongAction.Raise(UIPanelType::UpgradeBuild);
        Seconds(1.5f);  // slide in and every row's entrance
    }

    /// The shown row of `type`, or null.
    ItemView* Row(PlayerPropertyType type) {
        for (ItemView* item : built.window->itemUpgrades) {
            if (item->IsBusy && item->PropertySet != nullptr && item->PropertySet->PlayerPropertyType == type)
                return item;
        }
        return nullptr;
    }
    int ShownRows() {
        int shown = 0;
        for (ItemView* item : built.window->itemUpgrades) shown += item->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }

    MemoryPrefsStore store;
    GameStorage gameStorage;
    DependencyContainer dependencies;
    std::unique_ptr<PlayerStorage> playerStorage;
    GamePanelController* gamePanel = nullptr;
    UpgradeWindowBuilder::Built built;
    ListenerId cameraId = kNoListener;
    std::vector<CameraType> cameraRequests;
};

}  // namespace hunt::test
