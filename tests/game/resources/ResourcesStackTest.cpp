// The hero's resource stack: collected resources wait as one notice per type and are booked into
// the inventory only once their type has rested, each booking with one "+N" marker above the hero.
#include <gtest/gtest.h>

#include "game/frame/VibrationController.h"
#include "game/hero/ResourcesStackNotify.h"
#include "game/resources/PickUpsPoolController.h"

#include "TradeFixture.h"

namespace hunt::test {
namespace {

// Adds notices to the hero's stack and steps game time to see when they become inventory items and
// markers. Most tests add notices directly through Notices(), while the last one drops pick-ups
// and lets collection add them. The fixture supplies the stack with its player record and gathers
// the markers that each booking raises. The waits are chosen around a rest of 0.3 s, so changing
// the polling or the rest time means working them out again.
class ResourcesStackTest : public TradeFixture {
protected:
    ResourcesStackNotify& Notices() { return stack->ResourcesStackNotifies; }
};

TEST_F(ResourcesStackTest, TwoCoinsInQuickSuccessionAreBookedOnceAsOneBatch) {
    Notices().AddNotify(ResourceType::Coin, 1);
    Seconds(0.1f);
    Notices().AddNotify(ResourceType::Coin, 1);
    ASSERT_EQ(Notices().stackNotifies.size(), 1u);
    EXPECT_EQ(Notices().stackNotifies[0].Count, 2);

    // This check falls 0.35 s after the first coin but only 0.25 s after the second, so the merged
    // notice must still count as fresh. By 0.75 s it has to be booked.
    Seconds(0.25f);
    EXPECT_EQ(Coins(), 0) << "booked before the notice had rested";
    Seconds(0.4f);
    EXPECT_EQ(Coins(), 2);
    EXPECT_TRUE(Notices().stackNotifies.empty());
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].count, 2);
    EXPECT_NEAR(markers[0].position.y, hero->position().y + ResourcesStack::kMarkerHeight, 1e-4f);
    EXPECT_FALSE(stack->IsChecking()) << "the routine must end once nothing is pending";
    // Leaves time for a wrongly repeated booking, which would raise the coins or add a marker.
    Seconds(2.0f);
    EXPECT_EQ(Coins(), 2);
    EXPECT_EQ(markers.size(), 1u);
}

TEST_F(ResourcesStackTest, EveryBookingBuzzesBrieflyUnlessVibrationIsOff) {
    // The counters are static, so calls made earlier in the same process would otherwise be
    // included.
    VibrationController::ResetCounters();
    Notices().AddNotify(ResourceType::Coin, 3);
    Seconds(0.7f);
    ASSERT_EQ(Coins(), 3);
    EXPECT_EQ(VibrationController::vibrateCalls, 1);
    EXPECT_EQ(VibrationController::lastMilliseconds, ResourcesStack::kBookVibrationMilliseconds);

    VibrationController::CanVibration = false;
    Notices().AddNotify(ResourceType::Coin, 1);
    Seconds(0.7f);
    // Restored before the checks because the flag is static and would stay off for later tests.
    VibrationController::CanVibration = true;
    EXPECT_EQ(Coins(), 4);
    // Still the one call from the first booking, although the coins went from 3 to 4: the switch
    // silences the buzz and not the booking.
    EXPECT_EQ(VibrationController::vibrateCalls, 1);
}

TEST_F(ResourcesStackTest, TwoTypesAreBookedInListOrderSpacedByThreePolls) {
    Notices().AddNotify(ResourceType::Coin, 5);
    Notices().AddNotify(ResourceType::Wolf_Head, 0);  // a zero notice is booked like any other
    float coinsAt = -1.0f, headAt = -1.0f;
    loop->RunUntil(
        [&] {
            if (coinsAt < 0.0f && Coins() == 5) coinsAt = Time::time;
            // Looks for the item itself and not its count, because a booking of zero leaves no
            // count to wait for.
            if (headAt < 0.0f && Inventory().GetInventoryItem(ResourceType::Wolf_Head) != nullptr) headAt = Time::time;
            return headAt >= 0.0f;
        },
        5.0f);
    ASSERT_GE(coinsAt, 0.0f);
    ASSERT_GE(headAt, 0.0f);
    EXPECT_LT(coinsAt, headAt);
    // Three polls of 0.3 s each make 0.9 s between the two bookings.
    EXPECT_NEAR(headAt - coinsAt, 0.9f, 0.05f);
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].count, 5);
    EXPECT_EQ(markers[1].count, 0);
}

TEST_F(ResourcesStackTest, AFreshNoticeWaitsWhileAnOlderOneIsBooked) {
    Notices().AddNotify(ResourceType::Coin, 3);
    Seconds(0.25f);
    Notices().AddNotify(ResourceType::Deer_Head, 1);  // restarts the polling
    // At the check the coins are 0.57 s old and the head 0.32 s. The head has only just passed 0.3
    // s and no poll has booked it yet.
    Seconds(0.32f);
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(Inventory().GetInventoryItem(ResourceType::Deer_Head), nullptr) << "a notice under 0.3 s old was booked";
    ASSERT_EQ(Notices().stackNotifies.size(), 1u);
    EXPECT_EQ(Notices().stackNotifies[0].ResourceType, ResourceType::Deer_Head);
}

TEST_F(ResourcesStackTest, CountInNotifySkipsTheListedTypes) {
    Notices().AddNotify(ResourceType::Coin, 7);
    Notices().AddNotify(ResourceType::Deer_Head, 2);
    // The argument names the types to leave out: 7 + 2 = 9 with none, 2 without the coins, 0
    // without both.
    EXPECT_EQ(Notices().GetCountInNotify({}), 9);
    EXPECT_EQ(Notices().GetCountInNotify({ResourceType::Coin}), 2);
    EXPECT_EQ(Notices().GetCountInNotify({ResourceType::Coin, ResourceType::Deer_Head}), 0);
    Notices().RemoveNotify(ResourceType::Wolf_Head);  // not pending: nothing changes
    EXPECT_EQ(Notices().stackNotifies.size(), 2u);
}

TEST_F(ResourcesStackTest, GroundCoinsReachTheInventoryOnlyAfterTheyRested) {
    // Five coins dropped around the hero in the hub come to him on their own half a second later.
    for (int i = 0; i < 5; ++i) {
        // Each raise drops one pick-up worth 4 coins, 3 units from the hero, so five of them make
        // the 20 checked below.
        PickUpsPoolController::CreatePickUpAction.Raise(hero->position() + Vector3(3.0f, 0.0f, 0.0f), Vector3(0.0f),
                                                        ResourceType::Coin, 4, WorldType::Hub);
    }
    Seconds(0.55f);
    EXPECT_EQ(Coins(), 0) << "coins are booked by the stack, not at collection";
    ASSERT_EQ(Notices().stackNotifies.size(), 1u);
    EXPECT_EQ(Notices().stackNotifies[0].Count, 20);
    // Long enough for the merged notice to rest and be booked, giving one marker of 20 and not
    // five of 4.
    Seconds(0.7f);
    EXPECT_EQ(Coins(), 20);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].count, 20);
}

}  // namespace
}  // namespace hunt::test
