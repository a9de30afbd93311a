// Checks the station screenshots tests/e2e/station_screenshots.sh takes: the board's cards are
// large and nothing covers them (HUNT_BOARD_PNG); the upgrade window leaves the top bar, the coin
// counter and the hero in sight, with nothing standing in front of him (HUNT_UPGRADE_PNG); a
// station that does nothing says why in a large line just below the hero: the buyer to an empty
// bag (HUNT_BAG_EMPTY_PNG), the construction site to too few coins (HUNT_NO_COINS_PNG). Each
// check is skipped when its picture is not named.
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

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty while right < left
    bool Empty() const { return right < left || bottom < top; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    void Add(int x, int y) {
        if (Empty()) {
            left = right = x;
            top = bottom = y;
            return;
        }
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
};

template <class Test>
int Count(const Picture& picture, int left, int top, int right, int bottom, Test test) {
    int count = 0;
    for (int y = std::max(0, top); y <= std::min(picture.height - 1, bottom); ++y) {
        for (int x = std::max(0, left); x <= std::min(picture.width - 1, right); ++x) count += test(picture.At(x, y));
    }
    return count;
}

/// The hero's tunic, where it shows above `maxY`.
Box TunicBox(const Picture& picture, int maxY) {
    Box box;
    for (int y = 0; y < maxY; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (Tunic(picture.At(x, y))) box.Add(x, y);
        }
    }
    return box;
}

// Colours, as they come out under the light dim of the upgrade window or in full.
bool Gold(const unsigned char* p) { return p[0] > 150 && p[1] > 110 && p[2] < 90 && p[0] > p[2] + 80; }
bool Light(const unsigned char* p) {
    return std::min({p[0], p[1], p[2]}) > 160 && std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) < 30;
}
bool Foliage(const unsigned char* p) { return p[1] > p[0] + 25 && p[1] > p[2] + 25 && p[1] < 110 && p[0] < 70; }
bool Dark(const unsigned char* p) { return std::max({p[0], p[1], p[2]}) <= 70; }
bool Warning(const unsigned char* p) { return p[0] > 220 && p[1] < 90 && p[2] < 80; }
bool Sack(const unsigned char* p) {
    return p[0] >= 120 && p[0] <= 230 && p[2] > 50 && p[0] > p[1] + 30 && p[1] > p[2] + 25;
}

TEST(StationScreenshot, UpgradeWindowLeavesTheTopBarTheCoinsAndTheHeroInSight) {
    Picture picture;
    if (!Load("HUNT_UPGRADE_PNG", picture)) GTEST_SKIP() << "no picture named in HUNT_UPGRADE_PNG";
    const int w = picture.width, h = picture.height;
    EXPECT_GT(Count(picture, 0, 0, w - 1, h / 10 - 1, Gold), 200) << "the top bar is covered";
    // The coin counter down the right edge, under the bar: a gold coin and a number beside it.
    EXPECT_GT(Count(picture, w / 2, h / 10, w - 1, h / 5, Gold), 300) << "the coin counter is covered";
    EXPECT_GT(Count(picture, w / 2, h / 10, w - 1, h / 5, Light), 100) << "the coins' number is not shown";
    // The hero's tunic above the window (the upper 40 %), and no tree in front of him: around
    // the tunic, down to his feet, hardly a leaf.
    const Box tunic = TunicBox(picture, h * 2 / 5);
    ASSERT_FALSE(tunic.Empty()) << "the hero is not in sight above the window";
    EXPECT_GT(Count(picture, 0, 0, w - 1, h * 2 / 5 - 1, Tunic), 300) << "the hero is not in sight above the window";
    const int left = tunic.left - tunic.Width() / 2, right = tunic.right + tunic.Width() / 2;
    const int bottom = tunic.bottom + tunic.Height() * 3 / 2;
    const int area = (right - left + 1) * (bottom - tunic.top + 1);
    EXPECT_LT(Count(picture, left, tunic.top, right, bottom, Foliage), area / 30)
        << "a tree stands in front of the hero";
}

