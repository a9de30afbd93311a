// The desktop's Esc key. It closes what is open, the innermost first: the quit question, the
// settings drawer, the task card held up at the board, the board, the upgrade window. On the bare
// game panel it asks whether to quit ("Quit the game?" QUIT / STAY); QUIT ends the run as closing
// the window does, and the record is saved on the way out.
//
// Lifecycle: one scene component beside the HUD; reads the key in Update and follows the panel
// switches (UIController's channels) while enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Subscriptions.h"
#include "game/types/UIPanelType.h"

namespace hunt {

class Board;
class Button;
class GameObject;
class InfoBarController;
class UIUpgradeBuild;

class EscapeKey : public Component {
public:
    Ref<GameObject> quitQuestion;  ///< the question's panel, inactive until asked
    Ref<Button> quitButton;
    Ref<Button> stayButton;
    Ref<InfoBarController> infoBar;

    /// What one press of Esc does now.
    void Press();
    bool IsAsking() const;
    UIPanelType CurrentPanel() const { return current_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    const char* TypeName() const override { return "EscapeKey"; }

private:
    void Ask(bool ask);

    UIPanelType current_ = UIPanelType::None;
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
