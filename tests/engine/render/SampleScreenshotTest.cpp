// Checks a screenshot of the windowed sample (tests/e2e/sample_screenshot.sh takes it and names it
// in HUNT_SAMPLE_PNG): it must show a scene, not a blank or single-colour window. Skipped when no
// picture is named, so ordinary test runs pass it by.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace hunt {
namespace {

struct PictureStats {
    int width = 0;
    int height = 0;
    std::size_t distinctColours = 0;  ///< after dropping the low 3 bits of each channel
    double largestShare = 0.0;        ///< share of pixels taken by the most common colour
    double meanBrightness = 0.0;      ///< 0..255
};

PictureStats Measure(const unsigned char* rgb, int width, int height) {
    PictureStats s{width, height};
    std::unordered_map<std::uint32_t, std::size_t> counts;
    double brightness = 0.0;
    const std::size_t n = static_cast<std::size_t>(width) * height;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char* p = rgb + i * 3;
        ++counts[(static_cast<std::uint32_t>(p[0] >> 3) << 10) | (static_cast<std::uint32_t>(p[1] >> 3) << 5) |
                 static_cast<std::uint32_t>(p[2] >> 3)];
        brightness += (p[0] + p[1] + p[2]) / 3.0;
    }
    std::size_t largest = 0;
    for (const auto& [colour, count] : counts) largest = std::max(largest, count);
    s.distinctColours = counts.size();
    s.largestShare = n > 0 ? static_cast<double>(largest) / static_cast<double>(n) : 1.0;
    s.meanBrightness = n > 0 ? brightness / static_cast<double>(n) : 0.0;
    return s;
}

TEST(SampleScreenshot, ShowsTheScene) {
    const char* path = std::getenv("HUNT_SAMPLE_PNG");
    if (path == nullptr || path[0] == '\0') GTEST_SKIP() << "set HUNT_SAMPLE_PNG to a screenshot of the sample";
    int width = 0, height = 0, channels = 0;
    unsigned char* rgb = stbi_load(path, &width, &height, &channels, 3);
    ASSERT_NE(rgb, nullptr) << "cannot read " << path << ": " << stbi_failure_reason();
    const PictureStats s = Measure(rgb, width, height);
    stbi_image_free(rgb);

    EXPECT_GE(width, 100);
    EXPECT_GT(height, width) << "the window is portrait";
    // A lit, textured scene with an interface has hundreds of shades; a blank or cleared window
    // has one, and a window that only shows its background colour has one colour over everything.
    EXPECT_GE(s.distinctColours, 64u);
    EXPECT_LT(s.largestShare, 0.6);
    EXPECT_GT(s.meanBrightness, 30.0) << "not a black picture";
    EXPECT_LT(s.meanBrightness, 240.0) << "not a white picture";
}

TEST(SampleScreenshot, MeasureTellsAFlatPictureFromAScene) {
    std::vector<unsigned char> flat(64 * 64 * 3, 90);
    const PictureStats f = Measure(flat.data(), 64, 64);
    EXPECT_EQ(f.distinctColours, 1u);
    EXPECT_DOUBLE_EQ(f.largestShare, 1.0);
    std::vector<unsigned char> ramp(64 * 64 * 3);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<unsigned char>((i / 3) % 256);
    EXPECT_GE(Measure(ramp.data(), 64, 64).distinctColours, 32u);
}

}  // namespace
}  // namespace hunt
