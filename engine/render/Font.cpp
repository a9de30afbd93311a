#include "engine/render/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace hunt {

namespace {

// What interface text may contain: Latin with accents, Cyrillic, and the punctuation and symbols
// the game's texts use.
struct Range {
    char32_t first;
    int count;
};
constexpr Range kRanges[] = {
    {0x20, 0x7F - 0x20},        // ASCII
    {0xA0, 0x100 - 0xA0},       // Latin-1
    {0x400, 0x460 - 0x400},     // Cyrillic
    {0x2010, 0x2040 - 0x2010},  // dashes, quotes, bullet, ellipsis
    {0x2190, 4},                // arrows
    {0x2212, 1},                // minus
    {0x221E, 1},                // infinity
    {0x2261, 1},                // the settings button's three bars
    {0x2605, 2},                // stars
    {0x2713, 2},                // check marks
};
// Pixel sizes the atlases are baked at; text picks the first one at least as large as it shows.
constexpr int kBakeSizes[] = {14, 20, 28, 40, 56, 80, 112};

}  // namespace

struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float ascent = 0.8f;  // share of the em
};

struct Font::Bake {
    int pixelSize = 0;
    bool bold = false;
    std::shared_ptr<Texture> texture;
    std::vector<stbtt_packedchar> chars;  // kRanges back to back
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

Font::Bake& Font::BakeFor(float pixelSize, bool bold) {
    int size = kBakeSizes[std::size(kBakeSizes) - 1];
    for (int candidate : kBakeSizes) {
        if (static_cast<float>(candidate) >= pixelSize) {
            size = candidate;
            break;
        }
    }
    const bool useBold = bold && bold_ != nullptr;
    for (auto& bake : bakes_) {
        if (bake->pixelSize == size && bake->bold == useBold) return *bake;
    }
    const Face& face = useBold ? *bold_ : *regular_;
    auto bake = std::make_unique<Bake>();
    bake->pixelSize = size;
    bake->bold = useBold;
    int glyphs = 0;
    for (const Range& r : kRanges) glyphs += r.count;
    bake->chars.resize(static_cast<std::size_t>(glyphs));
    // Room for every glyph at this size with padding; grows in powers of two.
    int side = 256;
    while (static_cast<float>(side) * side < static_cast<float>(glyphs) * (size + 4.0f) * (size + 4.0f) * 0.75f)
        side *= 2;
    std::vector<unsigned char> alpha;
    for (;; side *= 2) {
        alpha.assign(static_cast<std::size_t>(side) * side, 0);
        stbtt_pack_context pack;
        if (stbtt_PackBegin(&pack, alpha.data(), side, side, 0, 2, nullptr) == 0) continue;
        std::vector<stbtt_pack_range> ranges;
        int offset = 0;
        for (const Range& r : kRanges) {
            stbtt_pack_range pr{};
            pr.font_size = STBTT_POINT_SIZE(static_cast<float>(size));  // em size, like the layout
            pr.first_unicode_codepoint_in_range = static_cast<int>(r.first);
            pr.num_chars = r.count;
            pr.chardata_for_range = bake->chars.data() + offset;
            ranges.push_back(pr);
            offset += r.count;
        }
        const int ok = stbtt_PackFontRanges(&pack, face.data.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
        stbtt_PackEnd(&pack);
        if (ok != 0 || side >= 4096) break;
    }
    // Coverage alone (it samples as white with that alpha), given up once on the graphics side.
    bake->texture = std::make_shared<Texture>("font " + std::to_string(size), side, side, TextureFormat::Alpha8);
    bake->texture->repeat = false;
    bake->texture->keepPixels = false;
    auto& pixels = bake->texture->pixels();
    // Rows are flipped so v = 0 is the bottom.
    for (int y = 0; y < side; ++y) {
        std::copy_n(&alpha[static_cast<std::size_t>(y) * side], side,
                    &pixels[static_cast<std::size_t>(side - 1 - y) * side]);
    }
    bakes_.push_back(std::move(bake));
    return *bakes_.back();
}

std::shared_ptr<Texture> Font::AtlasPointer(float pixelSize, bool bold) { return BakeFor(pixelSize, bold).texture; }

GlyphQuad Font::Quad(char32_t glyph, float pixelSize, float fontSize, bool bold) {
    Bake& bake = BakeFor(pixelSize, bold);
    int index = -1;
    int offset = 0;
    for (const Range& r : kRanges) {
        if (glyph >= r.first && glyph < r.first + static_cast<char32_t>(r.count)) {
            index = offset + static_cast<int>(glyph - r.first);
            break;
        }
        offset += r.count;
    }
    if (index < 0) index = '?' - 0x20;
    const stbtt_packedchar& c = bake.chars[static_cast<std::size_t>(index)];
    const float k = fontSize / static_cast<float>(bake.pixelSize);
    const float side = static_cast<float>(bake.texture->width());
    GlyphQuad q;
    q.x0 = c.xoff * k;
    q.x1 = c.xoff2 * k;
    q.y0 = -c.yoff2 * k;  // stb measures down from the baseline; the interface measures up
    q.y1 = -c.yoff * k;
    q.u0 = c.x0 / side;
    q.u1 = c.x1 / side;
    q.v0 = 1.0f - c.y1 / side;
    q.v1 = 1.0f - c.y0 / side;
    q.advance = c.xadvance * k;
    q.visible = c.x1 > c.x0 && c.y1 > c.y0;
    return q;
}

}  // namespace hunt
