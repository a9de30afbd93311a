// Interaction zones as the stations use them: a hub-like "Zone" object turned into a zone by
// ZoneBuilder, a hero tagged Player with a character mover, and the floating stick driven by keys.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/CharacterMover.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputScript.h"
#include "game/frame/DependencyContainer.h"
#include "game/world/BarEventZone.h"
#include "game/world/ZoneBuilder.h"
#include "support/SceneFixture.h"

namespace hunt::test {
namespace {

// Frames of 1/16 s and a 0.25 s timer: exactly four standing frames fill the bar, no rounding.
constexpr float kFrame = 0.0625f;
// Each standing frame takes a quarter of this: after two frames 0.125 of 0.25 s is used up, a fill
// of 0.5.
constexpr float kTimer = 0.25f;
constexpr float kRadius = 1.0f;

// Each test starts with a hidden zone at the origin and the hero 6 m away. Show, StepIn and
// StepOut only change state, and nothing reacts until Run, HoldKey or ReleaseKey lets frames pass.
// The fired counter is the record of how often the zone's action was raised.
class BarEventZoneTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Input, screen size and the joystick callbacks are static and outlive a test, so they are
        // set to a known state before the canvas and stick are made.
        Input::Reset();
        Canvas::SetScreenSize(1080, 1920);
        Joystick::OnCreated = nullptr;
        Joystick::OnDestroyed = nullptr;
        script = std::make_unique<InputScript>(*loop, kFrame);

        Scene::BuildScope scope(*scene);
        Canvas& canvas = Canvas::Create(*scene, "Canvas");
        container.CurrencyJoystick = &FloatingJoystick::Create(*scene, canvas.transform());

        GameObject& station = Make("Board");
        zoneObject = &Make("Zone", &station.transform());
        zoneObject->transform().localPosition = Vector3(0.0f, 0.03f, 0.0f);
        // The object is hidden before the builder adds its parts, and it stays hidden until a test
        // calls Show. The shorter timer is therefore set before the first fill can begin.
        zoneObject->SetActive(false);
        zone = dynamic_cast<BarEventZoneCircle*>(
            &ZoneBuilder::Build(*scene, zoneObject->transform(), container, nullptr, kRadius));
        zone->interactableTimer = kTimer;
        zone->OnInteractedAction.Subscribe(this, [this] { ++fired; });

        GameObject& heroObject = Make("Hero");
        heroObject.tag = "Player";
        heroObject.AddComponent<CharacterMover>();
        hero = &heroObject.transform();
        hero->SetPosition(kFar);
    }

    void TearDown() override {
        // The subscription is keyed by this fixture and has to go while the zone still exists. The
        // script drives the fixture's loop, so it is dropped before the base tears down, and the
        // last reset keeps a held key from reaching the next test.
        zone->OnInteractedAction.UnsubscribeAll(this);
        script.reset();
        SceneFixture::TearDown();
        Input::Reset();
    }

    void Show() { zoneObject->SetActive(true); }
    void StepIn() { hero->SetPosition(Vector3(0.0f)); }
    void StepOut() { hero->SetPosition(kFar); }
    void Run(int frames) { script->Frames(frames); }
    /// One frame with the stick pushed, then the frame in which it is let go.
    void NudgeStick() {
        script->HoldKey(Key::D);
        script->ReleaseKey(Key::D);
    }
    float Fill() const { return zone->fillImage.get()->fillAmount(); }
    float BarScale() const { return zone->canvasContainer.get()->localScale.x; }

    static constexpr Vector3 kFar{6.0f, 0.0f, 0.0f};

    DependencyContainer container;
    std::unique_ptr<InputScript> script;
    GameObject* zoneObject = nullptr;
    BarEventZoneCircle* zone = nullptr;
    Transform* hero = nullptr;
    int fired = 0;
};

