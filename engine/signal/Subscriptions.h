// A set of channel and event subscriptions that leave together: a component adds its listeners in
// OnEnable and calls Clear() in OnDisable (the destructor clears too), instead of keeping one
// listener id per channel and unsubscribing each by hand.
//
// Lifecycle: a member of its owner, made with the owner's pointer (`Subscriptions subscriptions_{this};`).
// Subscriptions to per-object events whose object went first are simply dropped by Clear(): every
// entry knows whether its channel still exists. Not copyable; Add and Clear
// may run during a raise of the channels involved.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/signal/Channel.h"

namespace hunt {

class Subscriptions {
public:
    /// Subscriptions a set has room for from the start: its owner is usually built at load and
    /// switched on in play, where adding its few listeners must not allocate.
    static constexpr std::size_t kInitialRoom = 4;

    explicit Subscriptions(const void* owner) : owner_(owner) { entries_.reserve(kInitialRoom); }
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    /// Subscribes `callback` to `channel` under this set's owner; returns the listener id.
    template <class... Args>
    ListenerId Add(BasicChannel<Args...>& channel, typename BasicChannel<Args...>::Callback callback) {
        const ListenerId id = channel.Subscribe(owner_, std::move(callback));
        entries_.push_back(Entry{&channel, channel.LifeToken(), id});
        return id;
    }

    /// Removes every listener this set added whose channel is still there.
    void Clear() {
        for (const Entry& entry : entries_) {
            if (*entry.life) entry.channel->RemoveListener(entry.id);
        }
        entries_.clear();  // keeps the capacity for the next OnEnable
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        ChannelBase* channel;
        std::shared_ptr<bool> life;
        ListenerId id;
    };

    const void* owner_;
    std::vector<Entry> entries_;
};

}  // namespace hunt
