/*
 * Turns the widgets of a canvas, and the debug shapes, into triangles for the RenderDevice.
 * DrawCanvas walks the canvas's draw list in order and passes each item, with a fresh DrawState,
 * to DrawImage or DrawText. Images and debug shapes build their geometry in the shared vertex and
 * index members, which each clears first; text gathers its own batches, one per glyph atlas. Init
 * has to load the font before text appears, while images draw without it.
 */
#include "engine/render/InterfacePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hunt {

namespace {

// Corner 0 is the lower left and pairs with u0/v0. Clip treats a quad whose corners are swapped as
// empty.
struct Quad2 {
    float x0, y0, x1, y1;  // widget space
    float u0, v0, u1, v1;
};

// Indices are offset by the vertices already present, so many quads can share one buffer. `shear`
// slants the quad around the height `shearBase`: at 0.2, a corner 10 units above it moves 2 units
// right, and one below it moves left.
void Emit(std::vector<GpuVertex>& v, std::vector<std::uint32_t>& idx, const Quad2& q, const Vector4& color,
          float shear = 0.0f, float shearBase = 0.0f) {
    const auto base = static_cast<std::uint32_t>(v.size());
    auto sx = [&](float x, float y) { return x + (y - shearBase) * shear; };
    v.push_back({{sx(q.x0, q.y0), q.y0, 0}, {0, 0, -1}, color, {q.u0, q.v0}});
    v.push_back({{sx(q.x0, q.y1), q.y1, 0}, {0, 0, -1}, color, {q.u0, q.v1}});
    v.push_back({{sx(q.x1, q.y1), q.y1, 0}, {0, 0, -1}, color, {q.u1, q.v1}});
    v.push_back({{sx(q.x1, q.y0), q.y0, 0}, {0, 0, -1}, color, {q.u1, q.v0}});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// The part of `q` inside `clip`, with its UVs cut to match; false when nothing is left.
bool Clip(Quad2& q, const Rect& clip) {
    const float x0 = std::max(q.x0, clip.xMin()), x1 = std::min(q.x1, clip.xMax());
    const float y0 = std::max(q.y0, clip.yMin()), y1 = std::min(q.y1, clip.yMax());
    // Rectangles that merely touch count as having nothing left.
    if (x1 <= x0 || y1 <= y0) return false;
    auto remap = [](float v, float a, float b, float ua, float ub) {
        return b == a ? ua : ua + (ub - ua) * (v - a) / (b - a);
    };
    // The original edges are needed for all four remaps, while `q` is overwritten along the way. A
    // quad spanning x 0..100 with u 0..1, cut at x = 25, gets u0 = 0.25.
    const Quad2 src = q;
    q.u0 = remap(x0, src.x0, src.x1, src.u0, src.u1);
    q.u1 = remap(x1, src.x0, src.x1, src.u0, src.u1);
    q.v0 = remap(y0, src.y0, src.y1, src.v0, src.v1);
    q.v1 = remap(y1, src.y0, src.y1, src.v0, src.v1);
    q.x0 = x0;
    q.x1 = x1;
    q.y0 = y0;
    q.y1 = y1;
    return true;
}

}  // namespace

void InterfacePainter::Init() {
    std::string error;
    fontReady_ = font_.Load(error);
    // A missing font is logged but not fatal: the Text widget's advance function is left as it
    // was, and DrawText returns early.
    if (!fontReady_) {
        Debug::LogError("interface: " + error);
        return;
    }
    ShareGlyphAdvance();
}

void InterfacePainter::ShareGlyphAdvance() {
    if (!fontReady_) return;
    // The callback keeps a bare pointer to this painter's font, so it must be withdrawn before the
    // painter is destroyed or moved.
    Font* font = &font_;
    Text::SetGlyphAdvance([font](char32_t glyph, float size, bool bold) { return font->Advance(glyph, size, bold); });
}

void InterfacePainter::WithdrawGlyphAdvance() {
    // Guarded so that a painter whose font never loaded does not clear an advance function it did
    // not install.
    if (fontReady_) Text::SetGlyphAdvance({});
}

void InterfacePainter::Shutdown() {
    // Has to come first: it checks `fontReady_`, and the callback must be gone before the font it
    // reads is unloaded.
    WithdrawGlyphAdvance();
    font_.Unload();
    fontReady_ = false;
}

void InterfacePainter::DrawCanvas(const Canvas& canvas, RenderDevice& device, bool inWorld, float pixelsPerUnit) {
    std::vector<WidgetDrawItem> items;
    canvas.CollectDrawList(items);
    // Screen canvases use their own scale factor and ignore `pixelsPerUnit`.
    const float screenScale = inWorld ? pixelsPerUnit : canvas.scaleFactor();
    for (const WidgetDrawItem& item : items) {
        DrawState state;
        state.model = item.matrix;
        state.lit = false;
        state.blend = BlendMode::Transparent;
        state.depthTest = inWorld;
        // Blended widgets leave no depth behind, so later widgets in the same plane are not
        // rejected by earlier ones; the list order decides what lies on top.
        state.depthWrite = false;
        state.cull = false;
        if (const auto* image = ComponentCast<const Image>(item.graphic)) {
            DrawImage(*image, item, device, state);
        } else if (const auto* text = ComponentCast<const Text>(item.graphic)) {
            DrawText(*text, item, device, state, screenScale);
        }
    }
}

void InterfacePainter::DrawImage(const Image& image, const WidgetDrawItem& item, RenderDevice& device,
                                 DrawState state) {
    const SpriteArt& art = SpriteLibrary::Get(image.sprite.name);
    vertices_.clear();
    indices_.clear();
    Rect rect = item.rect;
    // Shrinks the rectangle to the texture's proportions and centres it. A square texture in a 200
    // x 100 rectangle gets a width of 100, moved 50 to the right.
    if (image.preserveAspect && art.texture) {
        const float aspect = static_cast<float>(art.texture->width()) / static_cast<float>(art.texture->height());
        if (rect.width / std::max(rect.height, 1e-6f) > aspect) {
            const float w = rect.height * aspect;
            rect = Rect(rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height);
        } else {
            const float h = rect.width / aspect;
            rect = Rect(rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h);
        }
    }
    const Vector4 color = item.color.ToVector4();
    state.texture = art.texture;

    if (image.type == ImageType::Filled && image.fillMethod == FillMethod::Radial360) {
        const RadialArc arc = image.RadialFillArc();
        if (std::abs(arc.sweepDegrees) < 1e-3f) return;
        const Vector2 c = rect.center();
        const float hw = rect.width * 0.5f, hh = rect.height * 0.5f;
        // Finds where a ray from the centre leaves the rectangle: the nearer of the vertical and
        // horizontal sides wins. A direction parallel to a side gets a huge distance to it instead
        // of a division by zero.
        auto edgePoint = [&](float degrees) {
            const float a = degrees * kDeg2Rad;
            const float dx = std::cos(a), dy = std::sin(a);
            const float tx = std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f;
            const float ty = std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f;
            const float t = std::min(tx, ty);
            return Vector2(c.x + dx * t, c.y + dy * t);
        };
        // UVs follow the position in the full rectangle, so the sweep uncovers the picture without
        // distorting it.
        auto uvOf = [&](const Vector2& p) {
            return Vector2((p.x - rect.x) / std::max(rect.width, 1e-6f), (p.y - rect.y) / std::max(rect.height, 1e-6f));
        };
        // Steps of at most 4 degrees: a 90 degree sweep takes 23 steps, giving 24 rim points plus
        // the centre.
        const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(arc.sweepDegrees) / 4.0f)));
        vertices_.push_back({{c.x, c.y, 0}, {0, 0, -1}, color, uvOf(c)});
        for (int i = 0; i <= steps; ++i) {
            const Vector2 p = edgePoint(arc.startDegrees + arc.sweepDegrees * static_cast<float>(i) / steps);
            vertices_.push_back({{p.x, p.y, 0}, {0, 0, -1}, color, uvOf(p)});
            // The centre is vertex 0, so rim point i sits at index i + 1 and each triangle joins
            // it to the rim point before.
            if (i > 0)
                indices_.insert(indices_.end(), {0u, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + 1)});
        }
        device.DrawTriangles(vertices_, indices_, state);
        return;
    }

    // Geometry is laid out over the whole rectangle and then cut to the filled part, so a partial
    // fill reveals the image rather than squeezing it.
    const Rect clip = image.type == ImageType::Filled ? image.FilledRect(rect) : rect;
    if (clip.width <= 0.0f || clip.height <= 0.0f) return;
    if (art.texture && art.borderPixels > 0.0f) {
        // Nine-slice: corners keep their size, edges and middle stretch.
        const float b = std::min({art.borderUnits, rect.width * 0.5f, rect.height * 0.5f});
        // Texture share of the border: 16 pixels of a 64 pixel width give cuts at u = 0.25 and
        // 0.75.
        const float bu = art.borderPixels / static_cast<float>(art.texture->width());
        const float bv = art.borderPixels / static_cast<float>(art.texture->height());
        // The border is capped at half of each side, so opposite corners never overlap. With a
        // border of 16 in a rectangle 20 wide, the cuts fall at 0, 10, 10 and 20, and the empty
        // middle column is skipped below.
        const float xs[4] = {rect.xMin(), rect.xMin() + b, rect.xMax() - b, rect.xMax()};
        const float ys[4] = {rect.yMin(), rect.yMin() + b, rect.yMax() - b, rect.yMax()};
        const float us[4] = {0.0f, bu, 1.0f - bu, 1.0f};
        const float vs[4] = {0.0f, bv, 1.0f - bv, 1.0f};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                Quad2 q{xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]};
                if (q.x1 - q.x0 < 1e-4f || q.y1 - q.y0 < 1e-4f) continue;
                if (Clip(q, clip)) Emit(vertices_, indices_, q, color);
            }
        }
    } else {
        Quad2 q{rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax(), 0, 0, 1, 1};
        if (Clip(q, clip)) Emit(vertices_, indices_, q, color);
    }
    device.DrawTriangles(vertices_, indices_, state);
}

