// Multicast callbacks: `Channel<Args...>` for static, class-owned global channels and
// `Event<Args...>` for per-object events.
//
// Lifecycle: listeners subscribe with an owner (usually the component, in OnEnable) and leave in
// OnDisable, by id or by owner. Raise() calls listeners synchronously in subscription order over a
// snapshot taken at the raise: a listener removed during the raise is skipped, one added during it
// is not called. Raises may nest. No allocation happens on Raise, nor on a Subscribe that
// follows a listener leaving (its callback's room is reused; closures within std::function's
// small buffer need nothing more).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"

namespace hunt {

using ListenerId = std::uint32_t;
constexpr ListenerId kNoListener = 0;

/// What every channel can tell without knowing its argument types (debug overlay, leak checks).
class ChannelBase {
public:
    virtual ~ChannelBase() {
        if (life_) *life_ = false;
    }
    virtual std::size_t ListenerCount() const = 0;
    /// Removes the listener `id`, whoever owns it. Returns whether one left.
    virtual bool RemoveListener(ListenerId id) = 0;
    virtual void UnsubscribeAll(const void* owner) = 0;
    /// Calls `visit(owner)` for each live listener.
    virtual void ForEachOwner(const std::function<void(const void* owner)>& visit) const = 0;
    const std::string& name() const { return name_; }
    /// A flag that turns false when this channel is destroyed, so a holder of a subscription to a
    /// per-object event can tell whether the event still exists (made on first use).
    const std::shared_ptr<bool>& LifeToken() {
        if (!life_) life_ = std::make_shared<bool>(true);
        return life_;
    }

protected:
    std::string name_;

private:
    std::shared_ptr<bool> life_;
};

/// Every named channel registers here so tools can list them (names are "Class.Member").
class ChannelRegistry {
public:
    static void Add(ChannelBase* channel);
    static void Remove(ChannelBase* channel);
    static void ForEach(const std::function<void(ChannelBase&)>& visit);
    /// Names of the channels that still have listeners ("Name (count)"); empty when clean.
    static std::vector<std::string> ChannelsWithListeners();
};

template <class... Args>
class BasicChannel : public ChannelBase {
public:
    using Callback = std::function<void(Args...)>;

    BasicChannel() = default;
    BasicChannel(const BasicChannel&) = delete;
    BasicChannel& operator=(const BasicChannel&) = delete;

    /// Adds a listener; the id removes exactly this one later. `owner` may be null for anonymous
    /// listeners, which can then only leave by id.
    ListenerId Subscribe(const void* owner, Callback callback) {
        HUNT_ASSERT(callback != nullptr, "Subscribe needs a callable; pass a lambda or bound member");
        ListenerId id = ++lastId_;
        std::unique_ptr<Callback> box;
        if (spareBoxes_.empty()) {
            box = std::make_unique<Callback>(std::move(callback));
        } else {
            box = std::move(spareBoxes_.back());
            spareBoxes_.pop_back();
            *box = std::move(callback);
        }
        listeners_.push_back(Listener{id, owner, std::move(box), true});
        ++liveCount_;
        return id;
    }

    /// Removes the listener `id` if it belongs to `owner` (or `owner` is null). Returns whether one left.
    bool Unsubscribe(const void* owner, ListenerId id) {
        for (auto& listener : listeners_) {
            if (listener.live && listener.id == id && (owner == nullptr || listener.owner == owner)) {
                Kill(listener);
                return true;
            }
        }
        return false;
    }

    bool RemoveListener(ListenerId id) override { return Unsubscribe(nullptr, id); }

    /// Removes every listener of `owner`.
    void UnsubscribeAll(const void* owner) override {
        // Mark first and compact once: compacting inside the loop would skip the next listener.
        for (auto& listener : listeners_) {
            if (listener.live && listener.owner == owner) MarkDead(listener);
        }
        if (raiseDepth_ == 0 && deadCount_ > 0) Compact();
    }

    void Clear() {
        for (auto& listener : listeners_) {
            if (listener.live) MarkDead(listener);
        }
        if (raiseDepth_ == 0 && deadCount_ > 0) Compact();
    }

    void Raise(Args... args) {
        if (liveCount_ == 0) return;
        const std::size_t snapshot = listeners_.size();
        // The depth goes back down even when a listener throws, so dead listeners still get removed.
        struct DepthGuard {
            BasicChannel& channel;
            explicit DepthGuard(BasicChannel& c) : channel(c) { ++channel.raiseDepth_; }
            ~DepthGuard() {
                if (--channel.raiseDepth_ == 0 && channel.deadCount_ > 0) channel.Compact();
            }
        } guard(*this);
        for (std::size_t i = 0; i < snapshot; ++i) {
            // Index access: listeners added by a callback may reallocate the vector.
            if (!listeners_[i].live) continue;
            // The closure lives on the heap and is only freed once no raise runs, so a listener
            // may unsubscribe itself or others, or subscribe new ones, while it is being called.
            Callback* callback = listeners_[i].callback.get();
            (*callback)(args...);
        }
    }

    bool HasListeners() const { return liveCount_ > 0; }
    std::size_t ListenerCount() const override { return liveCount_; }

    /// Visits (owner, callback) of each live listener in subscription order.
    template <class F>
    void ForEachListener(F&& visit) const {
        for (const auto& listener : listeners_) {
            if (listener.live) visit(listener.owner, *listener.callback);
        }
    }

    void ForEachOwner(const std::function<void(const void*)>& visit) const override {
        for (const auto& listener : listeners_) {
            if (listener.live) visit(listener.owner);
        }
    }

private:
    struct Listener {
        ListenerId id;
        const void* owner;
        std::unique_ptr<Callback> callback;
        bool live;
    };

    void MarkDead(Listener& listener) {
        listener.live = false;
        --liveCount_;
        ++deadCount_;
    }
    void Kill(Listener& listener) {
        MarkDead(listener);
        if (raiseDepth_ == 0) Compact();
    }

    void Compact() {
        // The boxes of the listeners that left are kept for the next ones: objects switching on
        // and off subscribe over and over, and a box each time would be a heap allocation each time.
        spareBoxes_.reserve(spareBoxes_.size() + deadCount_);
        for (Listener& listener : listeners_) {
            if (listener.live || !listener.callback) continue;
            *listener.callback = nullptr;  // the closure and what it captured go now, as before
            spareBoxes_.push_back(std::move(listener.callback));
        }
        std::erase_if(listeners_, [](const Listener& l) { return !l.live; });
        deadCount_ = 0;
    }

    std::vector<Listener> listeners_;
    /// Emptied callback boxes of listeners that left, reused by Subscribe.
    std::vector<std::unique_ptr<Callback>> spareBoxes_;
    ListenerId lastId_ = kNoListener;
    std::size_t liveCount_ = 0;
    std::size_t deadCount_ = 0;
    int raiseDepth_ = 0;
};

/// A global channel: a `static inline` member of the class that owns it, named "Class.Member".
template <class... Args>
class Channel : public BasicChannel<Args...> {
public:
    explicit Channel(std::string_view name) {
        this->name_ = std::string(name);
        ChannelRegistry::Add(this);
    }
    ~Channel() override { ChannelRegistry::Remove(this); }
};

/// A per-object event (`HeroStats::OnDeathAction`): same rules, not listed globally.
template <class... Args>
using Event = BasicChannel<Args...>;

}  // namespace hunt
