/*
 * Feeds keys, buttons, axes and pointers into the static Input class and checks what it reports
 * before and after frames are run. Held state and positions change as soon as a value is fed,
 * while down and up edges show in the frame that follows, so the tests count their frames with
 * care. Two of them also put a button under the pointer to see what the widgets hear.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"

#include "UiFixture.h"

namespace hunt {
namespace {

using InputTest = test::UiFixture;

TEST_F(InputTest, KeyEdgesHoldForExactlyTheFrameTheyWereFedFor) {
    Input::FeedKey(Key::Space, true);
    EXPECT_TRUE(Input::GetKey(Key::Space)) << "held at once";
    EXPECT_FALSE(Input::GetKeyDown(Key::Space)) << "the edge belongs to the next frame";
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    Input::FeedKey(Key::Space, true);  // key repeat
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Space)) << "repeats are no new press";
    EXPECT_TRUE(Input::GetKey(Key::Space));
    Input::FeedKey(Key::Space, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(Key::Space)) << "nobody had to clear it";
}

// Reading only the held state once a frame would miss such a tap, since it is already false again;
// the edges are kept separately.
TEST_F(InputTest, PressAndReleaseBeforeOneFrameGiveBothEdges) {
    Input::FeedKey(Key::F1, true);
    Input::FeedKey(Key::F1, false);
    Input::FeedPointer(0, 10, 20, true);
    Input::FeedPointer(0, 10, 20, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::F1));
    EXPECT_TRUE(Input::GetKeyUp(Key::F1));
    EXPECT_FALSE(Input::GetKey(Key::F1));
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());
}

TEST_F(InputTest, PointersAreTrackedOnTheirOwn) {
    Input::FeedPointer(0, 100, 100, false);  // mouse hovering
    EXPECT_EQ(Input::touchCount(), 0);
    Input::FeedPointer(1, 200, 300, true);
    Input::FeedPointer(2, 400, 500, true);
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::mousePosition(), Vector2(400, 500)) << "the pointer that moved last";
    // A second "down" for a pointer that is already down is a move: the position becomes 250 while
    // the press position stays at 200.
    Input::FeedPointer(1, 250, 300, true);
    EXPECT_EQ(Input::mousePosition(), Vector2(250, 300));
    EXPECT_EQ(Input::GetPointer(1)->pressPosition, Vector2(200, 300));
    // An id that was never fed gives null, so callers have to check before reading from it.
    EXPECT_EQ(Input::GetPointer(7), nullptr);
    Input::FeedPointer(1, 250, 300, false);
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, ReleaseAllLetsEverythingGo) {
    Button& button = ImageWidget("B", {540, 960}, {200, 200}).gameObject().AddComponent<Button>();
    script->Press({540, 960});
    Input::FeedKey(Key::W, true);
    Input::FeedButton(GamepadButton::A, true);
    Input::FeedAxis(GamepadAxis::LeftX, 0.8f);
    Frames(1);
    // Without this the check for a released button at the end could pass on one that was never
    // pressed.
    ASSERT_TRUE(button.isPressed());
    Input::ReleaseAll();
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    EXPECT_TRUE(Input::GetButtonUp(GamepadButton::A));
    EXPECT_EQ(Input::GetAxis(GamepadAxis::LeftX), 0.0f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(button.isPressed()) << "the pressed widget heard the release";
}

TEST_F(InputTest, FedValuesAreSanitised) {
    Input::FeedAxis(GamepadAxis::LeftY, 3.0f);
    EXPECT_EQ(Input::GetAxis(GamepadAxis::LeftY), 1.0f);
    // Fed over the 1 from before, so the 0 shows that a NaN resets the axis and does not just
    // leave the old value.
    Input::FeedAxis(GamepadAxis::LeftY, std::nanf(""));
    EXPECT_EQ(Input::GetAxis(GamepadAxis::LeftY), 0.0f);
    Input::FeedKey(Key::None, true);
    Input::FeedKey(Key::Count, true);
    EXPECT_FALSE(Input::anyKey());
    // One bad coordinate is enough to drop the whole event, press included.
    Input::FeedPointer(0, std::nanf(""), 5, true);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, RewoundClockForgetsHeldInput) {
    Input::FeedKey(Key::D, true);
    Input::FeedPointer(1, 5, 5, true);
    Frames(3);
    // Input's state is static and outlives a fixture, so going back in time is the signal to drop
    // it; no frame is needed for that.
    Time::Reset();  // what a new test's fixture does
    EXPECT_FALSE(Input::GetKey(Key::D));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, EachPointerEventIsReplayedOnce) {
    Button& button = ImageWidget("B", {540, 960}, {200, 200}).gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Input::FeedPointer(0, 540, 960, true);
    Input::FeedPointer(0, 540, 960, false);
    Frames(5);  // no one clears the feed between frames
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace hunt
