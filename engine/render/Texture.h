// An image made in code (stripes for tracks, soft dots for particles and shadow blobs, glyph
// atlases).
//
// Lifecycle: shared by the materials that use it; the renderer uploads it on first use and again
// after MarkChanged(). Pixels are 8-bit RGBA, or 8-bit coverage alone for an Alpha8 texture (it
// samples as white with that alpha), row 0 at the bottom (v = 0), repeating at the edges. A texture
// with keepPixels off gives its pixels up once uploaded: big images that are drawn, never read
// back (glyph atlases), then live on the graphics side only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Types.h"

namespace hunt {

enum class TextureFormat { Rgba8, Alpha8 };

class Texture {
public:
    Texture(std::string name, int width, int height, TextureFormat format = TextureFormat::Rgba8);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    int bytesPerPixel() const { return format_ == TextureFormat::Alpha8 ? 1 : 4; }
    /// width * height * bytesPerPixel() bytes, rows bottom to top; empty once given up.
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    bool hasPixels() const { return !pixels_.empty(); }
    /// Keep the pixels after the upload (off: the renderer drops them, see above).
    bool keepPixels = true;
    /// Called by the renderer once the pixels are on the graphics side, when keepPixels is off.
    void DropPixels() const { std::vector<std::uint8_t>().swap(pixels_); }
    void SetPixel(int x, int y, const Color& c);
    Color GetPixel(int x, int y) const;
    /// Smooth (bilinear) sampling; false gives crisp pixels.
    bool filter = true;
    /// Repeat outside 0..1 (true) or hold the edge pixels (false).
    bool repeat = true;

    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    void MarkChanged() { ++version_; }

    /// One white pixel: what untextured materials sample.
    static std::shared_ptr<Texture> White();
    /// A round dot, opaque in the middle fading to clear at the edge (`hardness` 0..1: 1 = crisp).
    static std::shared_ptr<Texture> SoftDot(int size = 64, float hardness = 0.3f);
    /// One default SoftDot for everything that draws plain particles: made once and kept with its
    /// pixels, so every renderer (a new window, a test's) can upload it. Do not change it.
    static const std::shared_ptr<Texture>& SharedSoftDot();
    /// Along u: `onShare` 0..1 of each repeat opaque, the rest clear, with soft ends (dashed lines).
    static std::shared_ptr<Texture> Dashes(int length = 64, float onShare = 0.6f);

private:
    std::string name_;
    int width_;
    int height_;
    TextureFormat format_;
    mutable std::vector<std::uint8_t> pixels_;  // mutable: dropped through a shared const handle
    std::uint64_t id_;
    std::uint32_t version_ = 1;
};

}  // namespace hunt
