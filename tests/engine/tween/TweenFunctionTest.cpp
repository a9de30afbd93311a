// TweenFunction keeps a tween's getters, setters and callbacks. The faults that matter: a capture
// destroyed twice or never (a Ref's life block leaks or is freed under its owner), a moved-from
// function still calling, an empty std::function taken for a callable one.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>

#include "engine/tween/TweenFunction.h"

namespace hunt {
namespace {

/// Counts its live copies, so a test sees every capture made and destroyed.
struct Counted {
    static inline int alive = 0;
    int value;
    explicit Counted(int v) : value(v) { ++alive; }
    Counted(const Counted& other) : value(other.value) { ++alive; }
    ~Counted() { --alive; }
};

/// A capture too large for the inline room, so it goes on the heap.
struct Bulky {
    Counted counted;
    std::array<char, kTweenFunctionBytes * 2> padding{};
    int operator()(int x) const { return x + counted.value; }
};

template <class Make>
void CopiesMovesAndDestroysEachCaptureOnce(Make make) {
    Counted::alive = 0;
    {
        TweenFunction<int(int)> f = make(5);
        ASSERT_TRUE(f);
        EXPECT_EQ(f(1), 6);
        TweenFunction<int(int)> copy = f;
        EXPECT_EQ(copy(2), 7);
        EXPECT_EQ(Counted::alive, 2);
        TweenFunction<int(int)> moved = std::move(f);
        EXPECT_FALSE(f) << "a moved-from function must read as empty";
        EXPECT_EQ(moved(3), 8);
        EXPECT_EQ(Counted::alive, 2);
        copy = make(10);  // the old capture goes, the new one comes
        EXPECT_EQ(copy(1), 11);
        EXPECT_EQ(Counted::alive, 2);
        copy = moved;
        EXPECT_EQ(copy(1), 6);
        moved = nullptr;
        EXPECT_FALSE(moved);
        EXPECT_EQ(Counted::alive, 1);
    }
    EXPECT_EQ(Counted::alive, 0) << "every capture must be destroyed exactly once";
}

TEST(TweenFunctionTest, InlineCaptureCopiesMovesAndDestroysOnce) {
    CopiesMovesAndDestroysEachCaptureOnce([](int v) {
        return TweenFunction<int(int)>([c = Counted(v)](int x) { return x + c.value; });
    });
}

TEST(TweenFunctionTest, CaptureLargerThanTheRoomWorksFromTheHeap) {
    CopiesMovesAndDestroysEachCaptureOnce([](int v) { return TweenFunction<int(int)>(Bulky{Counted(v)}); });
}

TEST(TweenFunctionTest, EmptyWhateverItIsMadeFrom) {
    EXPECT_FALSE(TweenFunction<void()>());
    EXPECT_FALSE(TweenFunction<void()>(nullptr));
    EXPECT_FALSE(TweenFunction<void()>(std::function<void()>()));
    void (*none)() = nullptr;
    EXPECT_FALSE(TweenFunction<void()>(none));
    EXPECT_TRUE(TweenFunction<void()>(std::function<void()>([] {})));
}

TEST(TweenFunctionTest, PassesArgumentsByReferenceAndReturnsTheResult) {
    float seen = 0.0f;
    const TweenFunction<void(const float&)> set = [&seen](const float& v) { seen = v; };
    set(2.5f);
    EXPECT_EQ(seen, 2.5f);
    const TweenFunction<float()> get = [&seen] { return seen * 2.0f; };
    EXPECT_EQ(get(), 5.0f);
}

}  // namespace
}  // namespace hunt
