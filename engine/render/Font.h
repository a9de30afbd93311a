// DejaVu Sans (regular and bold) for the interface: glyph advances for layout and glyph atlases
// for drawing, baked with stb_truetype at a few pixel sizes so text stays crisp from small labels
// to big numbers.
//
// Internal to the renderer. Lifecycle: Load() once (reads the font files; false when they are
// missing, and text then draws nothing while layout keeps the headless advance); atlases are
// baked the first time a size (and, for accented and Cyrillic letters, the first time one of
// them) is needed and live until Unload().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/Texture.h"

namespace hunt {

struct GlyphQuad {
    // Corners relative to the pen on the baseline, in units of the requested font size (y up).
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    float advance;
    bool visible;
};

class Font {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Load(std::string& error);
    void Unload();
    bool loaded() const { return loaded_; }

    /// Advance of `glyph` at `fontSize` (em size), in the same units.
    float Advance(char32_t glyph, float fontSize, bool bold) const;
    /// Distance from the baseline up to the top of tall letters, as a share of the em size.
    float Ascent(bool bold) const;
    /// The atlas holding `glyph`, baked closest above `pixelSize` (on-screen pixels per em).
    std::shared_ptr<Texture> AtlasPointer(char32_t glyph, float pixelSize, bool bold);
    /// The quad of `glyph` in that atlas, scaled to `fontSize` units ('?' for glyphs it lacks).
    GlyphQuad Quad(char32_t glyph, float pixelSize, float fontSize, bool bold);

private:
    struct Face;
    struct Bake;
    Bake& BakeFor(float pixelSize, bool bold, int group);

    std::unique_ptr<Face> regular_;
    std::unique_ptr<Face> bold_;
    std::vector<std::unique_ptr<Bake>> bakes_;
    bool loaded_ = false;
};

}  // namespace hunt
