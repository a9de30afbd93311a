// A canvas keeps the walk of its tree between updates while the scene's structure stays the same.
// Each case settles a canvas over a few updates first, so that the change under test lands on a
// kept walk, then checks that the update right after the change places the widget as it must.
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"

namespace hunt {
namespace {

class CanvasUpdateTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        panel = &Rt(Widget("Panel", {540, 960}, {200, 200}));
        other = &Rt(Widget("Other", {300, 300}, {60, 40}));
        // Pinned to the panel's upper-right corner: its local position is half the panel's size.
        GameObject& c = CreateUIObject(*scene, "Corner", panel);
        corner = &Rt(c);
        corner->anchorMin = corner->anchorMax = Vector2(1.0f);
        corner->sizeDelta = {10, 10};
        // Pinned to the canvas's upper-right corner: half the canvas's size.
        GameObject& e = CreateUIObject(*scene, "Edge", &canvas->transform());
        edge = &Rt(e);
        edge->anchorMin = edge->anchorMax = Vector2(1.0f);
    }

public:
    void Settle() {
        for (int i = 0; i < 3; ++i) Canvas::UpdateCanvases(*scene);
    }

    RectTransform* panel = nullptr;
    RectTransform* other = nullptr;
    RectTransform* corner = nullptr;
    RectTransform* edge = nullptr;
};

struct ChangeCase {
    const char* name;
    std::function<void(CanvasUpdateTest&)> before;  // while settling (may be empty)
    std::function<void(CanvasUpdateTest&)> change;  // after settling, right before the update
    Vector2 cornerLocal;
};

TEST_F(CanvasUpdateTest, TheUpdateAfterAChangeFollowsIt) {
    const ChangeCase cases[] = {
        {"the parent grows",
         {},
         [](CanvasUpdateTest& t) {
             t.panel->sizeDelta = {400, 300};
         },
         {200, 150}},
        {"the parent's pivot moves",
         {},
         [](CanvasUpdateTest& t) {
             t.panel->pivot = {0, 0};
         },
         {200, 200}},
        {"anchoredPosition written",
         {},
         [](CanvasUpdateTest& t) {
             t.corner->anchoredPosition = {-20, 4};
         },
         {80, 104}},
        {"anchors written",
         {},
         [](CanvasUpdateTest& t) {
             t.corner->anchorMin = t.corner->anchorMax = {0, 1};
         },
         {-100, 100}},
        {"re-enabled after a move while off",
         [](CanvasUpdateTest& t) { t.corner->gameObject().SetActive(false); },
         [](CanvasUpdateTest& t) {
             t.corner->anchoredPosition = {-5, -5};
             t.corner->gameObject().SetActive(true);
         },
         {95, 95}},
        {"parent re-enabled after it grew while off",
         [](CanvasUpdateTest& t) { t.panel->gameObject().SetActive(false); },
         [](CanvasUpdateTest& t) {
             t.panel->sizeDelta = {100, 50};
             t.panel->gameObject().SetActive(true);
         },
         {50, 25}},
        {"moved to another parent", {}, [](CanvasUpdateTest& t) { t.corner->SetParent(t.other, false); }, {30, 20}},
        {"put under a new parent",
         {},
         [](CanvasUpdateTest& t) {
             RectTransform& holder = t.Rt(t.Widget("Holder", {0, 0}, {8, 6}));
             t.corner->SetParent(&holder, false);
         },
         {4, 3}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.before) c.before(*this);
        Settle();
        c.change(*this);
        Canvas::UpdateCanvases(*scene);
        EXPECT_EQ(corner->localPosition, Vector3(c.cornerLocal, 0.0f));
    }
}

TEST_F(CanvasUpdateTest, ALocalPositionWrittenDirectlyMovesTheAnchoredPosition) {
    Settle();
    corner->localPosition = {50, 60, 7};
    Canvas::UpdateCanvases(*scene);
    EXPECT_EQ(corner->anchoredPosition, Vector2(-50, -40));
    Canvas::UpdateCanvases(*scene);
    EXPECT_EQ(corner->localPosition, Vector3(50, 60, 7)) << "the next update keeps it where it was put";
}

