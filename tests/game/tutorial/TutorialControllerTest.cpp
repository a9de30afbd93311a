// The tutorial's steps: their order, what makes one current, completion, what the player holds,
// and the upgrade step the upgrade window asks about.
#include <gtest/gtest.h>

#include <vector>

#include "game/events/UIControllerEvents.h"
#include "game/events/UIUpgradeBuildEvents.h"
#include "game/tutorial/TutorialFixture.h"
#include "game/tutorial/UpgradeTutorialControl.h"

namespace hunt::test {
namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class TutorialControllerTest : public TutorialFixture {};

TEST_F(TutorialControllerTest, StepsRunInPriorityOrderAndEqualPrioritiesKeepTheirJoiningOrder) {
    // Created out of order on purpose: 5, 1, 1, 0. The sort has to move the last one to the front
    // and still keep the two equal steps as they came.
    TutorialTarget& late = Step("Late", 5);
    TutorialTarget& firstOfTwo = Step("FirstOfTwo", 1);
    TutorialTarget& secondOfTwo = Step("SecondOfTwo", 1);
    TutorialTarget& early = Step("Early", 0);
    LevelStart();
    LevelStart();  // joining again changes nothing

    const std::vector<const TutorialTarget*> expected{&early, &firstOfTwo, &secondOfTwo, &late};
    // Four and not eight, which shows that the second level start did not join the steps again. It
    // also keeps the indexes below in range.
    ASSERT_EQ(controller->tutorialTargets().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(controller->tutorialTargets()[i].get(), expected[i]) << "at " << i;
    }
    // Each completion moves the arrow on to the next open step, even out of order.
    EXPECT_EQ(tutorialArrow->TutorialTarget.get(), &early);
    firstOfTwo.SetCompleted(true);
    EXPECT_EQ(tutorialArrow->TutorialTarget.get(), &early) << "a later step done first changes nothing yet";
    early.SetCompleted(true);
    EXPECT_EQ(tutorialArrow->TutorialTarget.get(), &secondOfTwo) << "the done step is skipped";
    secondOfTwo.SetCompleted(true);
    late.SetCompleted(true);
    EXPECT_EQ(tutorialArrow->TutorialTarget.get(), nullptr);
    EXPECT_TRUE(controller->IsTutorialCompleted());
}

TEST_F(TutorialControllerTest, OnlyNecessaryStepsHoldTheTutorialOpen) {
    // Asked before a step exists: an empty tutorial counts as completed and has no target.
    EXPECT_TRUE(controller->IsTutorialCompleted()) << "no steps: nothing to do";
    EXPECT_EQ(controller->GetTutorialTarget(), nullptr);
    TutorialTarget& needed = Step("Needed", 0);
    TutorialTarget& optional = Step("Optional", 1);
    optional.Necessary = false;
    LevelStart();
    EXPECT_FALSE(controller->IsTutorialCompleted());
    needed.SetCompleted(true);
    EXPECT_TRUE(controller->IsTutorialCompleted());
    // Completed and having a target are separate answers. Code that asks whether the tutorial is
    // over must not conclude that from the arrow, nor the other way round.
    EXPECT_EQ(controller->GetTutorialTarget(), &optional) << "an optional step is still pointed at";
}

TEST_F(TutorialControllerTest, EverySetCompletedMakesTheArrowLookAgainEvenWhenNothingChanged) {
    TutorialTarget& step = Step("Step", 0);
    LevelStart();
    // The level start may have raised the channel already, so the test counts from here and not
    // from zero.
    const int before = changed;
    // The step was not completed before either call, so neither changes its state, yet both must
    // be reported.
    step.SetCompleted(false);
    step.SetCompleted(false);
    EXPECT_EQ(changed, before + 2);
    EXPECT_EQ(tutorialArrow->TutorialTarget.get(), &step);
}

TEST_F(TutorialControllerTest, ARestoredRecordResumesAtTheFirstStepNotDone) {
    // As the stations do after a load: each step is set from the record before the level starts.
    TutorialTarget& board = Step("Board", 0);
    TutorialTarget& teleport = Step("Teleport", 1);
    TutorialTarget& buyer = Step("Buyer", 2);
    board.SetCompleted(true);
    teleport.SetCompleted(true);
    // The step is not done, but it is still reported, in the way a station would pass on what the
    // record says.
    buyer.SetCompleted(false);
    LevelStart();
    EXPECT_EQ(tutorialArrow->TutorialTarget.get(), &buyer);
}

TEST_F(TutorialControllerTest, CanCompletedFollowsWhatThePlayerHolds) {
    TutorialTarget& step = Step("Site", 0);
    step.NeedResources.Set(ResourceType::Coin, 10);
    std::vector<bool> changes;
    int updates = 0;
    // The two channels differ: this one carries the new answer when it flips, while the other is
    // raised after each test of the inventory.
    step.ChangedCanCompletedAction.Subscribe(this, [&changes](bool can) { changes.push_back(can); });
    step.OnUpdateAction.Subscribe(this, [&updates] { ++updates; });

    struct Case {
        int coins;
        bool can;
    };
    // The step starts as not doable. Nine coins change nothing, ten reach the need exactly and
    // flip it to true, thirty keep it true, and none flips it back, so four tests give two
    // changes.
    for (const Case c : {Case{9, false}, Case{10, true}, Case{30, true}, Case{0, false}}) {
        // Emptied on each pass, so that a case holds exactly its own coins and not the sum of the
        // earlier ones.
        Inventory().inventoryItems.clear();
        if (c.coins > 0) Inventory().AddResource(ResourceType::Coin, c.coins);
        step.InventoryUpdated();
        EXPECT_EQ(step.CanCompleted, c.can) << c.coins << " coins";
    }
    EXPECT_EQ(changes, (std::vector<bool>{true, false})) << "raised only when the answer changes";
    EXPECT_EQ(updates, 4) << "raised after every test";

    TutorialTarget& free = Step("Board", 0);
    free.InventoryUpdated();
    EXPECT_TRUE(free.CanCompleted) << "a step that needs nothing can always be done";
    // The subscriptions capture local variables by reference, so they must be gone before the test
    // returns.
    step.ChangedCanCompletedAction.UnsubscribeAll(this);
    step.OnUpdateAction.UnsubscribeAll(this);
}

TEST_F(TutorialControllerTest, ABuyersStepCanBeDoneWhileAnyOfItsHeadsIsCarried) {
    auto& step = Step<TutorialTargetBuyer>("Buyer", 0);
    step.monsterHeads = {ResourceType::Wolf_Head, ResourceType::Deer_Head};
    int raised = 0;
    // Both channels feed one counter, so a single zero at the end covers them both.
    step.OnUpdateAction.Subscribe(this, [&raised] { ++raised; });
    step.ChangedCanCompletedAction.Subscribe(this, [&raised](bool) { ++raised; });
    Inventory().AddResource(ResourceType::Coin, 50);
    // A head, but not one of this buyer's two, so it must not make the step doable.
    Inventory().AddResource(ResourceType::Cyclop_Head, 1);
    step.InventoryUpdated();
    EXPECT_FALSE(step.CanCompleted) << "coins and other heads do not count";
    // One of the two listed heads is enough; the wolf's is still missing.
    Inventory().AddResource(ResourceType::Deer_Head, 1);
    step.InventoryUpdated();
    EXPECT_TRUE(step.CanCompleted);
    // The answer did change from false to true, so a plain step would have raised both channels by
    // now.
    EXPECT_EQ(raised, 0) << "a buyer's step raises neither of its own channels";
    step.OnUpdateAction.UnsubscribeAll(this);
    step.ChangedCanCompletedAction.UnsubscribeAll(this);
}

TEST_F(TutorialControllerTest, TheInventoryTickCallsAPlainStepOnlyWhileItIsCurrent) {
    TutorialTarget& current = Step("Current", 0);
    TutorialTarget& waiting = Step("Waiting", 1);
    auto& buyer = Step<TutorialTargetBuyer>("Buyer", 2);
    LevelStart();
    // The address of this int stands for a listener that is not a tutorial step.
    int other = 0;
    EXPECT_TRUE(TutorialTarget::IsTickAllowed(&current, &container));
    EXPECT_FALSE(TutorialTarget::IsTickAllowed(&waiting, &container));
    // Cast to the base so that the buyer's step is passed as the same pointer type as the plain
    // steps above. It is last in order and not current, yet it is allowed.
    EXPECT_TRUE(TutorialTarget::IsTickAllowed(static_cast<TutorialTarget*>(&buyer), &container))
        << "a buyer's step is called on every pass";
    EXPECT_TRUE(TutorialTarget::IsTickAllowed(&other, &container)) << "anyone else is called";
}

// Fixture for the step that asks for a FindRange upgrade. An earlier step comes first, so the
// upgrade is not current until a test completes that one.
class UpgradeTutorialControlTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        earlier = &Step("Earlier", 0);
        target = &Step("Upgrade", 1);
        Scene::BuildScope scope(*scene);
        control = &Make("UpgradeControl").AddComponent<UpgradeTutorialControl>();
        control->dependencyContainerSO = &container;
        control->playerStorageSO = &playerStorage;
        control->TargetProperty = PlayerPropertyType::FindRange;
        control->TutorialTarget = target;
        body = &Make("Body");
        control->BuildBody = body;
    }
    // Raises the property by one level, then reports it. The level is written first because the
    // listeners read it from the record when the event arrives. No coins are taken.
    void Buy(PlayerPropertyType property) {
        PlayerPropertiesValues& values = playerStorage.ConcretePlayerData->PlayerPropertiesValues;
        values.UpgradeProperty(property, values.GetPropertyLevel(property) + 1);
        UIUpgradeBuildEvents::OnUpgradePlayerPropertyAction.Raise(property);
    }

    // The scene owns these objects; the fixture only points at them.
    TutorialTarget* earlier = nullptr;
    TutorialTarget* target = nullptr;
    UpgradeTutorialControl* control = nullptr;
    GameObject* body = nullptr;
};

