// Checks a screenshot of the game window after the loading screen (tests/e2e/game_screenshot.sh
// takes it and names it in HUNT_GAME_PNG): the village and the hero must be on it. Skipped when
// no picture is named, so ordinary test runs pass it by.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <memory>

namespace hunt {
namespace {

struct Counts {
    double grass = 0;  ///< share of the whole picture
    double sand = 0;
    double tunicNearCentre = 0;  ///< pixels of the hero's blue tunic in the middle fifth
    double hatNearCentre = 0;    ///< pixels of the red hat in the middle fifth
};

Counts Count(const unsigned char* rgb, int width, int height) {
    Counts c;
    double n = static_cast<double>(width) * height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = rgb + (static_cast<std::size_t>(y) * width + x) * 3;
            int r = p[0], g = p[1], b = p[2];
            bool central = std::abs(x - width / 2) < width / 5 && std::abs(y - height / 2) < height / 5;
            if (g > r + 20 && g > b + 40) c.grass += 1;
            if (r > 180 && g > 160 && b < 190 && r > b + 40) c.sand += 1;
            if (central && b > r + 60 && b > g + 20) c.tunicNearCentre += 1;
            if (central && r > 150 && r > g + 80 && r > b + 80) c.hatNearCentre += 1;
        }
    }
    c.grass /= n;
    c.sand /= n;
    return c;
}

TEST(GameScreenshot, ShowsTheVillageAndTheHero) {
    const char* path = std::getenv("HUNT_GAME_PNG");
    if (path == nullptr || path[0] == '\0') GTEST_SKIP() << "no picture named in HUNT_GAME_PNG";
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(path, &width, &height, &channels, 3),
                                                           stbi_image_free);
    ASSERT_NE(pixels, nullptr) << "cannot read " << path;
    Counts c = Count(pixels.get(), width, height);
    EXPECT_GT(c.grass, 0.15) << "no village green on the screen";
    EXPECT_GT(c.sand, 0.05) << "no sandy paths on the screen";
    EXPECT_GT(c.tunicNearCentre, 150) << "the hero is not near the centre";
    EXPECT_GT(c.hatNearCentre, 30) << "the hero's hat is not near the centre";
}

}  // namespace
}  // namespace hunt
