// The listener list of a widget (`button.onClick`, `slider.onValueChanged`): callbacks added and
// removed by game code, invoked by the widget.
//
// Lifecycle: a member of its widget, gone with it. Invoke() calls listeners in the order they were
// added over a snapshot, so a listener may remove itself, or replace every listener of the widget
// (`RemoveAllListeners` then `AddListener`, the usual way a panel rebinds a button), while it runs.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/signal/Channel.h"

namespace hunt {

template <class... Args>
class WidgetEvent {
public:
    using Callback = std::function<void(Args...)>;

    WidgetEvent() = default;
    WidgetEvent(const WidgetEvent&) = delete;
    WidgetEvent& operator=(const WidgetEvent&) = delete;

    /// Adds a listener; the id removes exactly this one later.
    ListenerId AddListener(Callback callback) { return listeners_.Subscribe(nullptr, std::move(callback)); }
    bool RemoveListener(ListenerId id) { return listeners_.Unsubscribe(nullptr, id); }
    void RemoveAllListeners() { listeners_.Clear(); }
    void Invoke(Args... args) { listeners_.Raise(args...); }
    std::size_t ListenerCount() const { return listeners_.ListenerCount(); }

private:
    Event<Args...> listeners_;
};

}  // namespace hunt
