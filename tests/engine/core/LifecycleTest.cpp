/*
 * Checks when components receive their lifecycle calls, and in what order, as objects are created,
 * switched, reparented, put to rest and destroyed. Recording components append to one shared log,
 * and a test takes the log after each action to compare exactly what that action caused. Adding a
 * component to an active object wakes and enables it at once, while Start and the updates wait for
 * a frame and destruction waits for the end of one. Tests therefore check the log both before and
 * after advancing frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

// Shared by the recording components of all tests. It outlives each test, so the fixture empties
// it during set-up.
std::vector<std::string> g_log;

// Logs its lifecycle calls under its label. Updates are counted all the time but logged only on
// request, which keeps them out of logs that are about other calls.
class Recorder : public Component {
public:
    explicit Recorder(std::string tagName = "r") : label(std::move(tagName)) {}
    std::string label;
    void Awake() override { g_log.push_back(label + ".Awake"); }
    void OnEnable() override { g_log.push_back(label + ".OnEnable"); }
    void Start() override { g_log.push_back(label + ".Start"); }
    void Update() override {
        ++updates;
        if (logUpdates) g_log.push_back(label + ".Update");
    }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { g_log.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(label + ".OnDestroy"); }
    int updates = 0;
    int lateUpdates = 0;
    bool logUpdates = false;
};

class LifecycleTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        g_log.clear();
    }
    // Hands over the log and leaves it empty, so each expectation sees only what happened since
    // the last call. Calling it without using the result discards the events of the preparation.
    std::vector<std::string> Take() { return std::exchange(g_log, {}); }
};

using Log = std::vector<std::string>;

/// Switches `other` on from its OnEnable, so one refresh of the hierarchy runs inside another.
class SwitchesOn : public Component {
public:
    // Null until the test sets it. On an active object OnEnable runs inside AddComponent, before
    // the caller can assign anything, hence the check below.
    GameObject* other = nullptr;
    void OnEnable() override {
        g_log.push_back("switch.OnEnable");
        if (other != nullptr) other->SetActive(true);
    }
};

// The outer refresh must still reach the objects after the one whose OnEnable started the inner
// refresh, and each object hears OnEnable once.
TEST_F(LifecycleTest, AnOnEnableThatSwitchesAnotherTreeOnLeavesTheRestOfItsOwnTreeToWake) {
    GameObject& root = scene->CreateGameObject("root");
    // Switched off before anything is added, so no component wakes while the trees are being
    // built.
    root.SetActive(false);
    GameObject& first = scene->CreateGameObject("first", &root.transform());
    GameObject& second = scene->CreateGameObject("second", &root.transform());
    GameObject& other = scene->CreateGameObject("other");
    other.SetActive(false);
    GameObject& otherChild = scene->CreateGameObject("otherChild", &other.transform());
    first.AddComponent<SwitchesOn>().other = &other;
    second.AddComponent<Recorder>("second");
    otherChild.AddComponent<Recorder>("otherChild");
    Take();

    // Waking first switches on the other tree, which wakes completely in the middle of the outer
    // pass; then the outer pass goes on to second.
    root.SetActive(true);
    EXPECT_EQ(Take(),
              (Log{"switch.OnEnable", "otherChild.Awake", "otherChild.OnEnable", "second.Awake", "second.OnEnable"}));
    EXPECT_TRUE(other.activeInHierarchy());
}

TEST_F(LifecycleTest, CreatedDeactivatedReactivatedDestroyed) {
    GameObject& go = Make();
    auto& r = go.AddComponent<Recorder>();
    r.logUpdates = true;
    EXPECT_EQ(Take(), (Log{"r.Awake", "r.OnEnable"}));
    // Start runs in the first frame, directly before the component's first Update, and not when
    // the component is added.
    Frames(1);
    EXPECT_EQ(Take(), (Log{"r.Start", "r.Update"}));
    go.SetActive(false);
    Frames(1);
    EXPECT_EQ(Take(), (Log{"r.OnDisable"}));
    go.SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (Log{"r.OnEnable", "r.Update"})) << "Start and Awake run once only";
    scene->Destroy(go);
    EXPECT_TRUE(Take().empty()) << "destroy is deferred to the end of the frame";
    Frames(1);
    // In its last frame the component still updates; after that it is disabled and then destroyed.
    EXPECT_EQ(Take(), (Log{"r.Update", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveParentDelaysAwakeAndDisabledComponentStillWakes) {
    GameObject& parent = Make("parent");
    parent.SetActive(false);
    GameObject& child = Make("child", &parent.transform());
    auto& r = child.AddComponent<Recorder>("c");
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child.activeInHierarchy());
    // Disabling a component that has never been enabled logs no OnDisable, and it stays off when
    // the parent is switched on.
    r.SetEnabled(false);
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Log{"c.Awake"})) << "Awake runs on activation even when disabled";
    r.SetEnabled(true);
    EXPECT_EQ(Take(), (Log{"c.OnEnable"}));
    Frames(2);
    EXPECT_EQ(r.updates, 2);
    EXPECT_EQ(r.lateUpdates, 2);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdates) {
    auto& r = Make().AddComponent<Recorder>();
    r.SetEnabled(false);
    Frames(3);
    EXPECT_EQ(r.updates, 0);
    // The component was enabled on being added, so it hears both OnEnable and OnDisable. Start is
    // absent because it was disabled before its first frame.
    EXPECT_EQ(Take(), (Log{"r.Awake", "r.OnEnable", "r.OnDisable"}));
}

TEST_F(LifecycleTest, BuildScopeWakesWholeTreeAfterValuesAreSet) {
    // Waking is held back until the builder has returned the whole tree. Had the child been woken
    // inside AddComponent, the log would show the label b instead of B.
    Template tmpl("pair", [](Scene& s, Transform* parent) -> GameObject& {
        GameObject& root = s.CreateGameObject("root", parent);
        root.AddComponent<Recorder>("a");
        GameObject& child = s.CreateGameObject("child", &root.transform());
        auto& b = child.AddComponent<Recorder>("b");
        b.label = "B";  // an authored value set after AddComponent must be seen by Awake
        return root;
    });
    GameObject& copy = Instantiate(tmpl);
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable", "B.Awake", "B.OnEnable"}));
    GameObject& second = Instantiate(tmpl);
    EXPECT_NE(&copy, &second) << "each Instantiate builds a fresh copy";
    // Two copies with two recorders each make four.
    EXPECT_EQ(scene->FindObjectsOfType<Recorder>().size(), 4u);
}

TEST_F(LifecycleTest, RefReadsNullAfterDestroyAtEndOfFrame) {
    GameObject& go = Make();
    Ref<Recorder> ref = &go.AddComponent<Recorder>();
    Ref<GameObject> objectRef = &go;
    // A copied reference must turn null by itself, without being reset through the one it was
    // copied from.
    Ref<Recorder> copy = ref;
    scene->Destroy(go);
    EXPECT_TRUE(ref) << "still alive until the end of the frame";
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildrenAndComponentAlone) {
    GameObject& parent = Make("p");
    GameObject& child = Make("c", &parent.transform());
    Ref<Recorder> childRecorder = &child.AddComponent<Recorder>("c");
    auto& lone = parent.AddComponent<Recorder>("p");
    Ref<Recorder> loneRef = &lone;
    Take();
    // Destroying a single component leaves its object and the object's children alive, which the
    // child's reference confirms.
    scene->Destroy(lone);
    Frames(1);
    EXPECT_FALSE(loneRef);
    EXPECT_TRUE(childRecorder);
    EXPECT_EQ(parent.GetComponent<Recorder>(), nullptr);
    scene->Destroy(parent);
    Frames(1);
    EXPECT_FALSE(childRecorder);
    // Only the parent was passed to Destroy, so a count of zero means the child object went with
    // it.
    EXPECT_EQ(scene->ObjectCount(), 0u);
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        Recorder* spawned = nullptr;
        void Update() override {
            // The null check limits the spawning to the first update, so there is a single new
            // object to follow.
            if (spawned == nullptr) spawned = &scene().CreateGameObject("new").AddComponent<Recorder>("n");
        }
    };
    auto& spawner = Make().AddComponent<Spawner>();
    Frames(1);
    ASSERT_NE(spawner.spawned, nullptr);
    // The new component wakes immediately, even in the middle of the update pass, but neither
    // starts nor updates in that frame.
    EXPECT_EQ(Take(), (Log{"n.Awake", "n.OnEnable"}));
    EXPECT_EQ(spawner.spawned->updates, 0);
    Frames(1);
    EXPECT_EQ(Take(), (Log{"n.Start"}));
    EXPECT_EQ(spawner.spawned->updates, 1);
}

TEST_F(LifecycleTest, FindByTypeSkipsInactiveUnlessAsked) {
    GameObject& go = Make();
    go.AddComponent<Recorder>();
    go.SetActive(false);
    // By default the search skips components on inactive objects; passing true includes them.
    EXPECT_EQ(scene->FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(scene->FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_NE(go.GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(go.GetComponentInChildren<Recorder>(false), nullptr);
}

TEST_F(LifecycleTest, SceneTeardownDisablesAndDestroysEverything) {
    Make().AddComponent<Recorder>("x");
    Take();
    // Tearing down the scene disables and destroys its components on the spot, without a frame
    // having to run.
    scene.reset();
    EXPECT_EQ(Take(), (Log{"x.OnDisable", "x.OnDestroy"}));
    // Puts a working scene back for the fixture's tear-down. The loop is rebuilt second because it
    // takes a reference to the scene, and the old loop referred to the one just destroyed.
    scene = std::make_unique<Scene>();
    loop = std::make_unique<FrameLoop>(*scene);
}

TEST_F(LifecycleTest, ReparentingIntoInactiveParentDisables) {
    GameObject& inactive = Make("inactive");
    inactive.SetActive(false);
    GameObject& go = Make("go");
    go.AddComponent<Recorder>();
    Take();
    // A change of parent takes effect at once, so no frame is advanced here. Moving back out
    // enables the component again without a second Awake.
    go.transform().SetParent(&inactive.transform());
    EXPECT_EQ(Take(), (Log{"r.OnDisable"}));
    go.transform().SetParent(nullptr);
    EXPECT_EQ(Take(), (Log{"r.OnEnable"}));
}

// The scene only calls Update/LateUpdate on components whose type has them; the check must see
// overrides made in a base between the type and Component, and private ones.
class LoggedUpdate : public Component {
public:
    explicit LoggedUpdate(std::string name) : label(std::move(name)) {}
    std::string label;
    void Update() override { g_log.push_back(label + ".Update"); }
};
// Declares no Update of its own, so a check limited to the type's own members would miss the
// inherited one.
class InheritsUpdate : public LoggedUpdate {
public:
    using LoggedUpdate::LoggedUpdate;
};
class PrivateLateUpdate : public Component {
public:
    explicit PrivateLateUpdate(std::string name) : label(std::move(name)) {}
    std::string label;

private:
    // Being private doesn't prevent the call, since it is made virtually through Component.
    void LateUpdate() override { g_log.push_back(label + ".LateUpdate"); }
};
// Has no frame hooks at all. Placed between the others, it shows that leaving such components out
// doesn't disturb their order.
class Quiet : public Component {};

TEST_F(LifecycleTest, FrameHooksReachEveryTypeThatHasThemInCreationOrder) {
    Make().AddComponent<Quiet>();
    Make().AddComponent<LoggedUpdate>("a");
    Make().AddComponent<PrivateLateUpdate>("b");
    Make().AddComponent<Quiet>();
    Make().AddComponent<InheritsUpdate>("c");
    Make().AddComponent<LoggedUpdate>("d");
    Frames(2);
    // The update pass finishes before the late pass begins, so b comes last in each frame although
    // it was created second.
    EXPECT_EQ(Take(), (Log{"a.Update", "c.Update", "d.Update", "b.LateUpdate",  //
                           "a.Update", "c.Update", "d.Update", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, SwitchedOnDuringTheFrameRunsWhereTheOrderPutsIt) {
    // `early` (created first, switched off) is switched on by a later component's Start: the Start
    // pass has gone past it, so it starts next frame. `late` (started, switched off) is switched on
    // by an earlier component's Update, so it updates in that very frame.
    auto& early = Make().AddComponent<Recorder>("early");
    early.logUpdates = true;
    early.SetEnabled(false);
    struct Switcher : Component {
        Recorder* target = nullptr;
        // Runs during the Start pass, when the place of early has already gone by.
        void Start() override { target->SetEnabled(true); }
    };
    Make().AddComponent<Switcher>().target = &early;
    struct Waker : Component {
        Recorder* target = nullptr;
        void Update() override {
            // There is no target in the first frame, so the waker only acts once the test has
            // given it one.
            if (target != nullptr) target->SetEnabled(true);
        }
    };
    auto& waker = Make().AddComponent<Waker>();
    auto& late = Make().AddComponent<Recorder>("late");
    late.logUpdates = true;
    Take();
    Frames(1);
    // A component gets no Update before its Start, so early is enabled in this frame but logs
    // nothing more until the next.
    EXPECT_EQ(Take(), (Log{"early.OnEnable", "late.Start", "late.Update"}));
    late.SetEnabled(false);
    waker.target = &late;
    Take();
    Frames(1);
    // The place of late in the update pass comes after the waker's, so it is still ahead when late
    // is switched on. Having started already, it goes straight to Update.
    EXPECT_EQ(Take(), (Log{"early.Start", "early.Update", "late.OnEnable", "late.Update"}));
}

/// Rests from its own Update once told to, the way a stopped particle system does.
class Sleeper : public LoggedUpdate {
public:
    using LoggedUpdate::LoggedUpdate;
    // A one-time request: it is cleared after use, so a component that is woken later keeps
    // updating.
    bool restNext = false;
    void Update() override {
        LoggedUpdate::Update();
        if (restNext) scene().RestUpdate(*this);
        restNext = false;
    }
};

TEST_F(LifecycleTest, ARestingUpdaterIsSkippedAndWakesInItsOwnPlace) {
    auto& a = Make().AddComponent<Sleeper>("a");
    auto& b = Make().AddComponent<Sleeper>("b");
    Make().AddComponent<LoggedUpdate>("c");
    a.restNext = true;
    b.restNext = true;
    Frames(1);
    // Going to rest inside an Update doesn't cut that update short or skip the components after
    // it; the effect shows from the next frame.
    EXPECT_EQ(Take(), (Log{"a.Update", "b.Update", "c.Update"}));
    Frames(1);
    EXPECT_EQ(Take(), (Log{"c.Update"}));
    scene->RestUpdate(b);  // resting already: no change
    scene->WakeUpdate(b);
    scene->WakeUpdate(b);  // awake already: no change
    Frames(1);
    EXPECT_EQ(Take(), (Log{"b.Update", "c.Update"})) << "b keeps its place before c";
    // The first component returns to the front although b was woken before it: the order follows
    // creation, not waking.
    scene->WakeUpdate(a);
    Frames(1);
    EXPECT_EQ(Take(), (Log{"a.Update", "b.Update", "c.Update"}));
}

TEST_F(LifecycleTest, RestingWorksFromOutsideAndForWhatHasNoUpdate) {
    Make().AddComponent<Sleeper>("a");
    auto& quiet = Make().AddComponent<Quiet>();
    auto& b = Make().AddComponent<Sleeper>("b");
    // Resting or waking a component without an Update must be accepted and leave the others as
    // they were.
    scene->RestUpdate(quiet);  // nothing to leave out
    scene->WakeUpdate(quiet);
    Frames(1);
    Take();
    // Asked while another component updates: the place being updated is not b's.
    struct Rester : Component {
        Component* target = nullptr;
        void Update() override {
            if (target != nullptr) scene().RestUpdate(*target);
            target = nullptr;
        }
    };
    // Created after b, so b has already had its update by the time it is put to rest in the same
    // frame.
    Make().AddComponent<Rester>().target = &b;
    Frames(1);
    EXPECT_EQ(Take(), (Log{"a.Update", "b.Update"})) << "b had updated before it was put to rest";
    Frames(1);
    EXPECT_EQ(Take(), (Log{"a.Update"}));
    scene->WakeUpdate(b);
    Frames(1);
    EXPECT_EQ(Take(), (Log{"a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, ADestroyedRestingUpdaterLeavesTheListClean) {
    Make().AddComponent<Sleeper>("a");
    auto& b = Make().AddComponent<Sleeper>("b");
    b.restNext = true;
    // In the first frame b updates and goes to rest; the second passes with b resting, so it is
    // destroyed later from that state.
    Frames(2);
    Take();
    scene->Destroy(b.gameObject());
    Frames(1);  // destroyed at the end of this frame, and dropped from the lists
    // Added once b is gone, so c has to be able to rest and wake without being affected by the
    // resting entry b had.
    auto& c = Make().AddComponent<Sleeper>("c");
    c.restNext = true;
    Frames(2);
    // The first entry belongs to the frame in which b was destroyed while resting. Then a and c
    // update together, c goes to rest, and the last frame has a alone.
    EXPECT_EQ(Take(), (Log{"a.Update", "a.Update", "c.Update", "a.Update"}));
    scene->WakeUpdate(c);
    Frames(1);
    EXPECT_EQ(Take(), (Log{"a.Update", "c.Update"}));
}

}  // namespace
}  // namespace hunt
