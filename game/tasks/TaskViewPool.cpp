/*
 * Keeps the board's cards in one list and reuses those whose object is inactive. A card returned
 * by GetFreeView still counts as free until its Config activates it, so it must be pinned before
 * the next one is requested.
 */
#include "game/tasks/TaskViewPool.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "game/tasks/TaskView.h"

namespace hunt {

void TaskViewPool::Init() {
    while (static_cast<int>(taskViews.size()) < size) Create();
}

TaskView& TaskViewPool::GetFreeView() {
    for (const Ref<TaskView>& view : taskViews) {
        if (view && !view->IsBusy()) return *view;
    }
    return Create();
}

void TaskViewPool::ReserveAll() {
    for (const Ref<TaskView>& view : taskViews) {
        if (view) view->Reserve();
    }
}

TaskView& TaskViewPool::Create() {
    GameObject& object = taskViewTemplate.Instantiate(scene(), &transform());
    TaskView* view = object.GetComponent<TaskView>();
    HUNT_ASSERT(view != nullptr, "TaskViewPool::taskViewTemplate must put a TaskView on the card's root");
    taskViews.emplace_back(view);
    // Leaves the new card inactive, which is how GetFreeView recognises a free one.
    view->Reserve();
    return *view;
}

}  // namespace hunt