TEST_F(CanvasUpdateTest, AScreenResizeMovesWhatIsPinnedToTheCanvas) {
    Settle();
    Canvas::SetScreenSize(1920, 1080);
    Canvas::UpdateCanvases(*scene);
    const Vector2 half = canvas->CanvasSize() * 0.5f;
    EXPECT_EQ(edge->localPosition, Vector3(half, 0.0f));
    EXPECT_EQ(canvas->rectTransform().localPosition, Vector3(960, 540, 0)) << "the root stays on the window's centre";
    EXPECT_NEAR(edge->position().x, 1920.0f, 1e-3f);
    EXPECT_NEAR(edge->position().y, 1080.0f, 1e-3f);
}

TEST_F(CanvasUpdateTest, AnElementAddedToAKeptTreeIsRebuilt) {
    struct Mover : Component, ICanvasElement {
        RectTransform* target = nullptr;
        void Rebuild() override { target->anchoredPosition = {-1, -2}; }
    };
    Settle();
    panel->gameObject().AddComponent<Mover>().target = corner;
    Canvas::UpdateCanvases(*scene);
    EXPECT_EQ(corner->localPosition, Vector3(99, 98, 0));
}

// A rebuild that switches objects on or off changes the tree under the update that runs it; the
// widgets after it are placed by the tree as it is then, in that same update.
TEST_F(CanvasUpdateTest, ARebuildThatChangesTheTreeHandsTheRestOfTheUpdateOn) {
    struct Switcher : Component, ICanvasElement {
        GameObject* on = nullptr;
        GameObject* off = nullptr;
        bool armed = false;
        void Rebuild() override {
            if (!armed) return;
            on->SetActive(true);
            off->SetActive(false);
        }
    };
    // Under the panel, in order: the switcher, the corner (off until switched on), a widget it
    // switches off, and one after them both.
    Switcher& switcher = CreateUIObject(*scene, "Switcher", panel).AddComponent<Switcher>();
    corner->SetAsLastSibling();
    RectTransform& leaving = Rt(CreateUIObject(*scene, "Leaving", panel));
    RectTransform& after = Rt(CreateUIObject(*scene, "After", panel));
    after.anchorMin = after.anchorMax = Vector2(0.0f);
    switcher.on = &corner->gameObject();
    switcher.off = &leaving.gameObject();
    corner->gameObject().SetActive(false);
    Settle();
    const Vector3 leavingBefore = leaving.localPosition;

    switcher.armed = true;
    corner->anchoredPosition = {-5, -5};
    leaving.anchoredPosition = {30, 30};
    after.anchoredPosition = {7, 8};
    Canvas::UpdateCanvases(*scene);
    EXPECT_EQ(corner->localPosition, Vector3(95, 95, 0)) << "switched on before its turn: placed";
    EXPECT_EQ(leaving.localPosition, leavingBefore) << "switched off before its turn: left alone";
    EXPECT_EQ(after.localPosition, Vector3(-93, -92, 0)) << "the rest of the tree is still walked";

    // The tree settles on its new shape and keeps following changes.
    switcher.armed = false;
    Settle();
    after.anchoredPosition = {1, 1};
    Canvas::UpdateCanvases(*scene);
    EXPECT_EQ(after.localPosition, Vector3(-99, -99, 0));
}

// A rebuild may update the canvas it is part of; the inner update places the tree too, and the
// outer one carries on with the walk it kept.
TEST_F(CanvasUpdateTest, ARebuildMayUpdateItsOwnCanvas) {
    struct Nested : Component, ICanvasElement {
        Scene* owner = nullptr;
        int depth = 0;
        void Rebuild() override {
            if (depth++ == 0) Canvas::UpdateCanvases(*owner);
            --depth;
        }
    };
    panel->gameObject().AddComponent<Nested>().owner = scene.get();
    Settle();
    corner->anchoredPosition = {-3, -3};
    Canvas::UpdateCanvases(*scene);
    EXPECT_EQ(corner->localPosition, Vector3(97, 97, 0));
}

}  // namespace
}  // namespace hunt
