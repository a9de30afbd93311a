// Ground pick-ups: placed through their channel, collected by the hero's touch from the frame after
// placement, and brought to him on their own after half a second only in his world.
#include <gtest/gtest.h>

#include <vector>

#include "game/hero/HeroFixture.h"
#include "game/resources/PickUpResource.h"
#include "game/resources/PickUpsPoolController.h"
#include "game/resources/ResourcePoolController.h"
#include "game/resources/ResourcesBuilder.h"

namespace hunt {
namespace {

// Adds the pick-up pools to the hero scene and records each resource flight asked for, which is
// how the tests see that a pick-up was collected.
class PickUpResourceTest : public test::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        pools = ResourcesBuilder::BuildPools(*scene, container);
        // The handler only notes the type and target; it never calls the function it is given, so
        // no flight is played out here.
        ResourcePoolController::PlayResourceMoveAction.Subscribe(
            this, [this](Vector3, Transform* target, ResourceType type, std::function<void()>, bool) {
                flights.push_back({type, target});
            });
    }
    void TearDown() override {
        // The channel is static and outlives the fixture, while the handler holds a pointer to it,
        // so it has to be removed before the fixture goes away.
        ResourcePoolController::PlayResourceMoveAction.UnsubscribeAll(this);
        HeroFixture::TearDown();
    }

    /// Drops a pick-up through the channel and returns the one the pool placed.
    PickUpResource& Drop(Vector3 at, WorldType world, int count = 3) {
        PickUpsPoolController::CreatePickUpAction.Raise(at, Vector3(0.0f, 90.0f, 0.0f), ResourceType::Coin, count,
                                                        world);
        // Raising the channel returns nothing, so the placed pick-up is found by being busy at the
        // requested position. Two busy pick-ups at the same spot could not be told apart, so
        // callers should use distinct positions.
        for (const auto& ref : pools.pickUpsPool->pickUpResourcesPool) {
            if (ref->IsBusy() && ref->savePos == at) return *ref;
        }
        // This marks the test as failed but does not stop it, so the function still has to return
        // some reference; the first pool entry serves.
        ADD_FAILURE() << "no pick-up placed";
        return *pools.pickUpsPool->pickUpResourcesPool.front();
    }

    struct Flight {
        ResourceType type;
        Transform* target;
    };
    TradePools pools;
    std::vector<Flight> flights;
};

TEST_F(PickUpResourceTest, CannotBeTakenInTheFrameItIsPlaced) {
    PickUpResource& coin = Drop(Vector3(0.0f), WorldType::Level_01);
    EXPECT_EQ(coin.RewardedCount, 3);
    EXPECT_EQ(coin.WorldType, WorldType::Level_01);
    // Called directly with no frame run since the drop, so the refusal comes from the pick-up
    // itself and not from the hero being out of reach.
    coin.PickUp(*hero);
    EXPECT_TRUE(coin.IsBusy()) << "not collectable in its first frame";
    EXPECT_TRUE(flights.empty());
}

// Position decides whether the hero touches the pick-up, and the world decides whether it comes to
// him after the wait; the cases cover the four combinations.
struct WorldCase {
    const char* name;
    WorldType world;
    Vector3 at;
    bool takenByTouch;    // within 0.4 s
    bool takenAfterWait;  // 0.5 s after placement
};

TEST_F(PickUpResourceTest, CollectedByTouchAnywhereAndWithoutTouchOnlyInTheHerosWorld) {
    const WorldCase cases[] = {
        {"touch in the hero's world", WorldType::Hub, Vector3(0.3f, 0.0f, 0.0f), true, true},
        {"touch in another world", WorldType::Level_02, Vector3(0.0f, 0.0f, 0.3f), true, true},
        {"far in the hero's world", WorldType::Hub, Vector3(10.0f, 0.0f, 0.0f), false, true},
        {"far in another world", WorldType::Level_02, Vector3(-10.0f, 0.0f, 0.0f), false, false},
    };
    for (const WorldCase& c : cases) {
        SCOPED_TRACE(c.name);
        flights.clear();
        PickUpResource& coin = Drop(c.at, c.world);
        // The checks fall on both sides of the half second: 0.4 s is before it, and 0.4 + 0.15 =
        // 0.55 s is just after. A pick-up gone at the first check can only have been taken by
        // touch.
        Seconds(0.4f);
        EXPECT_EQ(!coin.IsBusy(), c.takenByTouch) << "touch takes it at once, the wait not before 0.5 s";
        Seconds(0.15f);
        EXPECT_EQ(!coin.IsBusy(), c.takenAfterWait);
        if (c.takenAfterWait) {
            // Stops the test when the count is wrong, since the next lines read the first element.
            // A count of 1 at 0.55 s also shows that a touched pick-up is not sent again when the
            // wait runs out.
            ASSERT_EQ(flights.size(), 1u) << "one flight per pick-up";
            EXPECT_EQ(flights[0].type, ResourceType::Coin);
            EXPECT_EQ(flights[0].target, hero);
        } else {
            EXPECT_TRUE(flights.empty());
            // A pick-up that nobody took is still busy, so the test ends it itself.
            coin.Destruct();
        }
    }
}

}  // namespace
}  // namespace hunt
