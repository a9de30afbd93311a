// The two tweened moves, the world they leave the hero in, and what they ask of the camera.
#include <gtest/gtest.h>

#include "game/ui/UIUpgradeBuild.h"

#include "HeroFixture.h"

namespace hunt {
namespace {

// Sends the hero through both forms of ChangePlayerPostion, to a point and onto a marker, and
// looks at it before, during and after the tween. A move takes control away at once; its end gives
// control back, sets CurrencyWorld and puts the tools away, and this end also runs when a newer
// move stops the old one. The fixture records the zooms asked for and the worlds raised, so tests
// clear those lists before the call they want to judge. The last two tests raise actions without a
// move, to check the tools, the poses and the upgrade animation.
class PlayerMovesTest : public test::HeroFixture {};

TEST_F(PlayerMovesTest, MoveToAPointTakesControlAwayUntilItArrives) {
    StartPlaying();
    // Drops what was recorded so far, so the single entry expected below can only come from the
    // move.
    zooms.clear();
    hero->SetPosition(Vector3(0.0f));
    player->ChangePlayerPostion(Vector3(6, 0, 3), 0.3f, WorldType::Level_02);
    EXPECT_FALSE(player->isMove);
    EXPECT_FALSE(mover->enabled());
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_EQ(zooms[0].first, CameraType::GameCamera);
    EXPECT_FLOAT_EQ(zooms[0].second, storage.GameParameters().LocationCameraZoom);

    Seconds(0.15f);
    // Half of the 0.3 s has passed, so x is half of 6.
    EXPECT_NEAR(hero->position().x, 3.0f, 0.15f) << "linear: halfway at half time";
    EXPECT_EQ(player->CurrencyWorld, WorldType::Hub) << "the world changes on arrival";
    EXPECT_FALSE(player->isMove);

    Seconds(0.2f);
    EXPECT_EQ(hero->position(), Vector3(6, 0, 3));
    EXPECT_EQ(player->CurrencyWorld, WorldType::Level_02);
    EXPECT_TRUE(player->isMove);
    EXPECT_TRUE(mover->enabled());
    EXPECT_EQ(worlds, std::vector<WorldType>{WorldType::Level_02}) << "raised once although the end runs twice";
}

TEST_F(PlayerMovesTest, WorldChangeZoomAndTargetArrowByDestination) {
    struct Case {
        const char* what;
        WorldType from;
        WorldType to;
        float zoom;
        bool raises;
        bool arrowCleared;
    };
    const float hub = storage.GameParameters().HubCameraZoom;
    const float location = storage.GameParameters().LocationCameraZoom;
    // The zoom depends on the destination alone, the world action is raised when from and to
    // differ, and the arrow is cleared only on coming back to the hub from a location. A move
    // within the hub therefore keeps its arrow.
    const Case cases[] = {
        {"hub to a location", WorldType::Hub, WorldType::Level_01, location, true, false},
        {"location to the hub", WorldType::Level_03, WorldType::Hub, hub, true, true},
        {"within the hub", WorldType::Hub, WorldType::Hub, hub, false, false},
        {"within a location", WorldType::Level_04, WorldType::Level_04, location, false, false},
        {"hub to the tutorial", WorldType::Hub, WorldType::Tutorial, location, true, false},
    };
    Transform& target = Make("PointOfInterest").transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->CurrencyWorld = c.from;
        // Set again for every case, because a return to the hub clears the target and hides the
        // arrow body.
        arrow->SetArrowTarget(&target);
        arrowBody->SetActive(true);
        zooms.clear();
        worlds.clear();
        player->ChangePlayerPostion(Vector3(1, 0, 1), 0.1f, c.to);
        Seconds(0.2f);
        ASSERT_EQ(zooms.size(), 1u);
        EXPECT_FLOAT_EQ(zooms[0].second, c.zoom);
        EXPECT_EQ(worlds.size(), c.raises ? 1u : 0u);
        if (c.raises) {
            EXPECT_EQ(worlds[0], c.to);
        }
        EXPECT_EQ(arrow->arrowTarget() == nullptr, c.arrowCleared);
        EXPECT_EQ(arrowBody->activeSelf(), !c.arrowCleared);
        EXPECT_EQ(player->CurrencyWorld, c.to);
    }
}

TEST_F(PlayerMovesTest, ArrivingPutsTheToolsAway) {
    StartPlaying();
    tracks->OnEnterFindTracersAction.Raise();
    ASSERT_EQ(tools->CurrencyToolType(), HeroToolType::Dandruff);
    // The hero is already in the hub, so the tools are put away on arrival even when the world
    // does not change.
    player->ChangePlayerPostion(Vector3(2, 0, 0), 0.1f, WorldType::Hub);
    Seconds(0.2f);
    EXPECT_EQ(tools->CurrencyToolType(), HeroToolType::None);
    EXPECT_FALSE(dandruffInHand->activeSelf());
    EXPECT_TRUE(dandruffOnBack->activeSelf());
}

TEST_F(PlayerMovesTest, ANewMoveStopsTheOldOneWhichStillSetsItsWorld) {
    StartPlaying();
    hero->SetPosition(Vector3(0.0f));
    player->ChangePlayerPostion(Vector3(10, 0, 0), 1.0f, WorldType::Level_01);
    Seconds(0.25f);
    // A quarter of the way along, at x of about 2.5.
    const float stoppedAt = hero->position().x;
    // The order inside this call matters: the old move's end gives control back, so it has to run
    // before the new move takes control away, or the hero could be steered during the tween.
    player->ChangePlayerPostion(Vector3(0, 0, 5), 0.5f, WorldType::Hub);
    EXPECT_EQ(worlds, std::vector<WorldType>{WorldType::Level_01}) << "the stopped move's end ran";
    EXPECT_FALSE(player->isMove) << "and the new move took control away again";
    EXPECT_FALSE(mover->enabled());
    Seconds(0.1f);
    // The new move starts from where the old one stopped; after 0.1 of its 0.5 s, x has gone from
    // about 2.5 to about 2.
    EXPECT_LT(hero->position().x, stoppedAt) << "the old move no longer pulls toward x = 10";
    Seconds(0.5f);
    EXPECT_EQ(hero->position(), Vector3(0, 0, 5));
    EXPECT_EQ(player->CurrencyWorld, WorldType::Hub);
    EXPECT_TRUE(player->isMove);
    EXPECT_EQ(worlds, (std::vector<WorldType>{WorldType::Level_01, WorldType::Hub}));
}

TEST_F(PlayerMovesTest, MoveOntoAMarkerTurnsTheHeroAndKeepsTheZoom) {
    struct Case {
        bool activeControl;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.activeControl ? "mover on during the move" : "mover off during the move");
        StartPlaying();
        zooms.clear();
        hero->SetPositionAndRotation(Vector3(0.0f), Euler(0, 0, 0));
        Transform& board = Make("BoardMarker").transform();
        board.SetPositionAndRotation(Vector3(4, 0, 6), Euler(0, 120, 0));

        // The flag decides only whether the mover stays on during the move. Steering is off in
        // both cases, and arrival switches both on.
        player->ChangePlayerPostion(board, 0.5f, WorldType::Hub, c.activeControl);
        EXPECT_FALSE(player->isMove);
        EXPECT_EQ(mover->enabled(), c.activeControl);
        Seconds(0.25f);
        // Half of the 0.5 s has passed, so the yaw is half of 120.
        EXPECT_NEAR(hero->eulerAngles().y, 60.0f, 3.0f) << "turns linearly";
        Seconds(0.3f);
        EXPECT_NEAR(Distance(hero->position(), Vector3(4, 0, 6)), 0.0f, 1e-4f);
        EXPECT_NEAR(hero->eulerAngles().y, 120.0f, 1e-2f);
        EXPECT_TRUE(player->isMove);
        EXPECT_TRUE(mover->enabled());
        // Unlike a move to a point, a move onto a marker asks the camera for nothing.
        EXPECT_TRUE(zooms.empty());
    }
}