TEST_F(UpgradeTutorialControlTest, TheWindowAsksWhichPropertyOnlyWhileTheUpgradeIsCurrent) {
    LevelStart();
    using Answer = std::pair<bool, PlayerPropertyType>;
    // The first value says whether an upgrade is being asked for, the second names the property.
    // While the first is false here, AttackForce is just the default and not a request.
    EXPECT_EQ(controller->GetCurrencyTargetProperty(), Answer(false, PlayerPropertyType::AttackForce))
        << "the current step is no upgrade";
    earlier->SetCompleted(true);
    EXPECT_EQ(controller->GetCurrencyTargetProperty(), Answer(true, PlayerPropertyType::FindRange));
    // The arrow still holds the step while it is being completed: it is named, but no longer active.
    target->IsCompleted = true;
    // The flag was written directly and not through SetCompleted, so nothing was reported and the
    // arrow has not moved on. The property is still named, but the first value turns false.
    EXPECT_EQ(controller->GetCurrencyTargetProperty(), Answer(false, PlayerPropertyType::FindRange));
}

TEST_F(UpgradeTutorialControlTest, AnyPurchaseReTestsAndReachingTheLevelCompletesTheStep) {
    LevelStart();
    earlier->SetCompleted(true);
    // A purchase of another property leaves FindRange where it was, so the step stays open.
    Buy(PlayerPropertyType::AttackForce);
    EXPECT_FALSE(target->IsCompleted);
    target->IsCompleted = true;  // a stray flag: the next purchase of anything sets it from the record
    Buy(PlayerPropertyType::BagSize);
    EXPECT_FALSE(target->IsCompleted);
    // Takes FindRange from level 1 to 2, the level the step asks for.
    Buy(PlayerPropertyType::FindRange);
    EXPECT_TRUE(target->IsCompleted) << "level 2 reached exactly";
    EXPECT_EQ(controller->GetTutorialTarget(), nullptr);
}

