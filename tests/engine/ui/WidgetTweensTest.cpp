/*
 * Runs the widget tween shortcuts on live widgets in a test scene and lets simulated time pass to
 * see what they write. Each shortcut takes the widget, an end value and a duration, starts from
 * the widget's current value and moves it as the frames advance. The tests cover the final values,
 * the slider's change events along the way, and how a tween ends early when it is killed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WidgetTweens.h"

#include "UiFixture.h"

namespace hunt {
namespace {

using WidgetTweensTest = test::UiFixture;

TEST_F(WidgetTweensTest, ShortcutsReachTheirEndValues) {
    Image& image = ImageWidget("Fill", {540, 960}, {100, 100});
    image.SetFillAmount(0.0f);
    auto& group = image.gameObject().AddComponent<CanvasGroup>();
    RectTransform& rt = image.rectTransform();
    Text& label = Widget("Label", {0, 0}, {10, 10}).AddComponent<Text>();
    auto& element = label.gameObject().AddComponent<LayoutElement>();

    // Linear easing makes the midpoint predictable: from 0 to 0.75 over 0.5 s, the value after
    // 0.25 s is 0.75 * 0.5 = 0.375.
    DOFillAmount(image, 0.75f, 0.5f).SetEase(Ease::Linear);
    DOColor(label, Color::red(), 0.5f);
    DOFade(group, 0.0f, 0.5f);
    DOAnchorPosY(rt, -50.0f, 0.5f);
    DOSizeDelta(rt, {676, 60}, 0.5f);
    DOFontSize(label, 48.0f, 0.5f);
    DOPreferredSize(element, {100, 140}, 0.5f);
    Seconds(0.25f);
    EXPECT_NEAR(image.fillAmount(), 0.375f, 0.02f) << "linear: halfway at half time";
    // That makes 0.55 s in total, just past the 0.5 s duration, so the end values can be compared
    // exactly.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.75f);
    EXPECT_EQ(label.color, Color::red());
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    EXPECT_EQ(rt.anchoredPosition, Vector2(540, -50)) << "only Y moved";
    EXPECT_EQ(rt.sizeDelta, Vector2(676, 60));
    EXPECT_FLOAT_EQ(label.fontSize, 48.0f);
    EXPECT_EQ(Vector2(element.preferredWidth, element.preferredHeight), Vector2(100, 140));
}

TEST_F(WidgetTweensTest, SliderTweenNotifiesEveryStep) {
    Slider& slider = ImageWidget("Health", {540, 960}, {200, 20}).gameObject().AddComponent<Slider>();
    slider.SetMaxValue(100.0f);
    slider.SetValue(100.0f);
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The listener is added after the starting value is set, so the vector holds only what the
    // tween reports on its way from 100 to 40.
    DOValue(slider, 40.0f, 0.1f).SetEase(Ease::Linear);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(slider.value(), 40.0f);
    ASSERT_GE(seen.size(), 3u) << "the health bar recolours on each step";
    EXPECT_FLOAT_EQ(seen.back(), 40.0f);
}

TEST_F(WidgetTweensTest, KilledByTheWidgetAndStoppedWithIt) {
    Image& image = ImageWidget("Fill", {540, 960}, {100, 100});
    Image& other = ImageWidget("Other", {540, 960}, {100, 100});
    RectTransform& rt = image.rectTransform();
    image.SetFillAmount(0.0f);
    other.SetFillAmount(0.0f);
    bool killed = false;
    DOFillAmount(image, 1.0f, 1.0f).OnKill([&] { killed = true; });
    DOFillAmount(other, 1.0f, 1.0f);
    DOAnchorPos(rt, {0, 0}, 1.0f);
    Seconds(0.2f);
    // Kill returns how many tweens it ended. The count of 1 shows that neither the other image's
    // tween nor the position tween was included.
    EXPECT_EQ(Tweens::Kill(&image), 1) << "the image's own tweens, by the address the caller holds";
    EXPECT_TRUE(killed);
    EXPECT_EQ(Tweens::Kill(&rt), 1) << "rect tweens target the transform";
    const float stoppedAt = image.fillAmount();
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(image.fillAmount(), stoppedAt);
    EXPECT_GT(other.fillAmount(), stoppedAt) << "other widgets keep going";

    DOFillAmount(other, 0.0f, 1.0f);
    scene->Destroy(other.gameObject());
    Seconds(0.5f);  // a linked tween never writes to a destroyed widget
}

}  // namespace
}  // namespace hunt
