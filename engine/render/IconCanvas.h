// Full-colour pictures drawn in code as layered vector shapes (discs, ellipses, strokes, polygons)
// in their own colours, anti-aliased by signed distance. A game paints its icons on an IconCanvas
// and registers the finished textures with the SpriteLibrary under the names its content uses.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/Texture.h"

namespace hunt {

/// A square canvas in icon units 0..100 (x right, y up), painted back to front.
class IconCanvas {
public:
    explicit IconCanvas(int pixels);

    /// Paints `color` where `distance(x, y)` (icon units, negative inside) says the shape is.
    void Fill(const std::function<float(float, float)>& distance, Color color);
    void Disc(float cx, float cy, float r, Color color);
    void Ellipse(float cx, float cy, float rx, float ry, Color color);
    /// A stroke with round ends, `width` across.
    void Stroke(float ax, float ay, float bx, float by, float width, Color color);
    /// A convex or concave polygon (even-odd), points counter-clockwise or not.
    void Polygon(const std::vector<Vector2>& points, Color color);
    void Ring(float cx, float cy, float r, float width, Color color);

    std::shared_ptr<Texture> Finish(const std::string& name) const;
    Color At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * size_ + x)]; }
    int size() const { return size_; }

private:
    int size_;
    std::vector<Color> pixels_;  // premultiplied
};

}  // namespace hunt
