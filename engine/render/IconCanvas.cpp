/*
 * Rasterizes shapes, given as signed distance functions, into a square buffer of premultiplied
 * colours and converts that buffer into a texture. The shape methods each build a distance
 * function and pass it to Fill, which blends over what is already there, so the order of calls is
 * the order of the layers. Finish only reads the buffer, so painting can go on afterwards and be
 * finished again.
 */
#include "engine/render/IconCanvas.h"

#include <algorithm>
#include <cmath>

namespace hunt {

namespace {

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Projects the point onto the segment and clamps to its ends, which gives strokes their round
// caps. For (0,0)-(10,0) and the point (13,4), t is 1.3 clamped to 1 and the distance is 5. A
// segment of zero length uses t = 0, so a stroke with equal ends becomes a disc.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float vx = bx - ax, vy = by - ay, wx = px - ax, wy = py - ay;
    const float lengthSquared = vx * vx + vy * vy;
    const float t = lengthSquared > 0.0f ? std::clamp((wx * vx + wy * vy) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Length(wx - vx * t, wy - vy * t);
}

}  // namespace

IconCanvas::IconCanvas(int pixels)
    : size_(pixels), pixels_(static_cast<std::size_t>(pixels * pixels), Color{0, 0, 0, 0}) {}

void IconCanvas::Fill(const std::function<float(float, float)>& distance, Color color) {
    const float unitsPerPixel = 100.0f / static_cast<float>(size_);
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            // Samples at the pixel centre and converts the distance from icon units to pixels, so
            // the soft edge is one pixel wide at any canvas size. At 50 pixels a unit is half a
            // pixel: a point 0.5 units outside has d = 0.25 and a cover of 0.25 times the alpha.
            const float d = distance((x + 0.5f) * unitsPerPixel, (y + 0.5f) * unitsPerPixel) / unitsPerPixel;
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f) * color.a;
            if (cover <= 0.0f) continue;
            Color& p = pixels_[static_cast<std::size_t>(y * size_ + x)];
            p.r = color.r * cover + p.r * (1.0f - cover);
            p.g = color.g * cover + p.g * (1.0f - cover);
            p.b = color.b * cover + p.b * (1.0f - cover);
            p.a = cover + p.a * (1.0f - cover);
        }
    }
}

void IconCanvas::Disc(float cx, float cy, float r, Color color) {
    Fill([=](float x, float y) { return Length(x - cx, y - cy) - r; }, color);
}

void IconCanvas::Ellipse(float cx, float cy, float rx, float ry, Color color) {
    // Scaled-circle distance: exact enough for the soft edge of an icon.
    const float k = std::min(rx, ry);
    // Exact across the shorter radius, but compressed along the longer one: with radii 20 and 10,
    // a point 2 units beyond the long end reports 1. Both radii must be nonzero.
    Fill([=](float x, float y) { return (Length((x - cx) / rx, (y - cy) / ry) - 1.0f) * k; }, color);
}

void IconCanvas::Stroke(float ax, float ay, float bx, float by, float width, Color color) {
    Fill([=](float x, float y) { return SegmentDistance(x, y, ax, ay, bx, by) - width * 0.5f; }, color);
}

// `r` is the middle of the band, which reaches half of `width` to either side.
void IconCanvas::Ring(float cx, float cy, float r, float width, Color color) {
    Fill([=](float x, float y) { return std::abs(Length(x - cx, y - cy) - r) - width * 0.5f; }, color);
}

void IconCanvas::Polygon(const std::vector<Vector2>& points, Color color) {
    Fill(
        [&points](float x, float y) {
            float best = 1e9f;
            bool inside = false;
            // With no points the start index wraps around, but the loop body never runs and the
            // huge distance paints nothing.
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Vector2 a = points[j], b = points[i];
                best = std::min(best, SegmentDistance(x, y, a.x, a.y, b.x, b.y));
                // Flips for every edge crossed to the right of the point. Comparing both ends with
                // the same strict test counts a shared corner once and rejects horizontal edges
                // before the division by their zero height.
                if ((b.y > y) != (a.y > y) && x < (a.x - b.x) * (y - b.y) / (a.y - b.y) + b.x) inside = !inside;
            }
            return inside ? -best : best;
        },
        color);
}

std::shared_ptr<Texture> IconCanvas::Finish(const std::string& name) const {
    auto texture = std::make_shared<Texture>(name, size_, size_);
    texture->repeat = false;
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            const Color p = At(x, y);
            // Stored straight (not premultiplied), as every other texture.
            const float a = p.a;
            // Half-covered white is held as 0.5 in all four channels and leaves as (1, 1, 1, 0.5).
            // Zero alpha has no colour to recover and would divide by zero.
            texture->SetPixel(x, y, a > 0.0f ? Color{p.r / a, p.g / a, p.b / a, a} : Color{0, 0, 0, 0});
        }
    }
    return texture;
}

}  // namespace hunt
