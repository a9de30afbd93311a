#include "game/trade/Smithy.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/UIController.h"
#include "game/hero/PlayerController.h"
#include "game/world/BarEventZone.h"
#include "game/events/UIUpgradeBuildEvents.h"

namespace hunt {

void Smithy::OnEnable() {
    if (BarEventZone* zone = eventZone.get()) {
        subscribedZone_ = zone;
        zoneId_ = zone->OnInteractedAction.Subscribe(this, [this] { OpenStore(); });
    }
    aloneId_ = UIController::ShowUIPanelAloneAction.Subscribe(this, [this](UIPanelType p) { ChangedUI(p); });
    alongId_ = UIController::ShowUIPanelAlongAction.Subscribe(this, [this](UIPanelType p) { ChangedUI(p); });
    upgradeId_ = UIUpgradeBuildEvents::OnUpgradePlayerPropertyAction.Subscribe(
        this, [this](PlayerPropertyType type) { OnUpgradePlayerProperty(type); });
}

void Smithy::OnDisable() {
    if (BarEventZone* zone = subscribedZone_.get()) zone->OnInteractedAction.Unsubscribe(this, zoneId_);
    subscribedZone_ = nullptr;
    UIController::ShowUIPanelAloneAction.Unsubscribe(this, aloneId_);
    UIController::ShowUIPanelAlongAction.Unsubscribe(this, alongId_);
    UIUpgradeBuildEvents::OnUpgradePlayerPropertyAction.Unsubscribe(this, upgradeId_);
}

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
