// The finished smithy: standing in its zone opens the upgrade window beside the game panel and
// walks the hero to the shop counter. The window does the buying; the smithy only plays its
// effect after each upgrade and hides its pointing arrow while the window is open.
//
// Lifecycle: a scene component on the building, which is active only once the smithy is bought.
// Listens to its zone, the two panel channels and OnUpgradePlayerPropertyAction while enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Subscriptions.h"
#include "game/types/PlayerPropertyType.h"
#include "game/types/UIPanelType.h"

namespace hunt {

class BarEventZone;
class DependencyContainer;
class ParticleSystem;
class Transform;

class Smithy : public Component {
public:
    /// Seconds the hero takes to walk to the counter.
    static constexpr float kShopWalkDuration = 0.3f;

    DependencyContainer* dependencyContainerSO = nullptr;
    /// Opens the shop.
    Ref<BarEventZone> eventZone;
    /// Where the hero stands while shopping.
    Ref<Transform> playerShopPoint;
    /// The arrow pointing at the smithy; hidden while the window is open.
    Ref<Transform> arrowUpgradeTransform;
    /// Played after each upgrade.
    Ref<ParticleSystem> particleSystemUpgraded;

    void OpenStore();
    void ChangedUI(UIPanelType p);
    void ShowArrowUpgrade(bool _show);
    void OnUpgradePlayerProperty(PlayerPropertyType _type);

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Smithy"; }

private:
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
