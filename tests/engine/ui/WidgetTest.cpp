/*
 * These tests check what widgets show and how they answer input: image fills, group fading, the
 * draw list, button tints and the slider. Drawing is checked without a renderer, by collecting the
 * canvas's draw list and reading its colours and corners. Input goes through the fixture's script,
 * which presses, moves and releases a pointer at screen positions. On the fixture's canvas these
 * equal canvas units, so a press can be aimed from a widget's centre and size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

#include "UiFixture.h"

namespace hunt {
namespace {

using WidgetTest = test::UiFixture;

// ---- image fill ----

TEST_F(WidgetTest, FillAmountIsClampedToZeroOne) {
    struct Case {
        float set;
        float expected;
    };
    // Not-a-number needs its own row: it fails every comparison, so a clamp made of plain
    // comparisons could let it through.
    const Case cases[] = {{0.3f, 0.3f},
                          {0.0f, 0.0f},
                          {1.0f, 1.0f},
                          {-0.5f, 0.0f},
                          {1.7f, 1.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {std::numeric_limits<float>::infinity(), 1.0f}};
    Image& image = ImageWidget("Fill", {540, 960}, {100, 100});
    for (const Case& c : cases) {
        image.SetFillAmount(c.set);
        EXPECT_EQ(image.fillAmount(), c.expected) << "set " << c.set;
    }
}

TEST_F(WidgetTest, FilledRectShowsTheFilledPartFromItsOrigin) {
    Image& image = ImageWidget("Bar", {540, 960}, {200, 100});
    image.type = ImageType::Filled;
    image.SetFillAmount(0.25f);
    // A rect around its own centre with y upwards. A quarter is 50 of the width or 25 of the
    // height, so filling from the right starts at 100 - 50 = 50 and from the top at 50 - 25 = 25.
    const Rect r(-100, -50, 200, 100);
    struct Case {
        FillMethod method;
        int origin;
        Rect expected;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, static_cast<int>(OriginHorizontal::Left), {-100, -50, 50, 100}},
        {FillMethod::Horizontal, static_cast<int>(OriginHorizontal::Right), {50, -50, 50, 100}},
        {FillMethod::Vertical, static_cast<int>(OriginVertical::Bottom), {-100, -50, 200, 25}},
        {FillMethod::Vertical, static_cast<int>(OriginVertical::Top), {-100, 25, 200, 25}},
    };
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        // The origin is a plain int whose meaning depends on the fill method, so the two are set
        // together.
        image.fillOrigin = c.origin;
        EXPECT_EQ(image.FilledRect(r), c.expected) << "method " << static_cast<int>(c.method) << " origin " << c.origin;
    }
    // The fill amount is still 0.25 here, and must be ignored for this type.
    image.type = ImageType::Simple;
    EXPECT_EQ(image.FilledRect(r), r) << "only filled images are cut";
}

TEST_F(WidgetTest, RadialFillSweepsFromItsOriginInItsDirection) {
    Image& image = ImageWidget("Zone", {540, 960}, {100, 100});
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Radial360;
    // Angles run counterclockwise from the right, so the top is 90 and the left 180. Half an
    // amount sweeps 180 degrees, and the direction sets only the sign.
    image.SetFillAmount(0.5f);
    image.fillOrigin = static_cast<int>(Origin360::Top);
    EXPECT_FLOAT_EQ(image.RadialFillArc().startDegrees, 90.0f);
    EXPECT_FLOAT_EQ(image.RadialFillArc().sweepDegrees, -180.0f) << "clockwise is negative";
    image.fillClockwise = false;
    image.fillOrigin = static_cast<int>(Origin360::Left);
    EXPECT_FLOAT_EQ(image.RadialFillArc().startDegrees, 180.0f);
    EXPECT_FLOAT_EQ(image.RadialFillArc().sweepDegrees, 180.0f);
    image.SetFillAmount(0.0f);
    EXPECT_FLOAT_EQ(image.RadialFillArc().sweepDegrees, 0.0f);
}

// ---- canvas groups ----

TEST_F(WidgetTest, GroupAlphaMultipliesDownTheTree) {
    // The icon has a group on its parent and another on its grandparent, so both must be found by
    // walking up.
    GameObject& panel = Widget("Panel", {540, 960}, {800, 800});
    GameObject& row = Widget("Row", {400, 400}, {600, 100}, &panel.transform());
    Image& icon = ImageWidget("Icon", {50, 50}, {80, 80}, &row.transform());
    icon.color = Color(1, 0.5f, 0, 0.8f);
    auto& outer = panel.AddComponent<CanvasGroup>();
    auto& inner = row.AddComponent<CanvasGroup>();

    struct Case {
        float outerAlpha;
        float innerAlpha;
        bool innerIgnoresParents;
        bool outerEnabled;
        float expected;
    };
    // Each alpha is clamped before it is multiplied: 1.5 with 0.5 gives 0.5, not 0.75. An inner
    // group that ignores its parents stops the walk, and a disabled group counts as absent, so
    // both of those rows give 0.4.
    const Case cases[] = {
        {1.0f, 1.0f, false, true, 1.0f},  {0.5f, 0.5f, false, true, 0.25f}, {0.0f, 1.0f, false, true, 0.0f},
        {0.5f, 0.4f, true, true, 0.4f},   {0.5f, 0.4f, false, false, 0.4f}, {1.5f, 0.5f, false, true, 0.5f},
        {-1.0f, 0.5f, false, true, 0.0f},
    };
    for (const Case& c : cases) {
        // The groups are reused, so every case writes all four settings and nothing carries over
        // from the row before.
        outer.alpha = c.outerAlpha;
        inner.alpha = c.innerAlpha;
        inner.ignoreParentGroups = c.innerIgnoresParents;
        outer.SetEnabled(c.outerEnabled);
        EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(icon), c.expected)
            << "outer " << c.outerAlpha << " inner " << c.innerAlpha;

        std::vector<WidgetDrawItem> items;
        canvas->CollectDrawList(items);
        // A fully faded widget is dropped from the list, so there is no item to inspect.
        if (c.expected == 0.0f) {
            EXPECT_TRUE(items.empty()) << "nothing to draw at alpha 0";
            continue;
        }
        ASSERT_EQ(items.size(), 1u);
        // With both groups at 0.5 the icon's own 0.8 becomes 0.8 * 0.25 = 0.2.
        EXPECT_FLOAT_EQ(items[0].color.a, 0.8f * c.expected) << "the drawn colour carries the groups";
        EXPECT_FLOAT_EQ(items[0].color.g, 0.5f) << "groups fade, they do not tint";
        EXPECT_FLOAT_EQ(items[0].groupAlpha, c.expected);
    }
}

TEST_F(WidgetTest, DrawListIsBackToFrontWithScreenCorners) {
    Image& back = ImageWidget("Back", {540, 960}, {400, 400});
    Image& front = ImageWidget("Front", {540, 960}, {100, 50});
    // A disabled image must not take a place in the list, or the count below would be 3.
    Widget("Hidden", {0, 0}, {10, 10}).AddComponent<Image>().SetEnabled(false);
    std::vector<WidgetDrawItem> items;
    canvas->CollectDrawList(items);
    ASSERT_EQ(items.size(), 2u);
    // Siblings are listed in the order they were created, so the later one is drawn over the
    // earlier.
    EXPECT_EQ(items[0].graphic, &back);
    EXPECT_EQ(items[1].graphic, &front);
    // From the centre (540, 960), half of 100 x 50 reaches (490, 935) and (590, 985).
    EXPECT_EQ(items[1].corners[0], Vector3(490, 935, 0)) << "lower-left, screen pixels";
    EXPECT_EQ(items[1].corners[2], Vector3(590, 985, 0)) << "upper-right";
}

TEST_F(WidgetTest, ButtonTintShowsPressedAndDisabled) {
    Image& image = ImageWidget("Button", {540, 960}, {200, 100});
    // White leaves the tint unchanged when multiplied, so the drawn colour can be compared
    // directly with the button's.
    image.color = Color(1, 1, 1, 1);
    auto& button = image.gameObject().AddComponent<Button>();
    // Collects a new list on each call, because the tint shows up in the draw item and not in the
    // image.
    const auto drawnColor = [&] {
        std::vector<WidgetDrawItem> items;
        canvas->CollectDrawList(items);
        return items.at(0).color;
    };
    EXPECT_EQ(drawnColor(), button.colors.normalColor);
    script->Press({540, 960});
    EXPECT_EQ(drawnColor(), button.colors.pressedColor);
    // Released before disabling, so the pressed state can't affect the last colour.
    script->Release();
    button.interactable = false;
    EXPECT_EQ(drawnColor(), button.colors.disabledColor);
    EXPECT_EQ(image.color, Color(1, 1, 1, 1)) << "the tint never writes the graphic's own colour";
}

// ---- slider ----

class SliderTest : public test::UiFixture {
protected:
    // Builds a 400 wide slider covering x 340..740, with a fill child and a listener that records
    // each notified value.
    void SetUp() override {
        UiFixture::SetUp();
        GameObject& object = ImageWidget("Slider", {540, 960}, {400, 40}).gameObject();
        slider = &object.AddComponent<Slider>();
        GameObject& fill = CreateUIObject(*scene, "Fill", &object.transform());
        fill.AddComponent<Image>();
        // With no size of its own the fill is exactly the area between its anchors, which the
        // slider moves.
        Rt(fill).sizeDelta = Vector2(0.0f);
        slider->fillRect = &Rt(fill);
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    // The slider belongs to the scene; the listener appends to the list in call order.
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueStaysInRangeAndNotifiesOnlyOnChange) {
    slider->SetMaxValue(100.0f);
    slider->SetValue(40.0f);
    slider->SetValue(40.0f);
    slider->SetValue(250.0f);
    slider->SetValue(-3.0f);
    // Four calls but three entries: the repeated 40 is silent, and 250 and -3 are recorded as the
    // clamped 100 and 0.
    EXPECT_EQ(changes, (std::vector<float>{40.0f, 100.0f, 0.0f}));
    slider->SetValue(80.0f);
    changes.clear();
    // Lowering the maximum changes the value from 80 to 50, so it must notify like any other
    // change.
    slider->SetMaxValue(50.0f);
    EXPECT_EQ(slider->value(), 50.0f) << "a lower maximum pulls the value in";
    EXPECT_EQ(changes, std::vector<float>{50.0f});
    slider->SetWholeNumbers(true);
    slider->SetValue(12.6f);
    EXPECT_EQ(slider->value(), 13.0f);
    slider->SetValueWithoutNotify(20.0f);
    EXPECT_EQ(slider->value(), 20.0f);
    // The last entry is still the 13 rounded from 12.6, although the value is now 20.
    EXPECT_EQ(changes.back(), 13.0f) << "quiet changes tell no one";
    // Minimum and maximum meet at 0, so a plain (value - min) / (max - min) would divide zero by
    // zero.
    slider->SetMaxValue(0.0f);
    slider->SetMinValue(0.0f);
    EXPECT_EQ(slider->normalizedValue(), 0.0f) << "an empty range reads as 0, not NaN";
}

TEST_F(SliderTest, FillFollowsTheValue) {
    slider->SetValue(0.25f);
    // The anchor moves at once with the value; the frame is needed before reading the placed rect.
    EXPECT_EQ(slider->fillRect->anchorMax, Vector2(0.25f, 1.0f));
    Frames(1);
    const Rect fill = slider->fillRect->ScreenRect();
    EXPECT_FLOAT_EQ(fill.xMin(), 340.0f);
    EXPECT_FLOAT_EQ(fill.xMax(), 440.0f) << "a quarter of the 400-wide track";
    // The direction is a plain field, so the anchors change only at the next update. The fill then
    // starts at 1 - 0.25 = 0.75.
    slider->direction = SliderDirection::RightToLeft;
    Frames(1);
    EXPECT_EQ(slider->fillRect->anchorMin, Vector2(0.75f, 0.0f)) << "re-placed at the canvas update";
}

TEST_F(SliderTest, DraggingSetsTheValueOnlyWhenInteractable) {
    // The press alone sets the value: (440 - 340) / 400 = 0.25.
    script->Press({440, 960});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    // The pointer is now beyond the right edge at 740, yet the drag goes on because it began on
    // the slider.
    script->MoveTo({900, 960});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "past the end clamps";
    script->Release();
    slider->interactable = false;
    // The left end would give 0 if the press were taken, so an unchanged 1 shows it was ignored.
    script->Press({340, 960});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "a health bar does not move under a finger";
    script->Release();
}

}  // namespace
}  // namespace hunt