/// The notice band: the tallest run of rows mostly dark across the screen below the top bar, and
/// the warning text and the icon on it.
struct Notice {
    Box band;
    Box text;
    int sack = 0, gold = 0;  // icon pixels left of the text
};

Notice FindNotice(const Picture& picture) {
    const int w = picture.width, h = picture.height;
    Notice notice;
    Box run;
    for (int y = h / 8; y <= h; ++y) {
        const bool banded = y < h && Count(picture, 0, y, w - 1, y, Dark) >= w * 45 / 100;
        if (banded) {
            run.Add(0, y);
        } else if (!run.Empty()) {
            if (run.Height() > notice.band.Height() || notice.band.Empty()) notice.band = run;
            run = Box{};
        }
    }
    if (notice.band.Empty()) return notice;
    // Its ends: the longest dark run on a row above the icon and the letters.
    const int row = notice.band.top + notice.band.Height() / 8;
    int longest = 0;
    for (int x = 0, start = 0; x <= w; ++x) {
        if (x < w && Dark(picture.At(x, row))) continue;
        if (x - start > longest) {
            longest = x - start;
            notice.band.left = start;
            notice.band.right = x - 1;
        }
        start = x + 1;
    }
    for (int y = notice.band.top; y <= notice.band.bottom; ++y) {
        if (Count(picture, 0, y, w - 1, y, Warning) < 2) continue;
        for (int x = 0; x < w; ++x) {
            if (Warning(picture.At(x, y))) notice.text.Add(x, y);
        }
    }
    if (notice.text.Empty()) return notice;
    const int left = notice.band.left, right = notice.text.left - 1;
    notice.sack = Count(picture, left, notice.band.top, right, notice.band.bottom, Sack);
    notice.gold = Count(picture, left, notice.band.top, right, notice.band.bottom, Gold);
    return notice;
}

// The line is big where the player looks: at 540 x 960 its letters stand 20 px and more on a
// band just below the hero, and the station's icon stands left of it.
void ExpectNoticeBelowTheHero(const Picture& picture, const Notice& notice) {
    const int h = picture.height;
    ASSERT_FALSE(notice.band.Empty()) << "no notice band";
    EXPECT_GE(notice.band.Height(), h / 20) << "the band is thin";
    ASSERT_FALSE(notice.text.Empty()) << "no warning on the band";
    EXPECT_GE(notice.text.Height(), h / 48) << "the letters are too small to read";
    EXPECT_GE(notice.text.Width(), picture.width / 4) << "the line is too short to read";
    const Box tunic = TunicBox(picture, h);
    ASSERT_FALSE(tunic.Empty()) << "the hero is not in sight";
    EXPECT_GT(notice.band.top, tunic.bottom) << "the band is not below the hero";
    EXPECT_LT(notice.band.top - tunic.bottom, h / 5) << "the band is far from the hero";
}

TEST(StationScreenshot, BuyerSaysTheBagIsEmptyBelowTheHero) {
    Picture picture;
    if (!Load("HUNT_BAG_EMPTY_PNG", picture)) GTEST_SKIP() << "no picture named in HUNT_BAG_EMPTY_PNG";
    const Notice notice = FindNotice(picture);
    ExpectNoticeBelowTheHero(picture, notice);
    EXPECT_GT(notice.sack, 300) << "the bag is not shown beside the words";
    EXPECT_LT(notice.gold, notice.sack) << "a coin where the bag should be";
}

TEST(StationScreenshot, ConstructionSiteSaysThereAreTooFewCoinsBelowTheHero) {
    Picture picture;
    if (!Load("HUNT_NO_COINS_PNG", picture)) GTEST_SKIP() << "no picture named in HUNT_NO_COINS_PNG";
    const Notice notice = FindNotice(picture);
    ExpectNoticeBelowTheHero(picture, notice);
    EXPECT_GT(notice.gold, 600) << "the coin is not shown beside the words";
    EXPECT_LT(notice.sack, 100) << "a bag where the coin should be";
}

}  // namespace
}  // namespace hunt
