// Multicast callbacks: `Channel<Args...>` for static, class-owned global channels and
// `Event<Args...>` for per-object events.
//
// Lifecycle: listeners subscribe with an owner (usually the component, in OnEnable) and leave in
// OnDisable, by id or by owner. Raise() calls listeners synchronously in subscription order over a
// snapshot taken at the raise: a listener removed during the raise is skipped, one added during it
// is not called. Raises may nest. No allocation happens on Raise, nor on a Subscribe that
// follows a listener leaving (its callback's room is reused; closures within std::function's
// small buffer need nothing more), nor on leaving. A channel makes the room for its first
// listeners when it is made, so objects built at load can be listened to in play for free.
#pragma once

#include <array>
#include <bit>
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
    // The token is made with the channel: the first subscriber often comes in the middle of play
    // (a zone shown when a monster falls), and a frame of play allocates nothing.
    ChannelBase() : life_(std::make_shared<bool>(true)) {}
    ChannelBase(const ChannelBase&) = delete;
    ChannelBase& operator=(const ChannelBase&) = delete;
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
    /// per-object event can tell whether the event still exists.
    const std::shared_ptr<bool>& LifeToken() const { return life_; }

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

    /// Listeners a channel has room for from the start; most have one or two.
    static constexpr std::size_t kInitialRoom = 2;
    static_assert(kInitialRoom <= 8, "the free inline boxes are the bits of one byte");

    BasicChannel() { listeners_.reserve(kInitialRoom); }
    BasicChannel(const BasicChannel&) = delete;
    BasicChannel& operator=(const BasicChannel&) = delete;

    /// Adds a listener; the id removes exactly this one later. `owner` may be null for anonymous
    /// listeners, which can then only leave by id.
    ListenerId Subscribe(const void* owner, Callback callback) {
        HUNT_ASSERT(callback != nullptr, "Subscribe needs a callable; pass a lambda or bound member");
        ListenerId id = ++lastId_;
        Callback* box = nullptr;
        if (inlineFree_ != 0) {
            const int at = std::countr_zero(inlineFree_);
            inlineFree_ = static_cast<std::uint8_t>(inlineFree_ & ~(1u << at));
            box = &inlineBoxes_[static_cast<std::size_t>(at)];
        } else if (!spareBoxes_.empty()) {
            box = spareBoxes_.back();
            spareBoxes_.pop_back();
        } else {
            box = ownedBoxes_.emplace_back(std::make_unique<Callback>()).get();
            // Room for every box to be spare at once, so a listener leaving never allocates.
            spareBoxes_.reserve(ownedBoxes_.size());
        }
        *box = std::move(callback);
        listeners_.push_back(Listener{id, owner, box, true});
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
            // The closure lives in a box that stays put and is only emptied once no raise runs, so
            // a listener may unsubscribe itself or others, or subscribe new ones, while it is called.
            Callback* callback = listeners_[i].callback;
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
        Callback* callback;  // one of inlineBoxes_ or ownedBoxes_; null once given back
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

    /// Gives `box` back if it is one of the channel's own; false for a box of ownedBoxes_.
    bool FreeInlineBox(Callback* box) {
        for (std::size_t i = 0; i < kInitialRoom; ++i) {
            if (box == &inlineBoxes_[i]) {
                inlineFree_ = static_cast<std::uint8_t>(inlineFree_ | (1u << i));
                return true;
            }
        }
        return false;
    }

    void Compact() {
        // The boxes of the listeners that left are kept for the next ones: objects switching on
        // and off subscribe over and over, and a box each time would be a heap allocation each time.
        for (Listener& listener : listeners_) {
            if (listener.live || listener.callback == nullptr) continue;
            *listener.callback = nullptr;  // the closure and what it captured go now, as before
            if (!FreeInlineBox(listener.callback)) spareBoxes_.push_back(listener.callback);  // room made in Subscribe
            listener.callback = nullptr;
        }
        std::erase_if(listeners_, [](const Listener& l) { return !l.live; });
        deadCount_ = 0;
    }

    std::vector<Listener> listeners_;
    /// The first listeners' callbacks live in the channel itself; more listeners at once get
    /// boxes of their own, kept for the channel's life.
    std::array<Callback, kInitialRoom> inlineBoxes_;
    std::uint8_t inlineFree_ = (1u << kInitialRoom) - 1;  // bit i: inlineBoxes_[i] is free
    std::vector<std::unique_ptr<Callback>> ownedBoxes_;
    /// Emptied boxes of ownedBoxes_, reused by Subscribe.
    std::vector<Callback*> spareBoxes_;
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
