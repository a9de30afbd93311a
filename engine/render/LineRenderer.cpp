/*
 * Holds a list of points and widens it into a ribbon of vertex pairs for one camera view.
 * BuildRibbon brings the points to world space, measures the length along them, then offsets each
 * point to both sides using the width curve and colour gradient. It keeps no results, so changes
 * to points or style show at the next call. SetPosition writes only within the current count, so
 * the list must be sized first.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace hunt {

// A negative count empties the list; shrinking drops points from the end.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    HUNT_ASSERT(index >= 0 && index < positionCount(), "SetPosition past the end; call SetPositionCount first");
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    HUNT_ASSERT(index >= 0 && index < positionCount(), "GetPosition index out of range");
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetWidths(float start, float end) {
    // The curve now holds metres, so the default multiplier of 0.2 would turn a width of 1 into
    // 0.2.
    widthMultiplier = 1.0f;
    widthCurve = AnimationCurve::Linear(0.0f, start, 1.0f, end);
}

std::shared_ptr<Material> LineRenderer::DefaultMaterial() const {
    return Material::Create("Line", Color::white(), false, BlendMode::Transparent);
}

void LineRenderer::BuildRibbon(const Vector3& cameraPosition, const Vector3& cameraForward, bool orthographic,
                               std::vector<RibbonVertex>& out) const {
    out.clear();
    if (positions_.size() < 2) return;
    std::vector<Vector3> points;
    points.reserve(positions_.size() + 1);
    const Matrix4x4 toWorld = useWorldSpace ? Matrix4x4(1.0f) : transform().localToWorldMatrix();
    for (const Vector3& p : positions_) points.push_back(Vector3(toWorld * Vector4(p, 1.0f)));
    // The first point is repeated as a separate end point, so distance and u run on to the full
    // length instead of jumping back to zero.
    if (loop) points.push_back(points.front());

    // Width and colour follow length rather than point index: points at 0, 3 and 10 metres get t =
    // 0, 0.3 and 1.
    std::vector<float> distance(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i) distance[i] = distance[i - 1] + Distance(points[i - 1], points[i]);
    const float total = distance.back();
    const Vector3 planeNormal = Forward(transform().rotation());

    out.reserve(points.size() * 2);
    // Stands in when the very first point has no usable side direction.
    Vector3 lastSide = kVector3Right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Direction through the point: the average of the segments meeting there keeps joints closed.
        const Vector3 in = i > 0 ? Normalized(points[i] - points[i - 1]) : Vector3(0.0f);
        const Vector3 outDir = i + 1 < points.size() ? Normalized(points[i + 1] - points[i]) : Vector3(0.0f);
        Vector3 along = Normalized(in + outDir);
        // The directions cancel out when the line doubles back on itself; the outgoing one is used
        // then, or the incoming one if there is none.
        if (IsZero(along)) along = IsZero(outDir) ? in : outDir;
        Vector3 facing;
        if (alignment == LineAlignment::TransformZ) {
            facing = planeNormal;
        } else {
            // In perspective the direction to the camera differs from point to point; in an
            // orthographic view it is the same for all.
            facing = orthographic ? -cameraForward : cameraPosition - points[i];
        }
        Vector3 side = Normalized(Cross(along, facing));
        if (IsZero(side)) side = lastSide;  // the line points straight at the camera here
        lastSide = side;
        // If all points coincide the length is zero, and the start of the curve and gradient is
        // used.
        const float t = total > 0.0f ? distance[i] / total : 0.0f;
        const float curve = widthCurve.length() > 0 ? widthCurve.Evaluate(t) : 1.0f;
        const float halfWidth = 0.5f * widthMultiplier * curve;
        const Color color = colorGradient.Evaluate(t);
        // Five metres along a ten metre line, with a scale of 2, u is 1 when stretched and 10 when
        // tiled, before the offset.
        const float u = (textureMode == LineTextureMode::Stretch ? t : distance[i]) * textureScale.x + textureOffset.x;
        out.push_back({points[i] - side * halfWidth, {u, textureOffset.y}, color});
        out.push_back({points[i] + side * halfWidth, {u, textureScale.y + textureOffset.y}, color});
    }
}

}  // namespace hunt