// No frame runs before these checks, so they show what the builder alone has done: trigger sphere,
// event trigger and world-space radial bar are connected while the object is inactive.
TEST_F(BarEventZoneTest, BuilderLeavesTheZoneHiddenAndWired) {
    ASSERT_NE(zone, nullptr) << "the hub's zones are circular bars";
    EXPECT_FALSE(zoneObject->activeSelf());
    auto* sphere = zoneObject->GetComponent<SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isTrigger);
    EXPECT_FLOAT_EQ(sphere->radius, kRadius);
    EXPECT_EQ(zone->eventTrigger.get(), zoneObject->GetComponent<BarEventTrigger>());
    auto* canvas = zoneObject->GetComponentInChildren<Canvas>(true);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode, RenderMode::WorldSpace);
    EXPECT_EQ(zone->fillImage.get()->fillMethod, FillMethod::Radial360);
}

TEST_F(BarEventZoneTest, StandingStillFillsTheBarAndFiresOnce) {
    Show();
    // The frame that notices the hero already counts as standing, so the fourth frame after this
    // step fires and not the fifth.
    StepIn();
    Run(2);
    EXPECT_FLOAT_EQ(Fill(), 0.5f) << "the fill follows the standing time, not the grow tween";
    Run(1);
    EXPECT_FLOAT_EQ(Fill(), 0.75f);
    EXPECT_EQ(fired, 0);
    Run(1);
    EXPECT_EQ(fired, 1) << "fires in the frame the timer runs out";
    EXPECT_TRUE(zone->used);
    Run(30);
    EXPECT_EQ(fired, 1) << "standing on does not fire again";
    EXPECT_FLOAT_EQ(Fill(), 0.0f) << "a fired bar empties";
    EXPECT_FLOAT_EQ(BarScale(), 1.0f) << "and shrinks back";
}

