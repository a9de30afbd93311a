/*
 * Switches the task selection panel's content on and off, and refreshes the accepted list when
 * shown so that it matches the player's record.
 */
#include "game/tasks/PanelSelectTasks.h"

#include "engine/core/GameObject.h"
#include "game/frame/UIController.h"
#include "game/tasks/SelectedTasks.h"

namespace hunt {

PanelSelectTasks::~PanelSelectTasks() { UIController::Remove(this); }

void PanelSelectTasks::Awake() { Init(); }

void PanelSelectTasks::Show() {
    if (panelContainer) panelContainer->SetActive(true);
    if (selectedTasks) selectedTasks->UpdateData();
}

void PanelSelectTasks::Hide() {
    if (panelContainer) panelContainer->SetActive(false);
}

}  // namespace hunt