void InterfacePainter::DrawText(const Text& text, const WidgetDrawItem& item, RenderDevice& device, DrawState state,
                                float pixelsPerUnit) {
    if (!fontReady_) return;
    const std::vector<TextLine> lines = text.Lines();
    if (lines.empty()) return;
    const Rect rect = item.rect;
    const Vector2 align = AlignmentFactors(text.alignment);
    // The height of the whole block is needed before the first line can be placed. In a rectangle
    // 100 high, 40 units of text with a factor of 0.5 start 30 below the top. Text taller than the
    // rectangle overhangs it, as glyphs are not clipped here.
    float total = 0.0f;
    for (const TextLine& line : lines) total += line.height;
    // Top of the first line: the free height is shared out by the vertical alignment.
    float top = rect.yMax() - (rect.height - total) * align.y;

    // One batch per atlas: glyph quads are grouped by the atlas their size, weight and letter use.
    struct Batch {
        std::shared_ptr<Texture> atlas;
        std::vector<GpuVertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    std::vector<Batch> batches;
    // The returned reference is good only until the next new batch, because growing the vector may
    // move its elements.
    auto batchFor = [&](const std::shared_ptr<Texture>& atlas) -> Batch& {
        for (Batch& b : batches) {
            if (b.atlas == atlas) return b;
        }
        batches.push_back({atlas, {}, {}});
        return batches.back();
    };

    for (const TextLine& line : lines) {
        // Runs of different sizes share one baseline, placed for the largest. A line without sized
        // runs falls back to the widget's font size.
        float tallest = 0.0f;
        for (const TextRun& run : line.runs) tallest = std::max(tallest, run.style.fontSize);
        if (tallest <= 0.0f) tallest = text.fontSize;
        // Centre capitals and lower case in the line box (DejaVu's cap height is about 0.73 em).
        const float baseline = top - line.height * 0.5f - tallest * 0.36f;
        float pen = rect.xMin() + (rect.width - line.width) * align.x;
        for (const TextRun& run : line.runs) {
            const float size = run.style.fontSize;
            // On-screen size chooses the atlas, while `size` scales the quad, so sharpness can
            // change without moving the layout.
            const float pixels = size * pixelsPerUnit;
            Color c = run.style.color;
            c.a *= item.groupAlpha;
            const Vector4 color = c.ToVector4();
            const float shear = run.style.italic ? 0.2f : 0.0f;
            const std::string_view s = run.text;
            // No increment here: NextCodePoint moves `i` past the bytes it decodes.
            for (std::size_t i = 0; i < s.size();) {
                const char32_t cp = NextCodePoint(s, i);
                if (cp == U'\n') continue;
                const GlyphQuad g = font_.Quad(cp, pixels, size, run.style.bold);
                if (g.visible) {
                    // Must be asked with the same letter, pixel size and weight as Quad, since the
                    // UVs belong to that atlas.
                    Batch& batch = batchFor(font_.AtlasPointer(cp, pixels, run.style.bold));
                    Quad2 q{pen + g.x0, baseline + g.y0, pen + g.x1, baseline + g.y1, g.u0, g.v0, g.u1, g.v1};
                    Emit(batch.vertices, batch.indices, q, color, shear, baseline);
                }
                // Uses the function that layout measures with, so the drawn line matches the width
                // used for alignment. Invisible glyphs such as spaces move the pen too.
                pen += Text::Advance(cp, size, run.style.bold);
            }
        }
        top -= line.height;
    }
    // Batches go out in order of first use, so letters from different atlases are not drawn
    // strictly in reading order.
    for (Batch& b : batches) {
        state.texture = b.atlas;
        device.DrawTriangles(b.vertices, b.indices, state);
    }
}

void InterfacePainter::DrawDebugShapes(const DebugDraw& shapes, const Vector3& cameraForward, RenderDevice& device) {
    vertices_.clear();
    indices_.clear();
    constexpr float kWidth = 0.05f;
    auto line = [&](const Vector3& a, const Vector3& b, const Color& color) {
        // Widens the line at right angles to both its direction and the view. The offset goes both
        // ways, making the strip 0.1 across.
        Vector3 side = Normalized(Cross(b - a, -cameraForward)) * kWidth;
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        const Vector4 c = color.ToVector4();
        vertices_.push_back({a - side, kVector3Up, c, {}});
        vertices_.push_back({a + side, kVector3Up, c, {}});
        vertices_.push_back({b + side, kVector3Up, c, {}});
        vertices_.push_back({b - side, kVector3Up, c, {}});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    for (const auto& l : shapes.lines) line(l.from, l.to, l.color);
    // Circles lie flat in the XZ plane, as 24 chords of 15 degrees.
    for (const auto& circle : shapes.circles) {
        constexpr int kSegments = 24;
        for (int i = 0; i < kSegments; ++i) {
            const float a0 = 2.0f * kPi * i / kSegments, a1 = 2.0f * kPi * (i + 1) / kSegments;
            line(circle.center + Vector3(std::cos(a0), 0, std::sin(a0)) * circle.radius,
                 circle.center + Vector3(std::cos(a1), 0, std::sin(a1)) * circle.radius, circle.color);
        }
    }
    for (const auto& polygon : shapes.polygons) {
        if (polygon.points.size() < 3) continue;
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        for (const Vector3& p : polygon.points) vertices_.push_back({p, kVector3Up, polygon.color.ToVector4(), {}});
        // A fan from the first point, which fits convex outlines: five points give (0,1,2),
        // (0,2,3) and (0,3,4).
        for (std::uint32_t i = 1; i + 1 < polygon.points.size(); ++i)
            indices_.insert(indices_.end(), {base, base + i, base + i + 1});
    }
    DrawState state;
    state.lit = false;
    state.blend = BlendMode::Transparent;
    state.depthWrite = false;
    // Shapes stay visible through the scene's geometry.
    state.depthTest = false;
    state.cull = false;
    device.DrawTriangles(vertices_, indices_, state);
}

}  // namespace hunt
