// A pointer event source for panels that read raw presses (the finishing-move panel takes a
// downward swipe): a list of entries, each an event kind and a callback given the pointer data.
// Game code clears `triggers` and adds its own entries; entries may be changed from a callback.
//
// Like every pointer target it needs a raycast-target graphic on its object or below it (a clear
// Image covering the panel) for presses to reach it.
//
// Lifecycle: an ordinary component on a widget object.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace hunt {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, Drag };

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerDown;
        std::function<void(const PointerEventData&)> callback;
    };

    std::vector<Entry> triggers;

    void AddEntry(EventTriggerType type, std::function<void(const PointerEventData&)> callback) {
        triggers.push_back({type, std::move(callback)});
    }

    void OnPointerDown(const PointerEventData& eventData) override { Fire(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(const PointerEventData& eventData) override { Fire(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(const PointerEventData& eventData) override { Fire(EventTriggerType::PointerClick, eventData); }
    void OnDrag(const PointerEventData& eventData) override { Fire(EventTriggerType::Drag, eventData); }

    const char* TypeName() const override { return "EventTrigger"; }

private:
    void Fire(EventTriggerType type, const PointerEventData& eventData) {
        // A copy: a callback may clear or refill the list.
        const std::vector<Entry> entries = triggers;
        for (const Entry& entry : entries) {
            if (entry.eventID == type && entry.callback) entry.callback(eventData);
        }
    }
};

}  // namespace hunt
