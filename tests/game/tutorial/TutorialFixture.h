// A hero in a bare hub with the tutorial's controller, its arrow (body and marker) and a loaded
// player record; steps are made on demand at a given place. Shared by the tutorial's tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/events/GameManagerEvents.h"
#include "game/events/TutorialControllerEvents.h"
#include "game/hero/HeroFixture.h"
#include "game/player/PlayerStorage.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/tutorial/TutorialTargetArrow.h"
#include "game/tutorial/TutorialTargetBuyer.h"

namespace hunt::test {

class TutorialFixture : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        playerStorage.ConcretePlayerData = std::make_unique<PlayerData>();
        Scene::BuildScope scope(*scene);
        GameObject& root = Make("Tutorial");
        controller = &root.AddComponent<TutorialController>();
        controller->dependencyContainerSO = &container;
        GameObject& markerObject = Make("TutorialTargetArrow", &root.transform());
        marker = &markerObject.AddComponent<TutorialTargetArrow>();
        marker->bodyContainer = &Make("MarkerBody", &markerObject.transform());
        GameObject& arrowObject = Make("TutorialArrow", &root.transform());
        tutorialArrow = &arrowObject.AddComponent<TutorialArrow>();
        tutorialArrow->dependencyContainerSO = &container;
        tutorialArrow->tutorialTargetArrow = marker;
        GameObject& body = Make("ArrowBody", &arrowObject.transform());
        body.SetActive(false);
        tutorialArrow->arrowTransform = &body;
        TutorialControllerEvents::TutorialTargetChangedAction.Subscribe(this, [this] { ++changed; });
    }
    void TearDown() override {
        TutorialControllerEvents::TutorialTargetChangedAction.UnsubscribeAll(this);
        // Scene first (its components read the record), then the record, whose world progress
        // listens to a global channel, then the leak check.
        script.reset();
        loop.reset();
        scene.reset();
        playerStorage.ConcretePlayerData.reset();
        HeroFixture::TearDown();
    }

    template <class T = TutorialTarget>
    T& Step(const std::string& name, int priority, Vector3 at = Vector3(0.0f)) {
        Scene::BuildScope scope(*scene);
        GameObject& object = Make(name);
        object.transform().SetPosition(at);
        T& target = object.template AddComponent<T>();
        target.dependencyContainerSO = &container;
        target.playerStorageSO = &playerStorage;
        target.Priority = priority;
        return target;
    }
    /// The start-up's level start: steps join, the arrow takes the hero and the current step.
    void LevelStart() { GameManagerEvents::LevelStartAction.Raise(); }
    PlayerInventory& Inventory() { return playerStorage.ConcretePlayerData->PlayerInventory; }

    TutorialController* controller = nullptr;
    TutorialArrow* tutorialArrow = nullptr;
    TutorialTargetArrow* marker = nullptr;
    int changed = 0;
};

}  // namespace hunt::test
