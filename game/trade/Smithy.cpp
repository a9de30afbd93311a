/*
 * Turns zone, panel and upgrade signals into three small reactions. OpenStore raises the same
 * panel channel that OnEnable listens to, so the arrow is hidden through ChangedUI and not by
 * OpenStore itself; a different panel raised on either channel brings it back. References to scene
 * parts are tested before use, so a smithy lacking one of them skips that reaction and keeps the
 * rest.
 */
#include "game/trade/Smithy.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/events/UIUpgradeBuildEvents.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/UIController.h"
#include "game/hero/PlayerController.h"
#include "game/world/BarEventZone.h"

namespace hunt {

void Smithy::OnEnable() {
    if (BarEventZone* zone = eventZone.get()) subscriptions_.Add(zone->OnInteractedAction, [this] { OpenStore(); });
    subscriptions_.Add(UIController::ShowUIPanelAloneAction, [this](UIPanelType p) { ChangedUI(p); });
    subscriptions_.Add(UIController::ShowUIPanelAlongAction, [this](UIPanelType p) { ChangedUI(p); });
    subscriptions_.Add(UIUpgradeBuildEvents::OnUpgradePlayerPropertyAction,
                       [this](PlayerPropertyType type) { OnUpgradePlayerProperty(type); });
}

// Pairs with the Adds in OnEnable: without the clearing, enabling again would add a second set of
// handlers.
void Smithy::OnDisable() { subscriptions_.Clear(); }

void Smithy::OpenStore() {
    UIController::ShowUIPanelAlongAction.Raise(UIPanelType::UpgradeBuild);
    PlayerController* hero = dependencyContainerSO != nullptr ? dependencyContainerSO->PlayerController.get() : nullptr;
    if (hero != nullptr && playerShopPoint) {
        hero->ChangePlayerPostion(*playerShopPoint, kShopWalkDuration, WorldType::Hub, true);
    }
}

void Smithy::ChangedUI(UIPanelType p) { ShowArrowUpgrade(p != UIPanelType::UpgradeBuild); }

void Smithy::ShowArrowUpgrade(bool _show) {
    if (Transform* arrow = arrowUpgradeTransform.get()) arrow->gameObject().SetActive(_show);
}

void Smithy::OnUpgradePlayerProperty(PlayerPropertyType /*_type*/) {
    if (ParticleSystem* effect = particleSystemUpgraded.get()) effect->Play();
}

}  // namespace hunt
