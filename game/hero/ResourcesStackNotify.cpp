/*
 * Merges additions by type into one list, searched linearly, and raises each event after the list
 * has changed, so listeners already see the new state. AddNotify looks a type up before appending,
 * which keeps one notice per type.
 */
#include "game/hero/ResourcesStackNotify.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace hunt {

void ResourcesStackNotify::AddNotify(ResourceType resourceType, int count) {
    StackNotify* notify = GetStackNotify(resourceType);
    if (notify == nullptr) notify = &stackNotifies.emplace_back(resourceType);
    notify->AddCount(count);
    AddedNotifyAction.Raise();
}

void ResourcesStackNotify::RemoveNotify(ResourceType resourceType) {
    auto it = std::find_if(stackNotifies.begin(), stackNotifies.end(),
                           [resourceType](const StackNotify& n) { return n.ResourceType == resourceType; });
    // A type with no notice leaves here, so removing from an already empty list raises no second
    // completion.
    if (it == stackNotifies.end()) return;
    stackNotifies.erase(it);
    if (stackNotifies.empty()) CompletedNotifyAction.Raise();
}

StackNotify* ResourcesStackNotify::GetCompletedNotify() {
    for (StackNotify& notify : stackNotifies) {
        // A notice stamped at 10.0 is still resting at 10.2 and ready at 10.4.
        if (Time::time - notify.FirstTime > kCompletedAge) return &notify;
    }
    return nullptr;
}

StackNotify* ResourcesStackNotify::GetStackNotify(ResourceType resourceType) {
    for (StackNotify& notify : stackNotifies) {
        if (notify.ResourceType == resourceType) return &notify;
    }
    return nullptr;
}

int ResourcesStackNotify::GetCountInNotify(const std::vector<ResourceType>& executeResources) {
    resultCount = 0;
    for (const StackNotify& notify : stackNotifies) {
        // Listed types are left out: with 5 and 3 units pending, listing the first type gives 3,
        // an empty list 8.
        if (std::find(executeResources.begin(), executeResources.end(), notify.ResourceType) ==
            executeResources.end()) {
            resultCount += notify.Count;
        }
    }
    return resultCount;
}

}  // namespace hunt
