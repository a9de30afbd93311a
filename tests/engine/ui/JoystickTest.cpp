/*
 * Steers a floating joystick with scripted fingers, keys and gamepad axes, and checks its
 * direction, whether it is held and when it reports a release. The fixture creates one stick and
 * listens to the static PointerUpAction, counting the raises and noting whether the stick had
 * already been reset at that moment. A typical test steers, compares the result through
 * ExpectDirection, lets go and then checks the count. Finger offsets are measured from the point
 * of the press and divided by the background's radius, while keys and axes act without showing the
 * stick.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"

#include "UiFixture.h"

namespace hunt {
namespace {

// Each component of a diagonal direction of length 1.
constexpr float kRoot2 = 0.70710678f;

class JoystickTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        stick = &FloatingJoystick::Create(*scene, canvas->transform());
        // The fixture's address is the key under which TearDown removes the handler again.
        Joystick::PointerUpAction.Subscribe(this, [this] {
            ++releases;
            // The game relies on the stick being reset before it hears of the release.
            resetBeforeRaise = IsZero(stick->Direction()) && stick->handle->anchoredPosition == Vector2(0.0f) &&
                               !stick->background->gameObject().activeSelf();
        });
    }
    void TearDown() override {
        // The event is static and the handler captures this fixture, so a handler left behind
        // would be called on a dead object. It goes before the base teardown because it also reads
        // the stick.
        Joystick::PointerUpAction.UnsubscribeAll(this);
        UiFixture::TearDown();
    }

    void ExpectDirection(Vector2 expected, const char* what) {
        EXPECT_NEAR(stick->Horizontal(), expected.x, 1e-4f) << what;
        EXPECT_NEAR(stick->Vertical(), expected.y, 1e-4f) << what;
        // Holds for every source of input; the small slack is for rounding in the normalised
        // diagonals.
        EXPECT_LE(Magnitude(stick->Direction()), 1.0f + 1e-5f) << what;
    }

    FloatingJoystick* stick = nullptr;
    int releases = 0;
    // Overwritten by each raise, so it tells about the latest one.
    bool resetBeforeRaise = false;
};

// The stick's zone is the lower half (y 0..960); its background has a radius of 160 pixels here.
constexpr Vector2 kPress{300, 400};

TEST_F(JoystickTest, AppearsWhereThePressLands) {
    EXPECT_FALSE(stick->background->gameObject().activeSelf()) << "hidden at rest";
    script->Press(kPress);
    EXPECT_TRUE(stick->IsHeld());
    EXPECT_TRUE(stick->background->gameObject().activeSelf());
    const Vector3 centre = stick->background->PivotWorldPosition();
    EXPECT_NEAR(centre.x, kPress.x, 1e-3f);
    EXPECT_NEAR(centre.y, kPress.y, 1e-3f);
    // The stick counts as held from the press on, even while its direction is still zero.
    ExpectDirection({0, 0}, "no movement yet");
    EXPECT_EQ(events().JoystickOf(Input::kMousePointer), stick);
    EXPECT_EQ(releases, 0);
}

TEST_F(JoystickTest, ValuesFollowAScriptedDrag) {
    struct Step {
        Vector2 to;
        Vector2 direction;
        Vector2 handle;  // anchored position of the handle, canvas units
    };
    // Each target is an offset from the press over 160. The first is 80 / 160 = 0.5. The far one
    // is 480 / 160 = 3, cut to 1 with the handle on the rim. The diagonal is (1.25, 1.25), longer
    // than 1, so it is scaled back to 0.7071 on each axis. Steps do not add up: the last is
    // measured from the press, not from the step before it.
    const Step steps[] = {
        {{380, 400}, {0.5f, 0}, {80, 0}},
        {{300, 240}, {0, -1}, {0, -160}},
        {{300 + 480, 400}, {1, 0}, {160, 0}},                          // far past the rim: clamped
        {{500, 600}, {kRoot2, kRoot2}, {160 * kRoot2, 160 * kRoot2}},  // diagonal, still length 1
        {{300 - 40, 400 + 40}, {-0.25f, 0.25f}, {-40, 40}},
    };
    script->Press(kPress);
    for (const Step& s : steps) {
        script->MoveTo(s.to);
        ExpectDirection(s.direction, "drag step");
        EXPECT_NEAR(stick->handle->anchoredPosition.x, s.handle.x, 1e-3f);
        EXPECT_NEAR(stick->handle->anchoredPosition.y, s.handle.y, 1e-3f);
    }
    EXPECT_EQ(releases, 0) << "dragging is no release";
    script->Release();
    ExpectDirection({0, 0}, "released");
    EXPECT_EQ(stick->handle->anchoredPosition, Vector2(0.0f));
    EXPECT_FALSE(stick->background->gameObject().activeSelf());
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(resetBeforeRaise);
    script->Frames(3);
    EXPECT_EQ(releases, 1) << "raised once per lift";
}

TEST_F(JoystickTest, PressesItDoesNotTake) {
    // Spans x 800..1000 and y 100..300, inside the stick's zone, so only the button lying over the
    // zone keeps the press from the stick.
    Button& button = ImageWidget("Attack", {900, 200}, {200, 200}).gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    ImageWidget("Panel", {300, 700}, {200, 200});

    struct Case {
        const char* what;
        Vector2 at;
    };
    for (const Case& c : {Case{"upper half of the screen", {300, 1500}}, Case{"a button in the zone", {900, 200}},
                          Case{"a plain panel in the zone", {300, 700}}}) {
        script->Press(c.at);
        EXPECT_FALSE(stick->IsHeld()) << c.what;
        // Moves off the widget, for instance from the panel to (450, 700), which is free ground in
        // the zone. The stick still must not start, because who owns a finger is settled at the
        // press.
        script->MoveTo(c.at + Vector2(150, 0));
        EXPECT_FALSE(stick->IsHeld()) << c.what;
        ExpectDirection({0, 0}, c.what);
        script->Release();
    }
    EXPECT_EQ(releases, 0) << "no lift of a stick that never moved";
    EXPECT_EQ(clicks, 0) << "the button press moved off before release";
}

TEST_F(JoystickTest, DeadZoneSnapAndAxisOptions) {
    struct Case {
        const char* what;
        float deadZone;
        bool snap;
        AxisOptions axes;
        Vector2 to;
        Vector2 direction;
    };
    // Offsets again count in 160ths. 16 is 0.1 and falls inside the dead zone of 0.2; 80 stays 0.5
    // and is not rescaled. Snapping gives full length whatever the distance: (40, -40) is only
    // 0.35 long but comes out as a unit diagonal. With one axis allowed, (200, 200) gives 1 and
    // not 0.7071, so the other axis is dropped before the length is limited.
    const Case cases[] = {
        {"inside the dead zone", 0.2f, false, AxisOptions::Both, {316, 400}, {0, 0}},
        {"outside the dead zone", 0.2f, false, AxisOptions::Both, {380, 400}, {0.5f, 0}},
        {"snapped near the horizontal", 0.0f, true, AxisOptions::Both, {400, 430}, {1, 0}},
        {"snapped diagonal", 0.0f, true, AxisOptions::Both, {340, 360}, {kRoot2, -kRoot2}},
        {"snapped near the vertical", 0.0f, true, AxisOptions::Both, {310, 300}, {0, -1}},
        {"horizontal only", 0.0f, false, AxisOptions::Horizontal, {500, 600}, {1, 0}},
        {"vertical only", 0.0f, false, AxisOptions::Vertical, {340, 320}, {0, -0.5f}},
    };
    for (const Case& c : cases) {
        // The stick is shared by all rows, so every option is set each time and nothing carries
        // over from the row before.
        stick->deadZone = c.deadZone;
        stick->snapX = stick->snapY = c.snap;
        stick->axisOptions = c.axes;
        script->Press(kPress);
        script->MoveTo(c.to);
        ExpectDirection(c.direction, c.what);
        script->Release();
    }
}

TEST_F(JoystickTest, FollowsTheCanvasScale) {
    Canvas::SetScreenSize(540, 960);  // half size: the radius is 80 pixels
    // Points are in window pixels, so the zone is now y 0..480 and this press is still inside it.
    // On the full-size screen the same 40 pixels would give only 0.25.
    script->Press({150, 200});
    script->MoveTo({190, 200});
    ExpectDirection({0.5f, 0}, "40 of 80 pixels");
}

struct KeysCase {
    // Serves both as the end of the test's name, so it must be unique and plain letters, and as
    // the message of a failed check.
    const char* name;
    std::vector<Key> keys;
    Vector2 direction;
};

class JoystickKeys : public JoystickTest, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(JoystickKeys, KeysSteerAndLettingGoIsALift) {
    const KeysCase& c = GetParam();
    for (Key k : c.keys) Input::FeedKey(k, true);
    script->Frames(2);
    ExpectDirection(c.direction, c.name);
    // Keys that cancel out or mean nothing never hold the stick, so letting them go must not count
    // as a lift.
    const bool moved = !IsZero(c.direction);
    EXPECT_EQ(stick->IsHeld(), moved);
    EXPECT_FALSE(stick->background->gameObject().activeSelf()) << "keys do not show the stick";
    for (Key k : c.keys) Input::FeedKey(k, false);
    script->Frames(2);
    ExpectDirection({0, 0}, c.name);
    EXPECT_EQ(releases, moved ? 1 : 0) << c.name;
    if (moved) {
        EXPECT_TRUE(resetBeforeRaise);
    }
}

// W and D together would be (1, 1), which is scaled to length 1. A and the left arrow feed the
// same axis and give -1, not -2.
INSTANTIATE_TEST_SUITE_P(Ui, JoystickKeys,
                         ::testing::Values(KeysCase{"W", {Key::W}, {0, 1}}, KeysCase{"D", {Key::D}, {1, 0}},
                                           KeysCase{"Arrows", {Key::DownArrow}, {0, -1}},
                                           KeysCase{"WD", {Key::W, Key::D}, {kRoot2, kRoot2}},
                                           KeysCase{"SLeft", {Key::S, Key::LeftArrow}, {-kRoot2, -kRoot2}},
                                           KeysCase{"AAndLeftAreOneAxis", {Key::A, Key::LeftArrow}, {-1, 0}},
                                           KeysCase{"OppositesCancel", {Key::A, Key::D}, {0, 0}},
                                           KeysCase{"OtherKeysDoNothing", {Key::Space, Key::F1}, {0, 0}}),
                         [](const ::testing::TestParamInfo<KeysCase>& c) { return std::string(c.param.name); });

TEST_F(JoystickTest, ChangingKeysWhileHeldIsNoLift) {
    script->HoldKey(Key::W);
    script->HoldKey(Key::D);
    // The direction changes but does not reach zero, so the stick stays held; only letting go of
    // the last key is a lift.
    script->ReleaseKey(Key::W);
    ExpectDirection({1, 0}, "still holding D");
    EXPECT_EQ(releases, 0);
    script->ReleaseKey(Key::D);
    EXPECT_EQ(releases, 1);
}

TEST_F(JoystickTest, GamepadStickSteersPastItsDeadZone) {
    script->SetAxis(GamepadAxis::LeftX, 0.15f);
    ExpectDirection({0, 0}, "resting stick jitter");
    EXPECT_FALSE(stick->IsHeld());
    // The result fits a dead zone of 0.2: (0.6 - 0.2) / (1 - 0.2) = 0.5. Rescaling lets the
    // direction grow from zero at the edge instead of jumping.
    script->SetAxis(GamepadAxis::LeftX, 0.6f);
    ExpectDirection({0.5f, 0}, "rescaled from the dead zone's edge");
    // X is still at 0.6, so the two axes together are longer than 1 and have to be limited.
    script->SetAxis(GamepadAxis::LeftY, -1.0f);
    EXPECT_NEAR(Magnitude(stick->Direction()), 1.0f, 1e-4f);
    EXPECT_LT(stick->Vertical(), 0.0f);
    // Fed without running a frame, so that both axes let go in the same frame as the next call. Y
    // stops at 0.05, which shows that a lift needs no exact zero.
    Input::FeedAxis(GamepadAxis::LeftX, 0.0f);
    script->SetAxis(GamepadAxis::LeftY, 0.05f);
    ExpectDirection({0, 0}, "let go");
    EXPECT_EQ(releases, 1);
}

TEST_F(JoystickTest, FingerWinsOverKeysAndLiftingItIsStillALift) {
    script->HoldKey(Key::D);
    script->Press(kPress);
    script->MoveTo({300, 480});
    ExpectDirection({0, 0.5f}, "the finger steers");
    // The lift is reported although D is still down, and by the time of the check below the key
    // steers again. Letting go of D is then a second lift of its own.
    script->Release();
    EXPECT_EQ(releases, 1) << "the finger lifted";
    ExpectDirection({1, 0}, "the held key takes over again");
    script->ReleaseKey(Key::D);
    EXPECT_EQ(releases, 2);
}

TEST_F(JoystickTest, SecondFingerTapsAButtonWhileTheFirstSteers) {
    Button& button = ImageWidget("Home", {900, 1700}, {150, 150}).gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    script->Press(kPress, 1);
    script->MoveTo({460, 400}, 1);
    script->Tap({900, 1700}, 2);
    EXPECT_EQ(clicks, 1);
    ExpectDirection({1, 0}, "the steering finger is undisturbed");
    // This point is free and within the zone, so a stick that was not already held would have
    // taken the press.
    script->Press({700, 300}, 3);
    script->MoveTo({700, 100}, 3);
    ExpectDirection({1, 0}, "a third finger on free screen does not take the stick");
    script->Release(3);
    EXPECT_EQ(releases, 0) << "only the steering finger's lift counts";
    script->Release(1);
    EXPECT_EQ(releases, 1);
}

TEST_F(JoystickTest, HidingTheStickResetsItQuietly) {
    script->Press(kPress);
    script->MoveTo({460, 400});
    // The direction is checked with no frame in between, so hiding has to reset the stick at once.
    stick->gameObject().SetActive(false);
    ExpectDirection({0, 0}, "hidden");
    EXPECT_EQ(releases, 0) << "a panel hid the stick; nobody lifted a finger";
    // The scripted finger is still down from before the stick was hidden and is lifted before it
    // presses again.
    script->Release();
    script->Press(kPress);
    EXPECT_FALSE(stick->IsHeld()) << "a hidden stick takes no presses";
    script->Release();
    script->HoldKey(Key::W);
    EXPECT_FALSE(stick->IsHeld()) << "nor keys";
    script->ReleaseKey(Key::W);

    stick->gameObject().SetActive(true);
    script->Press(kPress);
    script->MoveTo({300, 560});
    ExpectDirection({0, 1}, "shown again");
}

TEST_F(JoystickTest, RegistryHooksSeeTheStickComeAndGo) {
    std::vector<Joystick*> created;
    std::vector<Joystick*> destroyed;
    Ref<Joystick> registry;
    Joystick::OnCreated = [&](Joystick* j) {
        created.push_back(j);
        registry = j;
    };
    Joystick::OnDestroyed = [&](Joystick* j) { destroyed.push_back(j); };
    FloatingJoystick& second = FloatingJoystick::Create(*scene, canvas->transform());
    // The fixture's own stick was created before the hook was set, so only the second one is
    // listed.
    ASSERT_EQ(created, std::vector<Joystick*>{&second});
    EXPECT_TRUE(second.background) << "the hook runs once the stick's pictures are in place";
    EXPECT_EQ(registry.get(), &second);
    scene->Destroy(second.gameObject());
    // A frame is run after Destroy before the hook and the reference are checked.
    Frames(1);
    // From here on the second stick serves only as an address to compare; it must not be read any
    // more.
    EXPECT_EQ(destroyed, std::vector<Joystick*>{&second});
    EXPECT_EQ(registry.get(), nullptr);
}

}  // namespace
}  // namespace hunt
