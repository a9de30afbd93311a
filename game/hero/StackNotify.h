// One pending notice of the hero's resource stack: how many units of one resource were collected
// and when the latest of them arrived.
//
// Plain record owned by ResourcesStackNotify's list; removed once it is booked.
#pragma once

#include "engine/core/Time.h"
#include "game/types/ResourceType.h"

namespace hunt {

class StackNotify {
public:
    hunt::ResourceType ResourceType = hunt::ResourceType::Coin;
    /// Units gathered so far (whatever the producers hand in, 0 included).
    int Count = 0;
    /// Game seconds of the latest addition. The name is historical: every addition moves it on,
    /// which is what keeps a steady stream of pick-ups in one notice.
    float FirstTime = 0.0f;

    explicit StackNotify(hunt::ResourceType resType) : ResourceType(resType) {}

    void AddCount(int count) {
        Count += count;
        FirstTime = Time::time;
    }
};

}  // namespace hunt
