#include "game/ui/UIMiniGame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Input.h"
#include "game/frame/UIController.h"

namespace hunt {

UIMiniGame::~UIMiniGame() {
    UIController::Remove(this);
    // The entries call back into this panel; a pointer source that outlives it must not.
    if (eventTrigger) eventTrigger->triggers.clear();
}

void UIMiniGame::Awake() {
    Init();
    if (!eventTrigger) return;
    eventTrigger->triggers.clear();
    eventTrigger->AddEntry(EventTriggerType::PointerDown,
                           [this](const PointerEventData& data) { startMousePosition = data.position; });
    eventTrigger->AddEntry(EventTriggerType::PointerUp, [this](const PointerEventData& data) {
        if (data.position.y < startMousePosition.y - kSwipeDistance) SwipedSucceffulyAction.Raise();
    });
}

bool UIMiniGame::SwipeKeyPressed() {
    return Input::GetKeyDown(Key::DownArrow) || Input::GetKeyDown(Key::S) || Input::GetKeyDown(Key::Space) ||
           Input::GetKeyDown(Key::Return) || Input::GetButtonDown(GamepadButton::A) ||
           Input::GetButtonDown(GamepadButton::DPadDown);
}

void UIMiniGame::Update() {
    // Only while the panel shows: the same keys steer the hero and press buttons elsewhere.
    if (panelContainer && panelContainer->activeInHierarchy() && SwipeKeyPressed()) SwipedSucceffulyAction.Raise();
}

void UIMiniGame::Show() {
    if (panelContainer) panelContainer->SetActive(true);
}

void UIMiniGame::Hide() {
    if (panelContainer) panelContainer->SetActive(false);
}

}  // namespace hunt
