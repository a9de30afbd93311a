// Checks a screenshot of the game window in the pine forest (tests/e2e/location_screenshot.sh
// takes it and names it in HUNT_LOCATION_PNG): the forest floor fills the screen, none of the
// village's sandy paths show, and the hero stands in the middle. Skipped when no picture is named.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>

namespace hunt {
namespace {

TEST(LocationScreenshot, ShowsTheForestAndTheHero) {
    const char* path = std::getenv("HUNT_LOCATION_PNG");
    if (path == nullptr || path[0] == '\0') GTEST_SKIP() << "no picture named in HUNT_LOCATION_PNG";
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(path, &width, &height, &channels, 3),
                                                           stbi_image_free);
    ASSERT_NE(pixels, nullptr) << "cannot read " << path;
    std::map<std::tuple<int, int, int>, int> colours;
    double sand = 0, tunic = 0, hat = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
            const int r = p[0], g = p[1], b = p[2];
            ++colours[{r / 8, g / 8, b / 8}];
            const bool central = std::abs(x - width / 2) < width / 5 && std::abs(y - height / 2) < height / 5;
            if (r > 180 && g > 160 && b < 190 && r > b + 40) sand += 1;
            if (central && b > r + 60 && b > g + 20) tunic += 1;
            if (central && r > 150 && r > g + 80 && r > b + 80) hat += 1;
        }
    }
    auto floor = colours.begin();
    for (auto it = colours.begin(); it != colours.end(); ++it) {
        if (it->second > floor->second) floor = it;
    }
    const auto [r, g, b] = floor->first;
    const double pixelsTotal = static_cast<double>(width) * height;
    EXPECT_GT(floor->second / pixelsTotal, 0.3) << "one ground colour fills most of the screen";
    EXPECT_GT(g, r + 3) << "the forest floor is green";
    EXPECT_GT(g, b + 3);
    EXPECT_LT(g * 8, 150) << "and darker than the village green";
    EXPECT_LT(sand / pixelsTotal, 0.01) << "the village's paths are on the screen";
    EXPECT_GT(tunic, 150) << "the hero is not near the centre";
    EXPECT_GT(hat, 30) << "the hero's hat is not near the centre";
}

}  // namespace
}  // namespace hunt
