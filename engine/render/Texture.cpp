/*
 * Creates images as byte arrays and converts single pixels to and from float colours. The
 * constructor fills the image with opaque white and gives it an id of its own; the ready-made dots
 * and dashes are then written through SetPixel. Writing does not raise the version, so a texture
 * edited after its upload also needs MarkChanged.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Assert.h"

namespace hunt {

namespace {
// Content may load (and paint its pictures) on a thread of its own while the window draws.
std::atomic<std::uint64_t> g_nextTextureId{1};
// Clamping first makes values out of range saturate instead of wrapping round: 1.2 gives 255, and
// 0.5 gives 127.5, rounded to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Texture::Texture(std::string name, int width, int height, TextureFormat format)
    : name_(std::move(name)), width_(width), height_(height), format_(format), id_(g_nextTextureId++) {
    HUNT_ASSERT(width > 0 && height > 0, "a texture needs at least one pixel each way");
    pixels_.assign(static_cast<std::size_t>(width) * height * static_cast<std::size_t>(bytesPerPixel()), 255);
}

// Writes outside the image, or after the pixels were dropped, are ignored. An Alpha8 texture keeps
// only the alpha.
void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return;
    // Widened before multiplying so large images cannot overflow an int. In a 64 wide image (3, 2)
    // is pixel 131, which in RGBA starts at byte 524.
    const auto at = static_cast<std::size_t>(y) * width_ + x;
    if (format_ == TextureFormat::Alpha8) {
        pixels_[at] = ToByte(c.a);
        return;
    }
    std::uint8_t* p = &pixels_[at * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

// Unlike SetPixel, a position outside reads the nearest edge pixel, whatever `repeat` says;
// dropped pixels read as clear.
Color Texture::GetPixel(int x, int y) const {
    if (pixels_.empty()) return Color::clear();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const auto at = static_cast<std::size_t>(y) * width_ + x;
    if (format_ == TextureFormat::Alpha8) return {1.0f, 1.0f, 1.0f, pixels_[at] / 255.0f};
    const std::uint8_t* p = &pixels_[at * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::shared_ptr<Texture> Texture::White() {
    static const auto white = std::make_shared<Texture>("White", 1, 1);
    return white;
}

std::shared_ptr<Texture> Texture::SoftDot(int size, float hardness) {
    auto t = std::make_shared<Texture>("SoftDot", size, size);
    t->repeat = false;
    // The cap of 0.99 keeps the divisor 1 - inner above zero.
    const float inner = std::clamp(hardness, 0.0f, 0.99f);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f) / size * 2.0f - 1.0f, dy = (y + 0.5f) / size * 2.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            float a = r <= inner ? 1.0f : std::clamp(1.0f - (r - inner) / (1.0f - inner), 0.0f, 1.0f);
            // Smoothstep eases both ends of the fade: 0.5 stays 0.5, while 0.25 drops to about
            // 0.16.
            a = a * a * (3.0f - 2.0f * a);
            t->SetPixel(x, y, {1, 1, 1, a});
        }
    }
    return t;
}

const std::shared_ptr<Texture>& Texture::SharedSoftDot() {
    static const std::shared_ptr<Texture> dot = SoftDot();
    return dot;
}

std::shared_ptr<Texture> Texture::Dashes(int length, float onShare) {
    auto t = std::make_shared<Texture>("Dashes", length, 1);
    // The lower limit keeps the division by `on` valid. Repeat stays on, so the single row tiles
    // along a line.
    const float on = std::clamp(onShare, 0.05f, 1.0f);
    for (int x = 0; x < length; ++x) {
        const float u = (x + 0.5f) / length;
        // Distance inside the dash from its nearer end, as a share of the dash: ends fade softly.
        const float inside = u < on ? std::min(u, on - u) / on : -1.0f;
        // The factor 8 makes each end fade over an eighth of the dash: a share of 0.05 gives alpha
        // 0.4, and from 0.125 inwards it is opaque.
        const float a = inside < 0.0f ? 0.0f : std::clamp(inside * 8.0f, 0.0f, 1.0f);
        t->SetPixel(x, 0, {1, 1, 1, a});
    }
    return t;
}

}  // namespace hunt
