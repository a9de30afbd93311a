/*
 * Checks that the painted icons can be told apart from blanks and from each other, and that the
 * sprite library knows them by name. Each icon is judged by how much of it is opaque and how many
 * coarse colours it has, then its raw pixels are compared with those of the icons before it. The
 * canvas is tested separately with two overlapping discs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/IconArt.h"
#include "engine/render/SpriteLibrary.h"

namespace hunt {
namespace {

struct Look {
    float opaqueShare = 0.0f;  // of the pixels
    int colours = 0;           // distinct coarse colours among opaque pixels
};

Look LookAt(const Texture& t) {
    int opaque = 0;
    std::set<int> colours;
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            const Color c = t.GetPixel(x, y);
            // Soft edge pixels are left out, so blending at a border does not count as extra
            // colours.
            if (c.a < 0.9f) continue;
            ++opaque;
            // Each channel is cut to 0..7 and packed as one base-8 digit, so near shades fall
            // together. The colour (1, 0.5, 0) becomes 7 * 64 + 3 * 8 + 0 = 472.
            colours.insert(static_cast<int>(c.r * 7) * 64 + static_cast<int>(c.g * 7) * 8 + static_cast<int>(c.b * 7));
        }
    }
    return {static_cast<float>(opaque) / static_cast<float>(t.width() * t.height()), static_cast<int>(colours.size())};
}

// A blank square, an empty canvas or a one-colour blob would all read as "no icon" on screen.
TEST(IconArtTest, EveryIconIsAPictureWithRoomAroundIt) {
    std::set<std::vector<std::uint8_t>> seen;
    for (const NamedIcon& icon : IconArt::PaintAll(64)) {
        ASSERT_NE(icon.texture, nullptr) << icon.name;
        const Look look = LookAt(*icon.texture);
        EXPECT_GT(look.opaqueShare, 0.15f) << icon.name;
        EXPECT_LT(look.opaqueShare, 0.9f) << icon.name << " fills its square";
        EXPECT_GE(look.colours, 3) << icon.name;
        // insert reports false when an earlier icon had exactly the same pixel bytes.
        EXPECT_TRUE(seen.insert(icon.texture->pixels()).second) << icon.name << " looks like another icon";
        EXPECT_TRUE(SpriteLibrary::Has(icon.name)) << icon.name;
        EXPECT_NE(SpriteLibrary::Get(icon.name).texture, nullptr) << icon.name;
    }
}

TEST(IconArtTest, LibraryKnowsTheNamesTheInterfaceUsesAndNoOthers) {
    for (const char* name :
         {"", "white", "panel", "panel_rounded", "button", "coin", "circle", "hand", "monster_wolf"}) {
        EXPECT_TRUE(SpriteLibrary::Has(name)) << name;
    }
    for (const char* name : {"monster_dragon", "Panel", "icon_"}) EXPECT_FALSE(SpriteLibrary::Has(name)) << name;
}

TEST(IconArtTest, CanvasBlendsLaterShapesOverEarlierOnes) {
    IconCanvas canvas(20);
    canvas.Disc(50, 50, 40, Color{1, 0, 0, 1});
    canvas.Disc(50, 50, 20, Color{0, 0, 1, 1});
    const auto texture = canvas.Finish("t");
    // The canvas is 20 pixels wide but shapes are placed on a scale of 100, so a pixel covers 5
    // units. Pixel (10, 3) has its centre about 32 units from the middle, outside the blue disc of
    // 20 and inside the red one of 40.
    const Color middle = texture->GetPixel(10, 10), ring = texture->GetPixel(10, 3), corner = texture->GetPixel(0, 0);
    EXPECT_GT(middle.b, 0.9f);
    EXPECT_LT(middle.r, 0.1f);
    EXPECT_GT(ring.r, 0.9f);
    EXPECT_FLOAT_EQ(corner.a, 0.0f);
}

}  // namespace
}  // namespace hunt