TEST_F(BarEventZoneTest, BarGrowsWhileTheHeroIsInside) {
    // With 2 s to fill, the bar cannot fire within the eight frames, which separates the grow
    // tween from the emptying after a shot. Eight frames are 0.5 s, a quarter of the timer.
    zone->interactableTimer = 2.0f;
    Show();
    Run(1);
    EXPECT_FLOAT_EQ(BarScale(), 1.0f);
    StepIn();
    Run(8);  // half a second: the 0.3 s grow is over, the bar is a quarter full
    EXPECT_FLOAT_EQ(BarScale(), zone->interactScale);
    EXPECT_NEAR(Fill(), 0.25f, 1e-5f);
    StepOut();
    Run(8);
    EXPECT_FLOAT_EQ(BarScale(), 1.0f);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

TEST_F(BarEventZoneTest, MovingWhileFillingEmptiesTheBarAndRestartsTheTimer) {
    Show();
    StepIn();
    Run(3);
    script->HoldKey(Key::D);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    // The timer counts down, so full means back at interactableTimer. The next five frames would
    // be enough to fire if the held stick did not keep it there.
    EXPECT_FLOAT_EQ(zone->interactebleCurrenctTimer, kTimer);
    Run(5);
    EXPECT_EQ(fired, 0) << "the stick held off rest keeps the timer full";
    script->ReleaseKey(Key::D);  // first standing frame again
    Run(2);
    EXPECT_EQ(fired, 0);
    Run(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(BarEventZoneTest, MovingInAFiredZoneRearmsIt) {
    Show();
    StepIn();
    Run(4);
    ASSERT_EQ(fired, 1);
    // The push re-arms the zone and the release gives the first standing frame. Two more make
    // three of four, and the one after that completes the fill.
    NudgeStick();  // the release frame already counts as standing
    EXPECT_FALSE(zone->used);
    Run(2);
    EXPECT_EQ(fired, 1);
    Run(1);
    EXPECT_EQ(fired, 2) << "a full fill after a move fires again";
}

TEST_F(BarEventZoneTest, LeavingResetsTheTimerAndReentryFillsFromEmpty) {
    Show();
    StepIn();
    Run(2);
    StepOut();
    // Leaving is noticed one frame late, so a second frame is needed before the trigger reads as
    // empty and the timer is full again.
    Run(2);  // the frame it leaves still counts one standing step: three of four
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(zone->eventTrigger.get()->PlayerInRadius);
    EXPECT_FLOAT_EQ(zone->interactebleCurrenctTimer, kTimer);
    StepIn();
    Run(3);
    EXPECT_EQ(fired, 0) << "the earlier standing time is gone";
    Run(1);
    EXPECT_EQ(fired, 1);

    // Leaving a fired zone re-arms it too.
    StepOut();
    Run(2);
    StepIn();
    Run(4);
    EXPECT_EQ(fired, 2);
}

// The sphere has radius 1, so a hero centre at 1.39 m is still inside and one at exactly 1.4 m is
// out.
TEST_F(BarEventZoneTest, TheHeroCountsAsInsideUpTo0_4MetresBeyondTheRadius) {
    struct Case {
        float beyond;
        bool inside;
    };
    for (Case c : {Case{0.3f, true}, Case{0.39f, true}, Case{0.4f, false}, Case{0.6f, false}}) {
        SCOPED_TRACE(c.beyond);
        // Each case starts from a hidden zone and an entry at the centre, so it tests when a hero
        // who was inside counts as gone. One frame inside and two at the edge make three standing
        // frames at most, too few to fire.
        StepOut();
        zoneObject->SetActive(false);
        Show();
        StepIn();
        Run(1);
        hero->SetPosition(Vector3(kRadius + c.beyond, 0.0f, 0.0f));
        Run(2);
        EXPECT_EQ(zone->eventTrigger.get()->PlayerInRadius, c.inside);
    }
}

TEST_F(BarEventZoneTest, HiddenZoneNeitherReactsNorFires) {
    StepIn();
    Run(10);
    EXPECT_EQ(fired, 0);

    Show();
    StepOut();
    // The zone sees one frame without the hero first, so the following step counts as a new entry.
    // Two frames then leave the bar half full when it is hidden.
    Run(1);
    StepIn();
    Run(2);
    zoneObject->SetActive(false);  // the station hides it mid-fill
    Run(10);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(zone->eventTrigger.get()->OnUpdate.HasListeners()) << "a hidden zone stops listening";
}

TEST_F(BarEventZoneTest, OnlyThePlayerTagOpensTheZone) {
    // The visitor has the same mover as the hero but no Player tag, and it stays where it was made
    // while the hero waits at kFar. Ten frames are more than twice the fill time.
    GameObject& visitor = Make("Visitor");
    visitor.AddComponent<CharacterMover>();
    Show();
    Run(10);
    EXPECT_FALSE(zone->eventTrigger.get()->PlayerInRadius);
    EXPECT_EQ(fired, 0);
}

TEST_F(BarEventZoneTest, BlockedZoneNeitherGrowsNorFills) {
    zone->BlockUsing = true;
    // A scale clearly different from 1 makes any growth visible. Ten frames last 0.625 s, longer
    // than both the 0.25 s fill and the 0.3 s grow.
    zone->interactScale = 1.5f;
    Show();
    StepIn();
    Run(10);
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(BarScale(), 1.0f) << "a blocked bar does not grow";
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

TEST_F(BarEventZoneTest, ZoneWhoseTriggerWentFirstHidesAndShowsAgainSafely) {
    Show();
    Run(1);
    // Only the trigger component is destroyed. The zone object lives on, and its reference reads
    // as null once the frame has ended.
    scene->Destroy(*zone->eventTrigger.get());
    Run(1);  // the trigger and its lists are freed at the end of this frame
    ASSERT_EQ(zone->eventTrigger.get(), nullptr);
    zoneObject->SetActive(false);  // must not reach into the freed lists
    Show();
    StepIn();
    Run(10);
    EXPECT_EQ(fired, 0) << "without its trigger the zone cannot fill";
}

}  // namespace
}  // namespace hunt::test
