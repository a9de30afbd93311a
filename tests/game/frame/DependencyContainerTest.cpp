/*
 * Checks the static helpers of DependencyContainer with tables and small lists, and the counters
 * of VibrationController with a fake rumble hook. The helpers are called directly, without a
 * scene. VibrationController keeps its switch, counters and hook in static members, so its test
 * resets the counters on entry and on exit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/math/Random.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/VibrationController.h"

namespace hunt {
namespace {

TEST(DependencyContainerTest, GetDropCountBoundsAreExclusive) {
    const std::pair<int, int> cases[] = {{-3, 5},  {0, 5},   {24, 5},   {25, 10},  {49, 10},
                                         {50, 20}, {99, 20}, {100, 25}, {5000, 25}};
    for (auto [need, batch] : cases) EXPECT_EQ(DependencyContainer::GetDropCount(need), batch) << need;
}

// 12.5 / 5 = 2.5 goes to the even 2 and gives 10, while 17.5 / 5 = 3.5 goes to 4 and gives 20.
// Rounding halves away from zero would turn 12.5 into 15.
TEST(DependencyContainerTest, RoundGoesToNearestFiveWithTiesToEven) {
    const std::pair<float, int> cases[] = {{2.4f, 0},   {2.5f, 0},   {7.5f, 10},  {12.4f, 10},    {12.5f, 10},
                                           {17.5f, 20}, {22.5f, 20}, {27.5f, 30}, {37.5f, 40},    {-12.5f, -10},
                                           {35.0f, 35}, {0.0f, 0},   {13.0f, 15}, {1234.9f, 1235}};
    for (auto [n, rounded] : cases) EXPECT_EQ(DependencyContainer::Round(n), rounded) << n;
}

TEST(DependencyContainerTest, ShuffleIsOneCycleAndKeepsSmallLists) {
    Random::InitState(1234);
    std::vector<int> empty;
    EXPECT_TRUE(DependencyContainer::Shuffle(empty).empty());
    std::vector<int> one{7};
    EXPECT_EQ(DependencyContainer::Shuffle(one), std::vector<int>{7});
    for (int round = 0; round < 50; ++round) {
        std::vector<int> two{1, 2};
        // Two elements have a single one-cycle order, the swap, so the result is certain in spite
        // of the random draws.
        EXPECT_EQ(DependencyContainer::Shuffle(two), (std::vector<int>{2, 1}));
        std::vector<int> list(6);
        std::iota(list.begin(), list.end(), 0);
        std::vector<int>& same = DependencyContainer::Shuffle(list);
        EXPECT_EQ(&same, &list) << "shuffles in place and returns the same list";
        // One cycle: following i -> list[i] from 0 visits every element before coming back.
        int steps = 0;
        int at = 0;
        do {
            at = list[static_cast<std::size_t>(at)];
            ++steps;
        } while (at != 0 && steps < 10);
        EXPECT_EQ(steps, 6);
    }
}

TEST(VibrationControllerTest, SettingGatesVibrateButNotCancel) {
    VibrationController::ResetCounters();
    int rumbles = 0;
    VibrationController::rumble = [&](std::int64_t) { ++rumbles; };
    VibrationController::CanVibration = false;
    VibrationController::Vibrate(20);
    EXPECT_EQ(VibrationController::vibrateCalls, 0);
    VibrationController::Cancel();
    EXPECT_EQ(VibrationController::cancelCalls, 1);
    VibrationController::CanVibration = true;
    VibrationController::Vibrate(30);
    EXPECT_EQ(VibrationController::vibrateCalls, 1);
    EXPECT_EQ(VibrationController::lastMilliseconds, 30);
    // Cancel and the second Vibrate reach the hook; the first Vibrate is stopped by the switch.
    EXPECT_EQ(rumbles, 2);
    // The hook is static and its lambda refers to the local rumbles, so it must go before the test
    // returns.
    VibrationController::rumble = nullptr;
    VibrationController::ResetCounters();
}

}  // namespace
}  // namespace hunt
