// The loading screen, and the entry point of the game's own logic: it loads the player record,
// raises the start-up channels of GameManager in their fixed order and hands over to the game
// panel about 2.8 s after it appears.
//
// Lifecycle: one scene component on the loading screen's canvas; registers as the Promo panel
// when created and leaves the panel list when destroyed. Its sequence runs once per scene load:
// shown by GameStartAction, filling (2 s), waiting for the record, game started (fade 0.5 s),
// hidden when the game panel is shown alone.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/signal/Subscriptions.h"
#include "game/frame/IInterfacePanel.h"

namespace hunt {

class CanvasGroup;
class DependencyContainer;
class GameObject;
class PlayerStorage;
class RectTransform;
class Text;

class PromoPanelController : public Component, public IInterfacePanel {
public:
    /// Width and height of the full progress bar fill, canvas units.
    static constexpr float kFillWidth = 676.0f;
    static constexpr float kFillHeight = 60.0f;
    static constexpr float kFillSeconds = 2.0f;

    UIPanelType uiPanelType = UIPanelType::Promo;
    Ref<GameObject> panelContainer;
    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    Ref<CanvasGroup> canvasGroupPromo;
    Ref<RectTransform> loadingFill;
    Ref<Text> loadingText;
    Ref<Text> buildVersionText;
    std::string builVersionPrefixString = "ver.";

    ~PromoPanelController() override;

    UIPanelType PanelType() const override { return uiPanelType; }
    void Show() override;
    void Hide() override;

    /// Listener of GameStartAction: full opacity, then this panel alone.
    void ShowPromo();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "PromoPanelController"; }

private:
    Routine TextRoutine();
    Routine LoadRoutine();
    Routine FinishRoutine();
    void SetInGame(bool value);
    void SetMainCameraOn(bool on);

    Subscriptions subscriptions_{this};
};

}  // namespace hunt
