// Test entry point: quiet engine log unless HUNT_TEST_LOG is set, then run every GoogleTest case.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
