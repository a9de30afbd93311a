/*
 * Checks which widget a screen point lands on, and what presses, moves and releases then do to
 * buttons and event triggers. BoardFixture builds one overlapping layout; a table of cases
 * rearranges it and compares the name of the object hit, and the tests after the table add
 * canvases or turn a widget. ClickTest puts counting listeners on the same two buttons and drives
 * them with the scripted pointer, so the shared points mean the same targets there. The event
 * trigger tests start from the bare UI fixture, build their own surface and record what the
 * callbacks receive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"

#include "UiFixture.h"

namespace hunt {
namespace {

// A panel with two overlapping buttons (B is the later sibling, so on top) and a label on B.
//   panel  x 140..940,  y 560..1360
//   A      x 250..550,  y 860..1060
//   B      x 450..750,  y 860..1060      label (child of B) x 650..750, y 910..1010
struct Board {
    // Plain pointers into the fixture's scene that own nothing; SetUp fills them before each test.
    GameObject* panel = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* label = nullptr;
    Button* buttonA = nullptr;
    Button* buttonB = nullptr;
};

// Each point is chosen by the edges around it. x 500 lies in both A (250..550) and B (450..750),
// and x 300 is left of B. y 600 is inside the panel but under the buttons' lower edge at 860. x
// 700 is on the label and past A's right edge, so with B out of play the next widget down is the
// panel, not A.
constexpr Vector2 kOverlap{500, 960};
constexpr Vector2 kOnlyA{300, 960};
constexpr Vector2 kOnlyPanel{540, 600};
constexpr Vector2 kOutside{540, 100};
constexpr Vector2 kOnLabel{700, 960};

class BoardFixture : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        board.panel = &ImageWidget("Panel", {540, 960}, {800, 800}).gameObject();
        board.a = &ImageWidget("A", {400, 960}, {300, 200}).gameObject();
        board.buttonA = &board.a->AddComponent<Button>();
        board.b = &ImageWidget("B", {600, 960}, {300, 200}).gameObject();
        board.buttonB = &board.b->AddComponent<Button>();
        // The position counts from B's lower-left corner: (450, 860) + (250, 100) puts the label's
        // centre at (700, 960), which is kOnLabel.
        board.label = &Widget("Label", {250, 100}, {100, 100}, &board.b->transform());
        board.label->AddComponent<Text>().text = "Buy";
    }

    // Turns a miss into an empty string, so that hits and misses compare the same way and a null
    // hit is never dereferenced.
    std::string NameAt(Vector2 point) {
        GameObject* hit = events().HitTest(point);
        return hit != nullptr ? hit->name : "";
    }

    Board board;
};

struct HitCase {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    // Runs after SetUp and before the hit test; may be empty when the untouched board is wanted.
    std::function<void(test::UiFixture&, Board&)> arrange;
    Vector2 point;
    const char* expected;  // "" = free screen
};

// Each row runs as a test of its own on a freshly built board, so what one row switches off cannot
// leak into the next.
class HitTestCases : public BoardFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTestCases, PicksTheTopInteractableWidget) {
    const HitCase& c = GetParam();
    // Rows that pass nullptr hold an empty function, and calling one would throw.
    if (c.arrange) c.arrange(*this, board);
    EXPECT_EQ(NameAt(c.point), c.expected);
}

const HitCase kHitCases[] = {
    {"LaterSiblingIsOnTop", nullptr, kOverlap, "B"},
    {"LowerWidgetWhereNothingCovers", nullptr, kOnlyA, "A"},
    {"PlainPanelSwallowsThePress", nullptr, kOnlyPanel, "Panel"},
    {"NothingOffTheWidgets", nullptr, kOutside, ""},
    {"LabelPassesThePressToItsButton", nullptr, kOnLabel, "B"},
    {"NonInteractableButtonIsSkipped", [](auto&, Board& b) { b.buttonB->interactable = false; }, kOverlap, "A"},
    {"SkippedButtonsLabelIsSkippedToo", [](auto&, Board& b) { b.buttonB->interactable = false; }, kOnLabel, "Panel"},
    {"GroupTurnsInteractionOffBelowIt",
     [](auto&, Board& b) {
         // The two buttons are turned off in different ways, A through a group on its object and B
         // through its own flag. The press falls through both and lands on the panel.
         b.a->AddComponent<CanvasGroup>().interactable = false;
         b.buttonB->interactable = false;
     },
     kOverlap, "Panel"},
    {"GroupThatLetsRaycastsThrough", [](auto&, Board& b) { b.b->AddComponent<CanvasGroup>().blocksRaycasts = false; },
     kOverlap, "A"},
    {"PanelGroupLetsEverythingThrough",
     [](auto&, Board& b) { b.panel->AddComponent<CanvasGroup>().blocksRaycasts = false; }, kOnlyPanel, ""},
    {"ChildGroupIgnoringParentsBlocksAgain",
     [](test::UiFixture& f, Board& b) {
         // With the panel and B gone, only A and its child are left at the point, so no other
         // widget can hide a wrong answer.
         b.panel->SetActive(false);
         b.b->SetActive(false);
         b.buttonA->SetEnabled(false);  // so the hit shows as Inner, not passed up to A
         b.a->AddComponent<CanvasGroup>().blocksRaycasts = false;
         // A's lower-left corner is (250, 860), so Inner is centred on (500, 960), exactly
         // kOverlap.
         GameObject& inner = f.ImageWidget("Inner", {250, 100}, {100, 100}, &b.a->transform()).gameObject();
         // Cuts Inner off from A's group, whose blocksRaycasts = false would otherwise let the
         // press through Inner as well.
         inner.AddComponent<CanvasGroup>().ignoreParentGroups = true;
     },
     kOverlap, "Inner"},
    {"ImageThatIsNoRaycastTarget", [](auto&, Board& b) { b.b->GetComponent<Image>()->raycastTarget = false; }, kOverlap,
     "A"},
    {"InactiveWidget", [](auto&, Board& b) { b.b->SetActive(false); }, kOverlap, "A"},
    {"FadedOutGroupStillBlocks", [](auto&, Board& b) { b.b->AddComponent<CanvasGroup>().alpha = 0.0f; }, kOverlap, "B"},
};

INSTANTIATE_TEST_SUITE_P(Ui, HitTestCases, ::testing::ValuesIn(kHitCases),
                         [](const ::testing::TestParamInfo<HitCase>& c) { return std::string(c.param.name); });

using HitTestTest = BoardFixture;

// The canvases pile up through this test: each one stays in the scene for the checks that follow,
// so the order of the steps matters.
TEST_F(HitTestTest, CanvasesStackBySortingOrderThenCreation) {
    // Made after the fixture's canvas but ordered below it: B stays on top.
    Canvas& below = Canvas::Create(*scene, "Below");
    below.sortingOrder = -1;
    ImageWidget("UnderCover", {540, 960}, {1080, 1920}, &below.transform());
    EXPECT_EQ(NameAt(kOverlap), "B");

    // Same order as the fixture's canvas but newer: on top.
    Canvas& same = Canvas::Create(*scene, "Same");
    // A small patch centred on kOverlap is enough, as that is the one point asked about.
    ImageWidget("SameCover", {500, 960}, {20, 20}, &same.transform());
    EXPECT_EQ(NameAt(kOverlap), "SameCover");

    // Higher order wins over anything newer with a lower one.
    Canvas& top = Canvas::Create(*scene, "Top");
    top.sortingOrder = 5;
    ImageWidget("TopCover", {500, 960}, {20, 20}, &top.transform());
    // Made after Top and covering the same spot, so it would win on creation order if 5 against 4
    // did not decide first.
    Canvas& newer = Canvas::Create(*scene, "Newer");
    newer.sortingOrder = 4;
    ImageWidget("NewerCover", {500, 960}, {20, 20}, &newer.transform());
    EXPECT_EQ(NameAt(kOverlap), "TopCover");

    // World canvases take no pointers however they are ordered.
    Canvas& world = Canvas::Create(*scene, "World", RenderMode::WorldSpace);
    world.sortingOrder = 100;
    ImageWidget("WorldCover", {500, 960}, {2000, 2000}, &world.transform());
    EXPECT_EQ(NameAt(kOverlap), "TopCover");
}

// HitTest would pass over the disabled B here and give A, while the full list keeps it. The label
// is missing because x 500 lies left of its edge at 650.
TEST_F(HitTestTest, RaycastAllListsEveryGraphicTopFirst) {
    board.buttonB->interactable = false;  // listed anyway: RaycastAll does not judge
    std::vector<std::string> names;
    for (const RaycastResult& r : events().RaycastAll(kOverlap)) names.push_back(r.gameObject->name);
    EXPECT_EQ(names, (std::vector<std::string>{"B", "A", "Panel"}));
    EXPECT_TRUE(events().RaycastAll(kOutside).empty());
}

TEST_F(HitTestTest, RotatedAndScaledWidgetsAreHitWhereTheyAreDrawn) {
    // Lies wholly below the panel, whose lower edge is y 560, so a miss shows as an empty name and
    // not as Panel. Before the turn it spans x 340..740 and y 280..320, which makes the two points
    // below swap their answers once it is upright.
    GameObject& bar = ImageWidget("Bar", {540, 300}, {400, 40}).gameObject();
    bar.transform().localRotation = glm::angleAxis(glm::radians(90.0f), Vector3(0, 0, 1));
    EXPECT_EQ(NameAt({540, 450}), "Bar") << "turned upright, the bar now spans y 100..500";
    EXPECT_EQ(NameAt({700, 300}), "") << "and no longer reaches x 700";
    bar.transform().localScale = Vector3(0.5f);
    EXPECT_EQ(NameAt({540, 450}), "") << "half size: y 200..400";
    EXPECT_EQ(NameAt({540, 390}), "Bar");
}

// ---- clicks ----

class ClickTest : public BoardFixture {
protected:
    // The base SetUp has to come first, since it creates the buttons the listeners are added to.
    void SetUp() override {
        BoardFixture::SetUp();
        board.buttonA->onClick.AddListener([this] { ++clicksA; });
        board.buttonB->onClick.AddListener([this] { ++clicksB; });
    }
    int clicksA = 0;
    int clicksB = 0;
};

TEST_F(ClickTest, DownAndUpOnTheSameWidgetClicks) {
    script->Press(kOnlyA);
    EXPECT_EQ(clicksA, 0) << "a press alone is no click";
    EXPECT_TRUE(board.buttonA->isPressed());
    script->Release();
    EXPECT_EQ(clicksA, 1);
    EXPECT_FALSE(board.buttonA->isPressed());
    EXPECT_EQ(clicksB, 0);
}

TEST_F(ClickTest, ReleasingOverAnotherWidgetClicksNeither) {
    script->Press(kOnlyA);
    // This point is on B's label, so the release happens over a different button from the one that
    // took the press.
    script->MoveTo(kOnLabel);
    script->Release();
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 0) << "B never had the press";
    EXPECT_FALSE(board.buttonA->isPressed()) << "the release still reaches the pressed button";
}

TEST_F(ClickTest, LeavingAndComingBackBeforeReleaseStillClicks) {
    script->Press(kOnlyA);
    script->MoveTo(kOutside);
    // What decides the click is the widget under the pointer at the release, not the path taken in
    // between.
    script->MoveTo(kOnlyA);
    script->Release();
    EXPECT_EQ(clicksA, 1);
}

TEST_F(ClickTest, TapWithinOneFrameClicks) {
    // The point is on the label, so the click also has to be passed up to the button that is its
    // parent.
    script->Tap(kOnLabel);
    EXPECT_EQ(clicksB, 1) << "down and up fed before the same frame are both replayed";
}

TEST_F(ClickTest, ButtonMadeNonInteractableWhileHeldDoesNotClick) {
    script->Press(kOnlyA);
    // Interactable has to be looked at again on release; a check at the press alone would still
    // let this click through.
    board.buttonA->interactable = false;
    script->Release();
    EXPECT_EQ(clicksA, 0);
}

TEST_F(ClickTest, ListenersReplacedFromAClickRunFromTheNextClick) {
    int replaced = 0;
    // Drops the fixture's own counter; with it left in, the first tap would count clicksA twice.
    board.buttonA->onClick.RemoveAllListeners();
    board.buttonA->onClick.AddListener([&] {
        ++clicksA;
        // The listener removes itself while it is running and then goes on using its captures, so
        // the event has to keep the callable alive until it returns.
        board.buttonA->onClick.RemoveAllListeners();
        board.buttonA->onClick.AddListener([&] { ++replaced; });
    });
    script->Tap(kOnlyA);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(replaced, 0) << "a listener added during the click does not run in it";
    script->Tap(kOnlyA);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(replaced, 1);
}

TEST_F(ClickTest, ClickFromCodeHonoursInteractable) {
    EXPECT_TRUE(board.buttonA->Click());
    board.a->AddComponent<CanvasGroup>().interactable = false;
    // The refused click returns false and runs no listener, which is why the count below is still
    // 1 from the first call.
    EXPECT_FALSE(board.buttonA->Click());
    EXPECT_EQ(clicksA, 1);
}

// ---- event trigger ----

using EventTriggerTest = test::UiFixture;

TEST_F(EventTriggerTest, EntriesReceiveThePointerPositions) {
    GameObject& surface = ImageWidget("Swipe", {540, 960}, {1080, 1920}).gameObject();
    // An image with a clear colour still takes the pointer, so an invisible surface can catch
    // swipes.
    surface.GetComponent<Image>()->color = Color::clear();
    auto& trigger = surface.AddComponent<EventTrigger>();
    struct Seen {
        EventTriggerType type;
        Vector2 position;
        Vector2 pressPosition;
    };
    std::vector<Seen> seen;
    for (EventTriggerType type : {EventTriggerType::PointerDown, EventTriggerType::Drag, EventTriggerType::PointerUp,
                                  EventTriggerType::PointerClick}) {
        // The type is copied into the callback because the loop variable is gone by the time
        // events arrive; the list is shared by reference so that all four entries write to it in
        // order.
        trigger.AddEntry(type, [&seen, type](const PointerEventData& e) {
            seen.push_back({type, e.position, e.pressPosition});
        });
    }
    script->Press({540, 1500});
    script->MoveTo({560, 1000});
    script->Release();
    // Stops the test before the indexing below if an event is missing or doubled. One move gives
    // one drag, and the up comes before the click.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].type, EventTriggerType::PointerDown);
    EXPECT_EQ(seen[0].position, Vector2(540, 1500));
    EXPECT_EQ(seen[1].type, EventTriggerType::Drag);
    EXPECT_EQ(seen[1].position, Vector2(560, 1000));
    EXPECT_EQ(seen[2].type, EventTriggerType::PointerUp);
    EXPECT_EQ(seen[2].position, Vector2(560, 1000));
    // The press position stays where the finger went down, although the pointer has since moved to
    // (560, 1000).
    EXPECT_EQ(seen[2].pressPosition, Vector2(540, 1500));
    EXPECT_EQ(seen[3].type, EventTriggerType::PointerClick);
}

TEST_F(EventTriggerTest, ReleaseOffTheWidgetStillReachesItWithoutAClick) {
    GameObject& surface = ImageWidget("Strip", {540, 1500}, {1080, 400}).gameObject();
    auto& trigger = surface.AddComponent<EventTrigger>();
    std::vector<EventTriggerType> seen;
    Vector2 upAt{0.0f};
    trigger.triggers.clear();
    trigger.AddEntry(EventTriggerType::PointerUp, [&](const PointerEventData& e) {
        seen.push_back(EventTriggerType::PointerUp);
        upAt = e.position;
    });
    trigger.AddEntry(EventTriggerType::PointerClick,
                     [&](const PointerEventData&) { seen.push_back(EventTriggerType::PointerClick); });
    // The strip spans y 1300..1700, so the drag ends far below it. The up goes to the widget that
    // took the press and carries the position of the release.
    script->Drag({540, 1500}, {540, 200}, 3);
    EXPECT_EQ(seen, std::vector<EventTriggerType>{EventTriggerType::PointerUp});
    EXPECT_EQ(upAt, Vector2(540, 200));
}

TEST_F(EventTriggerTest, EntriesRebuiltFromACallbackTakeEffectNextEvent) {
    GameObject& surface = ImageWidget("Swipe", {540, 960}, {1080, 1920}).gameObject();
    auto& trigger = surface.AddComponent<EventTrigger>();
    int first = 0;
    int second = 0;
    trigger.AddEntry(EventTriggerType::PointerDown, [&](const PointerEventData&) {
        ++first;
        // Empties the list that holds the running callback, which then still uses its captures, so
        // the trigger must not destroy it in mid-call.
        trigger.triggers.clear();
        trigger.AddEntry(EventTriggerType::PointerDown, [&](const PointerEventData&) { ++second; });
    });
    script->Tap({540, 960});
    script->Tap({540, 960});
    EXPECT_EQ(first, 1);
    // Had the new entry already run in the first tap's event, this would be 2.
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace hunt