TEST_F(PlayerMovesTest, TracksSwapTheHandToolAndTheRunAndIdlePoses) {
    // The level has not been prepared here, so the reaction to the tracks does not depend on the
    // hero being steerable.
    tracks->OnEnterFindTracersAction.Raise();
    Seconds(0.5f);
    EXPECT_EQ(tools->CurrencyToolType(), HeroToolType::Dandruff);
    EXPECT_TRUE(dandruffInHand->activeSelf());
    EXPECT_NEAR(animator->GetFloat(AnimationController::kRunVariant), 2.0f, 1e-4f);
    EXPECT_NEAR(animator->GetFloat(AnimationController::kIdleVariant), 5.0f, 1e-4f);

    tracks->OnExitFindTracersAction.Raise();
    Seconds(0.5f);
    EXPECT_EQ(tools->CurrencyToolType(), HeroToolType::None);
    EXPECT_FALSE(dandruffInHand->activeSelf());
    EXPECT_NEAR(animator->GetFloat(AnimationController::kRunVariant), 0.0f, 1e-4f);
    EXPECT_NEAR(animator->GetFloat(AnimationController::kIdleVariant), 0.0f, 1e-4f);
}

TEST_F(PlayerMovesTest, AnyUpgradeCelebrates) {
    UIUpgradeBuild::OnUpgradePlayerPropertyAction.Raise(PlayerPropertyType::BagSize);
    // Read before any frame runs, while the trigger is still set.
    EXPECT_TRUE(animator->GetTrigger(AnimationController::kUpgrade));
}

}  // namespace
}  // namespace hunt
