// The hub's villagers, made up front from the visitor template and handed out one by one: the first
// inactive one in list order, or a new one when all are out. Never shrinks; visitors come back by
// deactivation.
//
// Lifecycle: a component on its own object; the visitors live under it. Init() makes the first
// `size` visitors (VisitorsController calls it once the player record is loaded).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace hunt {

class Visitor;

class VisitorsPool : public Component {
public:
    /// Visitors made by Init().
    int size = 10;
    /// Builds one villager whose root carries a Visitor.
    Template visitorTemplate;
    std::vector<Ref<Visitor>> visitors;

    void Init();
    /// A new visitor from the template under the pool, inactive and appended to `visitors`.
    Visitor& CreateNewVisitor();
    /// The first visitor not handed out, or a new one.
    Visitor& GetFreeVisitor();

    const char* TypeName() const override { return "VisitorsPool"; }
};

}  // namespace hunt
