#include "game/visitors/VisitorsPool.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "game/visitors/Visitor.h"

namespace hunt {

void VisitorsPool::Init() {
    for (int i = 0; i < size; ++i) CreateNewVisitor();
}

Visitor& VisitorsPool::CreateNewVisitor() {
    HUNT_ASSERT(visitorTemplate.valid(), "VisitorsPool needs visitorTemplate set before visitors are made");
    GameObject* root = nullptr;
    {
        // Switched off before the copy wakes: a pooled visitor must not join the navigation crowd
        // until it is released.
        Scene::BuildScope scope(scene());
        root = &visitorTemplate.Instantiate(scene(), &transform());
        root->SetActive(false);
    }
    Visitor* visitor = root->GetComponent<Visitor>();
    HUNT_ASSERT(visitor != nullptr, "the visitor template's root needs a Visitor component");
    visitors.emplace_back(visitor);
    return *visitor;
}

Visitor& VisitorsPool::GetFreeVisitor() {
    for (const Ref<Visitor>& entry : visitors) {
        Visitor* visitor = entry.get();
        if (visitor != nullptr && !visitor->IsBusy()) return *visitor;
    }
    return CreateNewVisitor();
}

}  // namespace hunt