TEST_F(UpgradeTutorialControlTest, ALoadedRecordAtTheLevelRestoresTheStep) {
    // Level 3 is past the level needed, so the check must accept a higher level and not just an
    // equal one. The level start is not raised either: the load alone restores the step.
    playerStorage.ConcretePlayerData->PlayerPropertiesValues.UpgradeProperty(PlayerPropertyType::FindRange, 3);
    GameManagerEvents::PlayerLoadedAction.Raise();
    EXPECT_TRUE(target->IsCompleted);
}

TEST_F(UpgradeTutorialControlTest, TheMarkerLeavesWhileTheWindowIsOpenAndTheBodyWaitsForTheStep) {
    target->UseAdditionalArrow = true;
    // The window opens along with other panels and closes when a panel is shown alone, so the
    // control has to listen to both channels.
    UIControllerEvents::ShowUIPanelAlongAction.Raise(UIPanelType::UpgradeBuild);
    EXPECT_FALSE(target->UseAdditionalArrow);
    UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    // The marker was on before the window opened, and the control puts it back.
    EXPECT_TRUE(target->UseAdditionalArrow);

    LevelStart();
    EXPECT_FALSE(body->activeSelf()) << "another step is current";
    earlier->SetCompleted(true);
    EXPECT_FALSE(body->activeSelf()) << "current, but the player cannot pay yet";
    // From here the step needs 30 coins, and the next line gives exactly that many.
    target->NeedResources.Set(ResourceType::Coin, 30);
    Inventory().AddResource(ResourceType::Coin, 30);
    // Called directly instead of waiting for the inventory tick. This is what re-tests the coins,
    // so without it the body would stay hidden.
    target->InventoryUpdated();
    EXPECT_TRUE(body->activeSelf());
    target->SetCompleted(true);
    // With both steps done there is nothing to wait for, so the body stays although its step is no
    // longer current.
    EXPECT_TRUE(body->activeSelf()) << "no step left";
}

}  // namespace
}  // namespace hunt::test
