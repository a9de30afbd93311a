/*
 * These tests fix the numbers of the canvas scaler, the rect transform and the vertical layout
 * group by building small widget trees and comparing exact positions. Most cases follow one path:
 * set fields on the widgets, run a canvas update, then read screen rects or local positions back.
 * That order matters, because layout and the link between anchored and local position are settled
 * in the update. The fixture starts each test with a 1080 x 1920 window, where one canvas unit is
 * one pixel, so expected values can be worked out by hand. Screen y grows upwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include "UiFixture.h"

namespace hunt {
namespace {

// ---- canvas scaling ----

struct ScaleCase {
    // The window size in pixels and the factor expected from it.
    int width;
    int height;
    float scale;
};

// Joins the scene fixture to a gtest parameter, so the body below runs once per table row with a
// fresh canvas.
class CanvasScaling : public test::UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaling, ScalesFromTheReferenceResolution) {
    const ScaleCase& c = GetParam();
    Canvas::SetScreenSize(c.width, c.height);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
    const Vector2 size = canvas->CanvasSize();
    // Canvas size times scale must give the window back. For the square case the canvas is 1440 x
    // 1440 units, and 1440 * 0.75 is 1080.
    EXPECT_NEAR(size.x * c.scale, static_cast<float>(c.width), 1e-2f);
    EXPECT_NEAR(size.y * c.scale, static_cast<float>(c.height), 1e-2f);

    // A widget pinned to the top-right corner stays in that corner on every screen, its size
    // scaled with the canvas.
    GameObject& badge = CreateUIObject(*scene, "Badge", &canvas->transform());
    RectTransform& rt = Rt(badge);
    // With both anchors and the pivot at the top-right, the anchored position is the gap from that
    // corner to the badge's own corner. At 540 x 960 the 20 unit gap becomes 10 pixels, so the
    // right edge is at 530 and the badge is 50 pixels wide.
    rt.anchorMin = rt.anchorMax = Vector2(1.0f);
    rt.pivot = Vector2(1.0f);
    rt.anchoredPosition = {-20, -20};
    rt.sizeDelta = {100, 50};
    const Rect screen = rt.ScreenRect();
    EXPECT_NEAR(screen.xMax(), static_cast<float>(c.width) - 20.0f * c.scale, 1e-2f);
    EXPECT_NEAR(screen.yMax(), static_cast<float>(c.height) - 20.0f * c.scale, 1e-2f);
    EXPECT_NEAR(screen.width, 100.0f * c.scale, 1e-2f);
}

// With the match setting left as created, the factor is the geometric mean of width / 1080 and
// height / 1920. The square window gives sqrt(1 * 0.5625) = 0.75, and the one pixel window gives 1
// / 1440.
const ScaleCase kScaleCases[] = {
    {1080, 1920, 1.0f},
    {540, 960, 0.5f},  // same shape, half size
    {2160, 3840, 2.0f},
    {1080, 1080, std::sqrt(1080.0f / 1920.0f)},                      // square: between the width and height ratios
    {1920, 1080, std::sqrt(1920.0f / 1080.0f * 1080.0f / 1920.0f)},  // landscape desktop: 1
    {1, 1, std::sqrt(1.0f / 1080.0f * 1.0f / 1920.0f)},
};

INSTANTIATE_TEST_SUITE_P(Ui, CanvasScaling, ::testing::ValuesIn(kScaleCases));

using CanvasTest = test::UiFixture;

// Zero and negative sizes are both raised to 1, which keeps the factor above zero for code that
// divides by it.
TEST_F(CanvasTest, MinimisedWindowCountsAsOnePixel) {
    Canvas::SetScreenSize(0, -5);
    EXPECT_EQ(Canvas::ScreenSize(), Vector2(1, 1));
    EXPECT_GT(canvas->scaleFactor(), 0.0f);
}

TEST_F(CanvasTest, MatchSettingChoosesWidthOrHeight) {
    // The two ratios differ on purpose: 540 / 1080 is 0.5 and 1920 / 1920 is 1, so each end of the
    // setting has its own answer.
    Canvas::SetScreenSize(540, 1920);
    canvas->matchWidthOrHeight = 0.0f;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    canvas->matchWidthOrHeight = 1.0f;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
}

// Whether a canvas is a root one is kept between frames; every change above it must count.
TEST_F(CanvasTest, ACanvasIsARootOneExactlyWhileNoLiveCanvasIsAboveIt) {
    // The plain panel sits between the two canvases so that a later step can put a third canvas
    // there.
    GameObject& panel = CreateUIObject(*scene, "Panel", &canvas->transform());
    GameObject& inner = CreateUIObject(*scene, "Inner", &panel.transform());
    Canvas& nested = inner.AddComponent<Canvas>();
    // One change to the tree and the answer expected straight after it.
    struct Step {
        const char* name;
        std::function<void()> change;
        bool root;
    };
    // The steps build on each other: each starts from the state the previous one left, so they
    // can't be reordered or removed singly.
    const Step steps[] = {
        {"under the canvas", [] {}, false},
        {"outer canvas off", [&] { canvas->SetEnabled(false); }, true},
        {"outer canvas on", [&] { canvas->SetEnabled(true); }, false},
        {"moved to the top", [&] { inner.transform().SetParent(nullptr); }, true},
        {"moved back", [&] { inner.transform().SetParent(&panel.transform()); }, false},
        {"outer object off", [&] { canvas->gameObject().SetActive(false); }, true},
        {"outer object on", [&] { canvas->gameObject().SetActive(true); }, false},
        {"a canvas added between",
         [&] {
             // The outer canvas goes off first, so the panel's new canvas is the only live one
             // above and must alone make the inner one nested.
             canvas->SetEnabled(false);
             panel.AddComponent<Canvas>();
         },
         false},
        {"that one destroyed",
         [&] {
             // The frame lets the destruction finish before the check. The outer canvas is still
             // off from the step before, so nothing live remains above.
             scene->Destroy(*panel.GetComponent<Canvas>());
             Frames(1);
         },
         true},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(nested.isRootCanvas(), step.root) << step.name;
        // The second question may be answered from the kept value, which must agree with the first
        // answer.
        EXPECT_EQ(nested.isRootCanvas(), step.root) << step.name << ", asked again";
    }
}

TEST_F(CanvasTest, WorldCanvasPlacesWidgetsInWorldUnits) {
    Canvas& bar = Canvas::Create(*scene, "HealthBar", RenderMode::WorldSpace);
    GameObject& monster = scene->CreateGameObject("Monster");
    monster.transform().localPosition = {10, 0, 5};
    // Passing false keeps the bar's local values instead of its world place; they are then set
    // relative to the monster.
    bar.transform().SetParent(&monster.transform(), false);
    bar.transform().localPosition = {0, 2.5f, 0};
    // At 0.01 the 100 x 15 bar is 1 x 0.15 world units, centred on (10, 2.5, 5). That gives x from
    // 9.5 to 10.5 and a lower edge at 2.5 - 0.075 = 2.425.
    bar.transform().localScale = Vector3(0.01f);
    Rt(bar.gameObject()).sizeDelta = {100, 15};
    Image& fill = ImageWidget("Fill", {50, 7.5f}, {100, 15}, &bar.transform());
    std::vector<WidgetDrawItem> items;
    bar.CollectDrawList(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].graphic, &fill);
    EXPECT_NEAR(items[0].corners[0].x, 9.5f, 1e-4f) << "one metre wide, centred over the monster";
    EXPECT_NEAR(items[0].corners[2].x, 10.5f, 1e-4f);
    EXPECT_NEAR(items[0].corners[0].y, 2.425f, 1e-4f);
    EXPECT_NEAR(items[0].corners[0].z, 5.0f, 1e-4f);
    // A world canvas takes its size from its transform, so the window must not scale it.
    EXPECT_FLOAT_EQ(bar.scaleFactor(), 1.0f);
}

// ---- rect transform ----

TEST_F(CanvasTest, StretchedWidgetFollowsItsParentAndOffsets) {
    // The panel covers x 140..940 and y 660..1260. The inset starts at 140 + 10 and 660 + 20, and
    // loses 10 + 30 of the width and 20 + 40 of the height: 760 x 540.
    GameObject& panel = Widget("Panel", {540, 960}, {800, 600});
    GameObject& inset = CreateUIObject(*scene, "Inset", &panel.transform());
    RectTransform& rt = Rt(inset);
    rt.StretchToParent();
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    EXPECT_EQ(rt.ScreenRect(), Rect(150, 680, 760, 540));
    Rt(panel).sizeDelta = {1000, 600};
    EXPECT_EQ(rt.ScreenRect(), Rect(50, 680, 960, 540)) << "stretch follows a growing parent";
    // The anchors still stretch across the 1000 wide panel, so the check reads the resulting
    // width, not the size delta.
    rt.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 500);
    EXPECT_FLOAT_EQ(rt.rect().width, 500.0f);
}

TEST_F(CanvasTest, LocalPositionAndAnchoredPositionAreOneValue) {
    // The panel's lower-left corner is at (100, 600), which puts the item's centre at (200, 700)
    // on screen. Measured from the panel's centre that is (100 - 400, 100 - 300) = (-300, -200).
    GameObject& panel = Widget("Panel", {500, 900}, {800, 600});
    GameObject& item = Widget("Item", {100, 100}, {50, 50}, &panel.transform());
    RectTransform& rt = Rt(item);
    Frames(1);
    EXPECT_EQ(rt.localPosition, Vector3(-300, -200, 0)) << "the canvas update wrote x/y from the anchors";
    EXPECT_EQ(rt.position(), Vector3(200, 700, 0)) << "so plain transform queries agree";

    // Local zero is the panel's centre, and the anchor is its lower-left corner, so the anchored
    // position becomes half the panel's size. The z value has no anchored counterpart and must
    // survive.
    rt.localPosition = {0, 0, 3};
    Frames(1);
    EXPECT_EQ(rt.anchoredPosition, Vector2(400, 300)) << "a written local position moves the anchored one";
    EXPECT_EQ(rt.localPosition.z, 3.0f);

    // The centre was at (500, 900), so the 50 x 50 rect must still begin at (475, 875) under its
    // new parent.
    rt.SetParent(&canvas->transform());  // keeps its place on screen
    Frames(1);
    EXPECT_EQ(rt.ScreenRect(), Rect(475, 875, 50, 50));

    rt.anchoredPosition = {10, 10};
    // The clashing write comes second, which shows that the winner does not depend on the order of
    // the writes.
    rt.localPosition = {999, 999, 0};
    Frames(1);
    EXPECT_EQ(rt.anchoredPosition, Vector2(10, 10)) << "when both were written, the anchored one wins";
}

TEST_F(CanvasTest, ScreenCanvasRootCoversTheWindow) {
    // Both ratios are 2 / 3 here, so the root stays 1080 x 1920 units while covering 720 x 1280
    // pixels.
    Canvas::SetScreenSize(720, 1280);
    const Rect screen = canvas->rectTransform().ScreenRect();
    EXPECT_NEAR(screen.x, 0.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 0.0f, 1e-3f);
    EXPECT_NEAR(screen.width, 720.0f, 1e-3f);
    EXPECT_NEAR(screen.height, 1280.0f, 1e-3f);
}

// A canvas update hands each widget its parent's rect as the walk goes down. A rebuild may change
// any widget, even one above it; the widgets placed after it must see the change.
TEST_F(CanvasTest, WidgetsAfterARebuildThatResizesAnAncestorFollowTheNewSize) {
    // Stands for a component whose rebuild reaches two levels up and resizes a widget the walk has
    // already passed.
    struct GrowsGrandparent : Component, ICanvasElement {
        RectTransform* target = nullptr;
        void Rebuild() override { target->sizeDelta = {600, 400}; }
    };
    GameObject& panel = Widget("Panel", {540, 960}, {200, 200});
    GameObject& group = CreateUIObject(*scene, "Group", &panel.transform());
    Rt(group).StretchToParent();
    // First must be created before Second: as the earlier sibling it is rebuilt before Second is
    // placed.
    GameObject& first = CreateUIObject(*scene, "First", &group.transform());
    first.AddComponent<GrowsGrandparent>().target = &Rt(panel);
    GameObject& second = CreateUIObject(*scene, "Second", &group.transform());
    RectTransform& pinned = Rt(second);
    // If the walk kept the old 200 x 200 rect, this widget would land at (100, 100) instead of
    // (300, 200).
    pinned.anchorMin = pinned.anchorMax = Vector2(1.0f);  // the group's upper-right corner
    pinned.sizeDelta = {10, 10};
    Canvas::UpdateCanvases(*scene);
    // The panel grew to 600 x 400 around its centre, and the group stretches with it.
    EXPECT_EQ(pinned.localPosition, Vector3(300, 200, 0));
    EXPECT_EQ(pinned.position(), Vector3(840, 1160, 0));
}

// ---- vertical layout ----

class LayoutTest : public test::UiFixture {
protected:
    // Gives the three rows preferred heights of 100, 200 and 300. The padding reads left, right,
    // top, bottom, and forced expansion is off so that spare height stays unused unless a test
    // asks for it.
    void SetUp() override {
        UiFixture::SetUp();
        GameObject& list = Widget("List", {540, 960}, {400, 1000});
        group = &list.AddComponent<VerticalLayoutGroup>();
        group->padding = {10, 20, 30, 40};
        group->spacing = 5;
        group->childForceExpandHeight = false;
        for (int i = 0; i < 3; ++i) {
            GameObject& row = CreateUIObject(*scene, "Row" + std::to_string(i), &list.transform());
            rows.push_back(&Rt(row));
            elements.push_back(&row.AddComponent<LayoutElement>());
            elements.back()->preferredHeight = 100.0f * static_cast<float>(i + 1);
        }
    }

    /// Each row's screen rect after a canvas update.
    std::vector<Rect> Placed() {
        // Updates the canvases directly rather than running a frame, so each call lays out again
        // from the fields as they are now.
        Canvas::UpdateCanvases(*scene);
        std::vector<Rect> out;
        for (RectTransform* r : rows) out.push_back(r->ScreenRect());
        return out;
    }

    // The scene owns what these point at. Index i in both vectors means the same row.
    VerticalLayoutGroup* group = nullptr;
    std::vector<RectTransform*> rows;
    std::vector<LayoutElement*> elements;
};

// The list spans x 340..740, y 460..1460; inside the padding x 350..720, from y 1430 down.
TEST_F(LayoutTest, RowsStackTopToBottomWithPaddingAndSpacing) {
    // Each row hangs from the one above: 1430 - 100 = 1330, then 1330 - 5 - 200 = 1125, then 1125
    // - 5 - 300 = 820.
    const auto r = Placed();
    EXPECT_EQ(r[0], Rect(350, 1330, 370, 100));
    EXPECT_EQ(r[1], Rect(350, 1125, 370, 200));
    EXPECT_EQ(r[2], Rect(350, 820, 370, 300));
    // Axis 1 is the vertical one. The sum is 680: the padding, the rows and two gaps, with no gap
    // after the last row.
    EXPECT_EQ(group->Sizes(1).preferred, 30 + 100 + 5 + 200 + 5 + 300 + 40);
}

TEST_F(LayoutTest, InactiveAndIgnoredRowsAreLeftOut) {
    rows[0]->gameObject().SetActive(false);
    elements[1]->ignoreLayout = true;
    rows[1]->anchoredPosition = {0, 0};
    const auto r = Placed();
    // Rows left out take no spacing either, so the top is 1430 - 300 = 1130.
    EXPECT_EQ(r[2], Rect(350, 1130, 370, 300)) << "the last row moves to the top";
    EXPECT_EQ(rows[1]->anchoredPosition, Vector2(0, 0)) << "an ignored row is not moved";
}

TEST_F(LayoutTest, AnimatedPreferredHeightMovesTheRowsBelow) {
    // The field is written directly, with no call to announce it; the next update must still
    // notice.
    elements[0]->preferredHeight = 150.0f;
    const auto r = Placed();
    EXPECT_EQ(r[0].height, 150.0f);
    EXPECT_EQ(r[1].yMax(), 1430.0f - 150.0f - 5.0f);
}

TEST_F(LayoutTest, FlexibleRowsShareTheSpareHeight) {
    group->childForceExpandHeight = true;  // each row counts as flexible 1
    // The larger weight replaces the forced 1. With four shares of 80, the rows get 100 + 80, 200
    // + 80 and 300 + 160.
    elements[2]->flexibleHeight = 2.0f;
    // Spare: 1000 - (30 + 40 + 10 + 600) = 320, shared 1 : 1 : 2.
    const auto r = Placed();
    EXPECT_FLOAT_EQ(r[0].height, 180.0f);
    EXPECT_FLOAT_EQ(r[1].height, 280.0f);
    EXPECT_FLOAT_EQ(r[2].height, 460.0f);
    EXPECT_FLOAT_EQ(r[2].yMin(), 460.0f + 40.0f) << "the column reaches the bottom padding";
}

TEST_F(LayoutTest, ShortOfSpaceRowsShrinkTowardsTheirMinimum) {
    // Preferred heights need 680 and only 380 is there, so the full 300 between preferred and
    // minimum must be given up.
    Rt(group->gameObject()).sizeDelta.y = 30 + 40 + 10 + 300;  // room for the minimums only
    for (LayoutElement* e : elements) e->minHeight = 100.0f;
    const auto r = Placed();
    for (const Rect& row : r) EXPECT_FLOAT_EQ(row.height, 100.0f);
}

TEST_F(LayoutTest, AlignmentPlacesTheColumnAndNarrowRows) {
    group->childAlignment = TextAnchor::LowerRight;
    group->childForceExpandWidth = false;
    for (LayoutElement* e : elements) e->preferredWidth = 100.0f;
    const auto r = Placed();
    // The column's foot rests on the bottom padding at 500, and the 320 spare units lie over the
    // first row.
    EXPECT_FLOAT_EQ(r[2].yMin(), 460.0f + 40.0f) << "spare height goes above the column";
    EXPECT_FLOAT_EQ(r[0].xMax(), 720.0f) << "narrow rows sit on the right";
    EXPECT_FLOAT_EQ(r[0].width, 100.0f);
}

TEST_F(LayoutTest, UncontrolledRowsKeepTheirOwnSize) {
    group->childControlHeight = false;
    group->childControlWidth = false;
    // With control off, the group only places the rows, and stacks them by their own height: 1430
    // - 70 = 1360, then 1360 - 5 - 70 = 1285.
    for (RectTransform* row : rows) row->sizeDelta = {60, 70};
    const auto r = Placed();
    EXPECT_EQ(r[0], Rect(350, 1360, 60, 70));
    EXPECT_EQ(r[1], Rect(350, 1285, 60, 70));
}

TEST_F(LayoutTest, TextRowsTakeTheirTextsHeightAtTheirPlacedWidth) {
    elements[0]->preferredHeight = -1.0f;  // no opinion: ask the label
    Text& label = rows[0]->gameObject().AddComponent<Text>();
    label.fontSize = 20.0f;
    // 370 wide inside the padding: 37 characters a line, so 50 words of 4 wrap onto 6 lines. The
    // row starts 100 wide (its own size), so measuring before placing would give 25 lines.
    for (int i = 0; i < 50; ++i) label.text += "abc ";
    // Nine words fill 35 characters and a tenth would need 39, so 50 words take six lines.
    EXPECT_FLOAT_EQ(Placed()[0].height, 6 * 20.0f * Text::kLineHeight);
    // A second layout with new text shows that the earlier height is not kept.
    label.text = "one\ntwo";
    EXPECT_FLOAT_EQ(Placed()[0].height, 2 * 20.0f * Text::kLineHeight);
}

}  // namespace
}  // namespace hunt
