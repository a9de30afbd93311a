#include "engine/render/Font.h"

// The real rectangle packer, as the stb library was built with it: stb_truetype's own stand-in
// lays its boxes out differently.
#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>

namespace hunt {

namespace {

// What interface text may contain: Latin with accents, Cyrillic, and the punctuation and symbols
// the game's texts use. The accented and Cyrillic letters (over half the glyphs, and the tallest)
// go in atlases of their own, made only once a text shows one of them: the game's own texts never
// do, so most runs never hold those atlases.
struct Range {
    char32_t first;
    int count;
    int group;  // 0: the everyday atlas; 1: the letters made on demand
};
constexpr Range kRanges[] = {
    {0x20, 0x7F - 0x20, 0},        // ASCII
    {0xA0, 0x100 - 0xA0, 1},       // Latin-1
    {0x400, 0x460 - 0x400, 1},     // Cyrillic
    {0x2010, 0x2040 - 0x2010, 0},  // dashes, quotes, bullet, ellipsis
    {0x2190, 4, 0},                // arrows
    {0x2212, 1, 0},                // minus
    {0x221E, 1, 0},                // infinity
    {0x2261, 1, 0},                // the settings button's three bars
    {0x2605, 2, 0},                // stars
    {0x2713, 2, 0},                // check marks
};
constexpr int kGroups = 2;

/// The group holding `glyph` and its index among that group's glyphs; '?' for glyphs no range has.
std::pair<int, int> Locate(char32_t glyph) {
    int offsets[kGroups] = {};
    for (const Range& r : kRanges) {
        if (glyph >= r.first && glyph < r.first + static_cast<char32_t>(r.count)) {
            return {r.group, offsets[r.group] + static_cast<int>(glyph - r.first)};
        }
        offsets[r.group] += r.count;
    }
    return {0, '?' - 0x20};
}

// Pixel sizes the atlases are baked at; text picks the first one at least as large as it shows.
constexpr int kBakeSizes[] = {14, 20, 28, 40, 56, 80, 112};
// The widest and tallest an atlas may be (every glyph at the largest size fits well inside).
constexpr int kMaxAtlasSide = 4096;

}  // namespace

struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float ascent = 0.8f;  // share of the em
};

struct Font::Bake {
    int pixelSize = 0;
    bool bold = false;
    int group = 0;
    std::shared_ptr<Texture> texture;
    std::vector<stbtt_packedchar> chars;  // the group's kRanges back to back
};

Font::Font() = default;
Font::~Font() = default;

bool Font::Load(std::string& error) {
    auto loadFace = [&](const char* path, std::unique_ptr<Face>& face) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            error = std::string("font not found: ") + path + " (install fonts-dejavu-core)";
            return false;
        }
        face = std::make_unique<Face>();
        face->data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        if (stbtt_InitFont(&face->info, face->data.data(), stbtt_GetFontOffsetForIndex(face->data.data(), 0)) == 0) {
            error = std::string("font unreadable: ") + path;
            face.reset();
            return false;
        }
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
        face->ascent = static_cast<float>(ascent) * stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
        return true;
    };
    if (!loadFace(kRegularPath, regular_)) return false;
    if (!loadFace(kBoldPath, bold_)) {
        error.clear();  // bold falls back to regular
        bold_.reset();
    }
    loaded_ = true;
    return true;
}

void Font::Unload() {
    bakes_.clear();
    regular_.reset();
    bold_.reset();
    loaded_ = false;
}

float Font::Advance(char32_t glyph, float fontSize, bool bold) const {
    const Face* face = bold && bold_ ? bold_.get() : regular_.get();
    if (face == nullptr) return fontSize * 0.5f;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face->info, static_cast<int>(glyph), &advance, &bearing);
    return static_cast<float>(advance) * stbtt_ScaleForMappingEmToPixels(&face->info, fontSize);
}

float Font::Ascent(bool bold) const {
    const Face* face = bold && bold_ ? bold_.get() : regular_.get();
    return face != nullptr ? face->ascent : 0.8f;
}

