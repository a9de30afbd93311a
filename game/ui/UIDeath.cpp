/*
 * Shows the death panel and, on the home button, sends the hero to the hub and revives him. Awake
 * binds the button to GoHome, and the destructor undoes the binding.
 */
#include "game/ui/UIDeath.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/frame/UIController.h"
#include "game/hero/AnimationController.h"
#include "game/hero/HeroStats.h"
#include "game/hero/PlayerController.h"
#include "game/ui/HomeTrip.h"

namespace hunt {

UIDeath::~UIDeath() {
    UIController::Remove(this);
    // The handler points at this panel; a button that outlives it must not call it.
    if (buttonHome) buttonHome->onClick.RemoveAllListeners();
}

void UIDeath::Awake() {
    Init();
    if (!buttonHome) return;
    buttonHome->onClick.RemoveAllListeners();
    buttonHome->onClick.AddListener([this] { GoHome(); });
}

void UIDeath::GoHome() {
    // Raised before the hero is moved, so the request for the covering screen comes ahead of the
    // trip.
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::ChangeLocation);
    PlayerController* hero = HomeTrip::SendHeroToHub(dependencyContainerSO);
    // With no hero returned there is nobody to revive, but the screen change has already been
    // requested.
    if (hero == nullptr) return;
    // Health and pose are restored separately, so a hero lacking one of the two components still
    // gets the other.
    if (HeroStats* stats = hero->HeroStats.get()) stats->SetHealth(stats->MaxHealth);
    if (AnimationController* animation = hero->AnimationController.get()) animation->SetDeath(false);
}

void UIDeath::Show() {
    if (panelContainer) panelContainer->SetActive(true);
}

void UIDeath::Hide() {
    if (panelContainer) panelContainer->SetActive(false);
}

}  // namespace hunt
