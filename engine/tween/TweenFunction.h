// The callable a tween keeps (getter, setter, callback): a copyable std::function look-alike that
// holds callables of up to kTweenFunctionBytes inside itself. Game lambdas capture a Ref or two (a
// Ref is not trivially copyable, so std::function would put every one on the heap); these fit, and
// making a tween or hanging a callback on one during play allocates nothing.
//
// Lifecycle: a value type. Empty when default-made, made from nullptr or from an empty
// std::function; calling an empty one is a programmer error. A callable larger than the room is
// still taken, on the heap, so nothing stops compiling when a capture grows.
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/Assert.h"

namespace hunt {

/// Bytes a TweenFunction holds without the heap: a shared_ptr and a std::string, or three Refs.
/// With the pointer to its operations that makes 64, a cache line.
inline constexpr std::size_t kTweenFunctionBytes = 56;

template <class Signature>
class TweenFunction;

template <class R, class... Args>
class TweenFunction<R(Args...)> {
    template <class F>
    // Moving is taken to be safe: a Ref (copied on every move, having no move of its own) does not
    // throw, and neither do the plain values lambdas capture.
    static constexpr bool kFits = sizeof(F) <= kTweenFunctionBytes && alignof(F) <= alignof(std::max_align_t);

    struct Ops {
        R (*invoke)(const void* self, Args&&... args);
        void (*copy)(void* to, const void* from);
        void (*move)(void* to, void* from) noexcept;  // leaves `from` destroyed
        void (*destroy)(void* self) noexcept;
    };

    template <class F>
    static F& Inline(const void* self) {
        return *std::launder(reinterpret_cast<F*>(const_cast<void*>(self)));
    }
    template <class F>
    static F& Boxed(const void* self) {
        return **std::launder(reinterpret_cast<F* const*>(self));
    }

    template <class F>
    static constexpr Ops kInlineOps{
        [](const void* self, Args&&... args) -> R { return std::invoke(Inline<F>(self), std::forward<Args>(args)...); },
        [](void* to, const void* from) { ::new (to) F(Inline<F>(from)); },
        [](void* to, void* from) noexcept {
            ::new (to) F(std::move(Inline<F>(from)));
            Inline<F>(from).~F();
        },
        [](void* self) noexcept { Inline<F>(self).~F(); },
    };
    template <class F>
    static constexpr Ops kBoxedOps{
        [](const void* self, Args&&... args) -> R { return std::invoke(Boxed<F>(self), std::forward<Args>(args)...); },
        [](void* to, const void* from) { ::new (to) F*(new F(Boxed<F>(from))); },
        [](void* to, void* from) noexcept { ::new (to) F*(&Boxed<F>(from)); },
        [](void* self) noexcept { delete &Boxed<F>(self); },
    };

public:
    TweenFunction() noexcept = default;
    TweenFunction(std::nullptr_t) noexcept {}
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, TweenFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    TweenFunction(F&& callable) {
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>) {
            if (callable == nullptr) return;
        } else if constexpr (requires(const D& d) {
                                 typename D::result_type;
                                 static_cast<bool>(d);
                             }) {
            if (!static_cast<bool>(callable)) return;  // an empty std::function stays empty
        }
        if constexpr (kFits<D>) {
            ::new (static_cast<void*>(storage_)) D(std::forward<F>(callable));
            ops_ = &kInlineOps<D>;
        } else {
            ::new (static_cast<void*>(storage_)) D*(new D(std::forward<F>(callable)));
            ops_ = &kBoxedOps<D>;
        }
    }
    TweenFunction(const TweenFunction& other) : ops_(nullptr) {
        if (other.ops_ != nullptr) {
            other.ops_->copy(storage_, other.storage_);
            ops_ = other.ops_;
        }
    }
    TweenFunction(TweenFunction&& other) noexcept : ops_(other.ops_) {
        if (ops_ != nullptr) ops_->move(storage_, other.storage_);
        other.ops_ = nullptr;
    }
    TweenFunction& operator=(const TweenFunction& other) {
        if (this != &other) *this = TweenFunction(other);
        return *this;
    }
    TweenFunction& operator=(TweenFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            if (other.ops_ != nullptr) other.ops_->move(storage_, other.storage_);
            ops_ = std::exchange(other.ops_, nullptr);
        }
        return *this;
    }
    TweenFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    ~TweenFunction() { Reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }
    bool operator==(std::nullptr_t) const noexcept { return ops_ == nullptr; }

    R operator()(Args... args) const {
        HUNT_ASSERT(ops_ != nullptr, "an empty tween function was called: check it with operator bool first");
        return ops_->invoke(storage_, std::forward<Args>(args)...);
    }

private:
    void Reset() noexcept {
        if (ops_ != nullptr) std::exchange(ops_, nullptr)->destroy(storage_);
    }

    alignas(std::max_align_t) std::byte storage_[kTweenFunctionBytes];
    const Ops* ops_ = nullptr;
};

}  // namespace hunt
