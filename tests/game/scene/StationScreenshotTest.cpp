// Checks the station screenshots tests/e2e/station_screenshots.sh takes (named in
// HUNT_BOARD_PNG and HUNT_UPGRADE_PNG): the board's cards are large and nothing covers them, the
// upgrade window leaves the top bar and the hero in sight. Skipped when no picture is named.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace hunt {
namespace {

struct Picture {
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
    int width = 0, height = 0;
    const unsigned char* At(int x, int y) const { return pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3; }
};

bool Load(const char* variable, Picture& picture) {
    const char* path = std::getenv(variable);
    if (path == nullptr || path[0] == '\0') return false;
    int channels = 0;
    picture.pixels.reset(stbi_load(path, &picture.width, &picture.height, &channels, 3));
    return picture.pixels != nullptr;
}

bool Paper(const unsigned char* p) { return p[0] > 225 && p[1] > 210 && p[2] > 160 && p[2] < 225 && p[0] > p[2] + 15; }
bool Tunic(const unsigned char* p) { return p[2] > p[0] + 60 && p[2] > p[1] + 20; }

TEST(StationScreenshot, BoardCardsAreLargeAndUncovered) {
    Picture picture;
    if (!Load("HUNT_BOARD_PNG", picture)) GTEST_SKIP() << "no picture named in HUNT_BOARD_PNG";
    // The widest run of card paper on one row, and the box around all of it.
    int widest = 0, top = picture.height, bottom = 0, left = picture.width, right = 0;
    for (int y = 0; y < picture.height; ++y) {
        int run = 0;
        for (int x = 0; x < picture.width; ++x) {
            if (!Paper(picture.At(x, y))) {
                run = 0;
                continue;
            }
            widest = std::max(widest, ++run);
            top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
        }
    }
    // At 540 px wide a card of a fifth of the screen carries text of 12 px and more.
    EXPECT_GE(widest, picture.width / 5) << "the cards are too small to read";
    int tunic = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) tunic += Tunic(picture.At(x, y)) ? 1 : 0;
    }
    EXPECT_LT(tunic, 50) << "the hero stands in front of the cards";
}

TEST(StationScreenshot, UpgradeWindowLeavesTheTopBarAndTheHeroInSight) {
    Picture picture;
    if (!Load("HUNT_UPGRADE_PNG", picture)) GTEST_SKIP() << "no picture named in HUNT_UPGRADE_PNG";
    // The gold title of the top bar in the top tenth.
    int gold = 0;
    for (int y = 0; y < picture.height / 10; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const unsigned char* p = picture.At(x, y);
            gold += (p[0] > 150 && p[1] > 110 && p[2] < 90) ? 1 : 0;
        }
    }
    EXPECT_GT(gold, 200) << "the top bar is covered";
    // The hero's tunic above the window (the upper 40 %).
    int tunic = 0;
    for (int y = 0; y < picture.height * 2 / 5; ++y) {
        for (int x = 0; x < picture.width; ++x) tunic += Tunic(picture.At(x, y)) ? 1 : 0;
    }
    EXPECT_GT(tunic, 300) << "the hero is not in sight above the window";
}

}  // namespace
}  // namespace hunt
