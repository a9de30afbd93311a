// The glyph atlases: every glyph's box lies inside its atlas, apart from the others, and shows
// the coverage stb_truetype draws for that glyph alone; an atlas holds its glyphs and little else.
#include <gtest/gtest.h>
#include <stb_truetype.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Font.h"

namespace hunt {
namespace {

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        if (!font.Load(error)) GTEST_SKIP() << error;
    }
    Font font;
};

// A box in atlas pixels (x right, y down from the top row as stb lays them out).
struct Box {
    int x0, y0, x1, y1;
};

Box PixelBox(const GlyphQuad& q, const Texture& atlas) {
    const float w = static_cast<float>(atlas.width()), h = static_cast<float>(atlas.height());
    return {static_cast<int>(std::lround(q.u0 * w)), static_cast<int>(std::lround((1.0f - q.v1) * h)),
            static_cast<int>(std::lround(q.u1 * w)), static_cast<int>(std::lround((1.0f - q.v0) * h))};
}

std::vector<char32_t> SomeGlyphs() {
    std::vector<char32_t> glyphs;
    for (char32_t c = 0x21; c < 0x7F; ++c) glyphs.push_back(c);
    for (char32_t c : {U'é', U'Ж', U'я', U'…', U'→', U'∞', U'★', U'✓'}) glyphs.push_back(c);
    return glyphs;
}

TEST_F(FontTest, GlyphBoxesLieInsideTheirAtlasAndApartFromEachOther) {
    for (const float pixels : {10.0f, 20.0f, 40.0f, 112.0f, 300.0f}) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(testing::Message() << pixels << " px" << (bold ? " bold" : ""));
            std::map<const Texture*, std::vector<Box>> boxes;
            std::map<const Texture*, int> lowest;  // the furthest any box reaches down its atlas
            for (const char32_t c : SomeGlyphs()) {
                const GlyphQuad q = font.Quad(c, pixels, pixels, bold);
                if (!q.visible) continue;
                const auto atlas = font.AtlasPointer(c, pixels, bold);
                ASSERT_NE(atlas, nullptr);
                const Box b = PixelBox(q, *atlas);
                EXPECT_GE(b.x0, 0);
                EXPECT_GE(b.y0, 0);
                EXPECT_LE(b.x1, atlas->width());
                EXPECT_LE(b.y1, atlas->height());
                for (const Box& o : boxes[atlas.get()]) {
                    const bool apart = b.x1 <= o.x0 || o.x1 <= b.x0 || b.y1 <= o.y0 || o.y1 <= b.y0;
                    EXPECT_TRUE(apart) << "glyph U+" << std::hex << static_cast<unsigned>(c) << " overlaps another";
                }
                boxes[atlas.get()].push_back(b);
                lowest[atlas.get()] = std::max(lowest[atlas.get()], b.y1);
            }
            EXPECT_EQ(boxes.size(), 2u) << "everyday glyphs in one atlas, accented and Cyrillic letters in another";
            // Not a square with its bottom left empty: a few rows of padding at most below the
            // lowest glyph box among those checked (the others sit at most a glyph height lower).
            for (const auto& [atlas, y] : lowest) {
                EXPECT_LE(atlas->height() - y, static_cast<int>(pixels * 1.5f) + 8) << atlas->height();
            }
        }
    }
}

// Accented and Cyrillic letters have atlases of their own, made only when one is shown: text of
// everyday letters and symbols all comes from one atlas per size and weight.
TEST_F(FontTest, EverydayTextDrawsFromOneAtlasAndLettersBeyondItFromAnother) {
    const auto everyday = font.AtlasPointer(U'A', 30.0f, false);
    for (const char32_t c : {U'z', U'0', U'?', U'…', U'→', U'∞', U'★', U'✓', U'\U0001F600'}) {
        EXPECT_EQ(font.AtlasPointer(c, 30.0f, false), everyday) << static_cast<unsigned>(c);
    }
    EXPECT_EQ(font.Quad(U'\U0001F600', 30.0f, 30.0f, false).u0, font.Quad(U'?', 30.0f, 30.0f, false).u0)
        << "a glyph no atlas holds shows as '?'";
    const auto letters = font.AtlasPointer(U'é', 30.0f, false);
    EXPECT_NE(letters, everyday);
    EXPECT_EQ(font.AtlasPointer(U'Ж', 30.0f, false), letters);
    EXPECT_NE(font.AtlasPointer(U'é', 30.0f, true), letters) << "bold has its own";
}

TEST_F(FontTest, EachGlyphShowsTheCoverageDrawnForItAlone) {
    std::ifstream file(Font::kRegularPath, std::ios::binary);
    std::vector<unsigned char> data{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    stbtt_fontinfo info;
    ASSERT_NE(stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)), 0);
    const float pixels = 56.0f;
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, pixels);
    for (const char32_t c : {U'A', U'g', U'@', U'Ж', U'★'}) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* alone = stbtt_GetCodepointBitmap(&info, scale, scale, static_cast<int>(c), &w, &h, &xoff, &yoff);
        ASSERT_NE(alone, nullptr);
        const auto atlas = font.AtlasPointer(c, pixels, false);
        const Box b = PixelBox(font.Quad(c, pixels, pixels, false), *atlas);
        ASSERT_EQ(b.x1 - b.x0, w);
        ASSERT_EQ(b.y1 - b.y0, h);
        int differing = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // The atlas's row 0 is its bottom.
                const int row = atlas->height() - 1 - (b.y0 + y);
                const int shown = static_cast<int>(std::lround(atlas->GetPixel(b.x0 + x, row).a * 255.0f));
                differing += shown != alone[y * w + x] ? 1 : 0;
            }
        }
        stbtt_FreeBitmap(alone, nullptr);
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace hunt
