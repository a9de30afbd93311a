/*
 * Turns one press of Esc into one step back through whatever is open, or into the quit question on
 * the bare game panel. Update hands the key to Press, which tries the open things in a fixed order
 * and stops at the first that applies. The panel now showing is remembered in current_, fed by the
 * panel-switch channel while the component is enabled. Whether the question is up is read from its
 * object's active flag, so there is no second flag to keep in step.
 */
#include "game/ui/EscapeKey.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/UIController.h"
#include "game/tasks/Board.h"
#include "game/tasks/TaskView.h"
#include "game/ui/InfoBarController.h"
#include "game/ui/UIUpgradeBuild.h"

namespace hunt {

void EscapeKey::Awake() {
    if (Button* quit = quitButton.get()) quit->onClick.AddListener([] { Application::RequestQuit(); });
    if (Button* stay = stayButton.get()) stay->onClick.AddListener([this] { Ask(false); });
    Ask(false);
}

void EscapeKey::OnEnable() {
    subscriptions_.Add(UIController::ShowUIPanelAloneAction, [this](UIPanelType type) {
        current_ = type;
        // A question left up would stay over the panel just switched to, so a switch to a panel
        // other than Game takes it down.
        if (type != UIPanelType::Game) Ask(false);
    });
}

void EscapeKey::OnDisable() { subscriptions_.Clear(); }

void EscapeKey::Update() {
    if (Input::GetKeyDown(Key::Escape)) Press();
}

bool EscapeKey::IsAsking() const {
    const GameObject* question = quitQuestion.get();
    return question != nullptr && question->activeSelf();
}

void EscapeKey::Ask(bool ask) {
    if (GameObject* question = quitQuestion.get()) question->SetActive(ask);
}

void EscapeKey::Press() {
    if (IsAsking()) {
        Ask(false);
        return;
    }
    if (InfoBarController* bar = infoBar.get()) {
        if (bar->settingsPanel && bar->settingsPanel->gameObject().activeSelf()) {
            bar->SettingsDisplayStatus(false);
            return;
        }
    }
    if (UIUpgradeBuild* window = scene().FindObjectOfType<UIUpgradeBuild>()) {
        if (window->panelContainer && window->panelContainer->activeSelf()) {
            // As its own close button does.
            if (Button* close = window->buttonClose.get()) close->Click();
            // An open window uses up the press even if it has no close button, so the board and
            // the quit question are not reached.
            return;
        }
    }
    if (current_ == UIPanelType::SelectTasks) {
        if (Board* board = scene().FindObjectOfType<Board>()) {
            // A card held up goes back first, as its own X does; then the board closes.
            if (TaskView* card = board->ShowedTask()) {
                if (Button* close = card->buttonClose.get()) close->Click();
                return;
            }
            board->ExitBoard();
        }
        // On the board panel the press ends here, even when no Board is found.
        return;
    }
    if (current_ == UIPanelType::Game) Ask(true);
}

}  // namespace hunt
