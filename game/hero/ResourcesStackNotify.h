// The hero's pending resource notices, one per resource type in order of creation. A notice is
// ready to be booked once nothing of its type has arrived for kCompletedAge seconds.
//
// Plain record held by ResourcesStack. Its two events are per-object: the stack listens to them
// while it is enabled. Pointers returned by the lookups stay valid until the next add or remove.
#pragma once

#include <vector>

#include "engine/signal/Channel.h"
#include "game/hero/StackNotify.h"
#include "game/types/ResourceType.h"

namespace hunt {

class ResourcesStackNotify {
public:
    /// Game seconds a notice must rest before it counts as completed; independent of the stack's
    /// polling interval.
    static constexpr float kCompletedAge = 0.3f;

    std::vector<StackNotify> stackNotifies;
    /// After every addition.
    Event<> AddedNotifyAction;
    /// When a removal leaves the list empty.
    Event<> CompletedNotifyAction;
    /// Scratch sum of the last GetCountInNotify.
    int resultCount = 0;

    /// Adds `count` to the type's notice (made and appended when missing) and stamps it now.
    void AddNotify(ResourceType resourceType, int count);
    /// Removes the first notice of that type, if any.
    void RemoveNotify(ResourceType resourceType);
    /// The first notice, in list order, whose latest addition is strictly more than
    /// kCompletedAge seconds old; null when none is.
    StackNotify* GetCompletedNotify();
    StackNotify* GetStackNotify(ResourceType resourceType);
    /// Units pending over the notices whose type is not listed in `executeResources`.
    int GetCountInNotify(const std::vector<ResourceType>& executeResources);
};

}  // namespace hunt