Font::Bake& Font::BakeFor(float pixelSize, bool bold, int group) {
    int size = kBakeSizes[std::size(kBakeSizes) - 1];
    for (int candidate : kBakeSizes) {
        if (static_cast<float>(candidate) >= pixelSize) {
            size = candidate;
            break;
        }
    }
    const bool useBold = bold && bold_ != nullptr;
    for (auto& bake : bakes_) {
        if (bake->pixelSize == size && bake->bold == useBold && bake->group == group) return *bake;
    }
    const Face& face = useBold ? *bold_ : *regular_;
    auto bake = std::make_unique<Bake>();
    bake->pixelSize = size;
    bake->bold = useBold;
    bake->group = group;
    int glyphs = 0;
    for (const Range& r : kRanges) glyphs += r.group == group ? r.count : 0;
    bake->chars.resize(static_cast<std::size_t>(glyphs));
    std::vector<stbtt_pack_range> ranges;
    int offset = 0;
    for (const Range& r : kRanges) {
        if (r.group != group) continue;
        stbtt_pack_range pr{};
        pr.font_size = STBTT_POINT_SIZE(static_cast<float>(size));  // em size, like the layout
        pr.first_unicode_codepoint_in_range = static_cast<int>(r.first);
        pr.num_chars = r.count;
        pr.chardata_for_range = bake->chars.data() + offset;
        ranges.push_back(pr);
        offset += r.count;
    }
    // The glyph boxes are laid out first and the atlas is then made just as big as they need: a
    // square power of two left up to half of it empty, and the empty part stayed in memory (with
    // its smaller levels) for as long as the atlas lived. The layout tries a few widths and keeps
    // the one needing the fewest pixels; each glyph's pixels do not depend on where it lands.
    std::vector<stbrp_rect> rects(static_cast<std::size_t>(glyphs));
    std::vector<stbrp_rect> best;
    int bestWidth = 0, bestHeight = 0;
    stbtt_pack_context pack;
    for (int width = 128; width <= kMaxAtlasSide; width += 64) {
        if (stbtt_PackBegin(&pack, nullptr, width, kMaxAtlasSide, 0, 2, nullptr) == 0) continue;
        const int count = stbtt_PackFontRangesGatherRects(&pack, &face.info, ranges.data(),
                                                          static_cast<int>(ranges.size()), rects.data());
        stbtt_PackFontRangesPackRects(&pack, rects.data(), count);
        bool packed = true;
        int height = 1;
        for (int i = 0; i < count && packed; ++i) {
            // A box that did not fit is left at the packer's far-off mark: its corner means nothing.
            const stbrp_rect& box = rects[static_cast<std::size_t>(i)];
            packed = box.was_packed != 0;
            if (packed) height = std::max(height, box.y + box.h);
        }
        stbtt_PackEnd(&pack);
        if (packed &&
            (bestWidth == 0 || static_cast<long>(width) * height < static_cast<long>(bestWidth) * bestHeight)) {
            best.assign(rects.begin(), rects.begin() + count);
            bestWidth = width;
            bestHeight = height;
        }
    }
    assert(bestWidth > 0 && "glyphs do not fit the largest atlas: raise kMaxAtlasSide");
    // Coverage alone (it samples as white with that alpha), given up once on the graphics side.
    bake->texture =
        std::make_shared<Texture>("font " + std::to_string(size), bestWidth, bestHeight, TextureFormat::Alpha8);
    bake->texture->repeat = false;
    bake->texture->keepPixels = false;
    auto& pixels = bake->texture->pixels();
    // Glyphs are drawn straight into the texture's pixels, top row first as stb lays them out;
    // the rows are then flipped in place so v = 0 is the bottom.
    stbtt_PackBegin(&pack, pixels.data(), bestWidth, bestHeight, 0, 2, nullptr);
    stbtt_PackFontRangesRenderIntoRects(&pack, &face.info, ranges.data(), static_cast<int>(ranges.size()), best.data());
    stbtt_PackEnd(&pack);
    const auto row = static_cast<std::size_t>(bestWidth);
    for (int y = 0; y < bestHeight / 2; ++y) {
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((bestHeight - 1 - y) * row));
    }
    bakes_.push_back(std::move(bake));
    return *bakes_.back();
}

std::shared_ptr<Texture> Font::AtlasPointer(char32_t glyph, float pixelSize, bool bold) {
    return BakeFor(pixelSize, bold, Locate(glyph).first).texture;
}

GlyphQuad Font::Quad(char32_t glyph, float pixelSize, float fontSize, bool bold) {
    const auto [group, index] = Locate(glyph);
    Bake& bake = BakeFor(pixelSize, bold, group);
    const stbtt_packedchar& c = bake.chars[static_cast<std::size_t>(index)];
    const float k = fontSize / static_cast<float>(bake.pixelSize);
    const float width = static_cast<float>(bake.texture->width());
    const float height = static_cast<float>(bake.texture->height());
    GlyphQuad q;
    q.x0 = c.xoff * k;
    q.x1 = c.xoff2 * k;
    q.y0 = -c.yoff2 * k;  // stb measures down from the baseline; the interface measures up
    q.y1 = -c.yoff * k;
    q.u0 = c.x0 / width;
    q.u1 = c.x1 / width;
    q.v0 = 1.0f - c.y1 / height;
    q.v1 = 1.0f - c.y0 / height;
    q.advance = c.xadvance * k;
    q.visible = c.x1 > c.x0 && c.y1 > c.y0;
    return q;
}

}  // namespace hunt
