// The board's cards: made up front from a template, handed out first-free, never destroyed.
//
// Lifecycle: a scene component on the board. Init() (the board calls it once the record is
// loaded) makes `size` cards under the pool, all reserved; GetFreeView() grows the pool by one
// when every card is pinned.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace hunt {

class TaskView;

class TaskViewPool : public Component {
public:
    /// Cards made up front, >= 0.
    int size = 5;
    /// A card: its root carries a TaskView.
    Template taskViewTemplate;
    std::vector<Ref<TaskView>> taskViews;

    /// Makes cards until the pool holds `size` (a second call adds none).
    void Init();
    /// The first reserved card, or a new one.
    TaskView& GetFreeView();
    void ReserveAll();

    const char* TypeName() const override { return "TaskViewPool"; }

private:
    TaskView& Create();
};

}  // namespace hunt
