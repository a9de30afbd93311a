/*
 * Checks the search progress bar of the HUD: its distance text, its visibility and its slider. The
 * tests drive it through its static channels, as the game would, and read the widgets back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/FindProgress.h"

#include "tests/game/ui/HudFixture.h"

namespace hunt {
namespace {

class FindProgressTest : public test::HudFixture {
protected:
    FindProgress& bar() { return *hud.findProgress; }
};

// The padding counts digits without the sign, so -5 becomes -05. The tie at 9.5 gives 10 both when
// halves go up and when they go to the even number.
TEST(FindProgressFormat, AtLeastTwoDigitsNoDecimalsThenMetres) {
    const std::vector<std::pair<float, const char*>> cases = {
        {21.2f, "21m."}, {0.0f, "00m."}, {4.4f, "04m."}, {9.5f, "10m."}, {123.0f, "123m."}, {-5.0f, "-05m."},
    };
    for (const auto& [metres, text] : cases) EXPECT_EQ(FindProgress::FormatDistance(metres), text) << metres;
}

TEST_F(FindProgressTest, HiddenAtStartAndShownByItsChannel) {
    EXPECT_FALSE(bar().conatiner->activeSelf());
    FindProgress::ShowProgressAction.Raise(true);
    EXPECT_TRUE(bar().conatiner->activeSelf());
    FindProgress::ShowProgressAction.Raise(false);
    EXPECT_FALSE(bar().conatiner->activeSelf());
}

// The label shows (1 - progress) * distance with progress held to 0..1: half of 42.4 is 21.2,
// shown as 21, while 1.3 counts as 1 and -0.2 as 0.
TEST_F(FindProgressTest, LabelShowsMetresLeftAndTheSliderSlidesLinearly) {
    struct Case {
        float progress;
        const char* label;
    };
    for (const Case& c : {Case{0.5f, "21m."}, Case{1.0f, "00m."}, Case{1.3f, "00m."}, Case{-0.2f, "42m."}}) {
        FindProgress::SetProgressFindAction.Raise(c.progress, 42.4f);
        EXPECT_EQ(bar().distanceText->text, c.label) << c.progress;
        EXPECT_FLOAT_EQ(bar().fullDistance, 42.4f);
    }

    Slider& slider = *bar().progressSlider;
    FindProgress::SetProgressFindAction.Raise(0.0f, 10.0f);
    // Longer than the 0.2 s slide, so the next one starts from exactly 0.
    Seconds(0.25f);
    ASSERT_FLOAT_EQ(slider.value(), 0.0f);
    FindProgress::SetProgressFindAction.Raise(0.8f, 10.0f);
    Frames(6);  // 0.1 s of 0.2
    EXPECT_NEAR(slider.value(), 0.4f, 0.03f) << "linear: half way at half time";
    FindProgress::SetProgressFindAction.Raise(0.6f, 10.0f);  // a new value takes over from there
    // Had the slide towards 0.8 kept running as well, the value could end away from 0.6.
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(slider.value(), 0.6f);
}

}  // namespace
}  // namespace hunt
