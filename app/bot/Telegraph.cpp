/*
 * Reads the attack zones shown in the scene into flat rectangles and answers whether a point lies
 * in one and which way leads out. Shown() fills each value through ReadArea(), and Covers() and
 * WayOut() then work on that copy alone. Heights are dropped throughout, so every test is made as
 * seen from above.
 */
#include "app/bot/Telegraph.h"

#include <cmath>

#include "app/bot/Sight.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/monsters/AttackZoneCircle.h"
#include "game/monsters/AttackZoneSlider.h"

namespace hunt::bot {

namespace {

Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
}

// The drawn area of a telegraph: the ground canvas under what it shows.
bool ReadArea(const Transform& zone, Telegraph& out) {
    const Canvas* canvas = zone.gameObject().GetComponentInChildren<Canvas>();
    const auto* rect = canvas != nullptr ? dynamic_cast<const RectTransform*>(&canvas->transform()) : nullptr;
    if (rect == nullptr) return false;
    const auto corners = rect->WorldCorners();  // lower-left, upper-left, upper-right, lower-right
    const Vector3 up = Flat(corners[1] - corners[0]);
    const Vector3 side = Flat(corners[3] - corners[0]);
    // An edge that vanishes once flattened, as on an upright or zero-sized canvas, has no ground
    // direction to normalise, so the area is refused before `out` is touched.
    if (IsZero(up) || IsZero(side)) return false;
    out.centre = Flat((corners[0] + corners[2]) * 0.5f);
    out.along = Normalized(up);
    out.across = Normalized(side);
    out.halfLength = 0.5f * Magnitude(up);
    out.halfWidth = 0.5f * Magnitude(side);
    return true;
}

}  // namespace

std::vector<Telegraph> Telegraph::Shown(const Scene& scene, Watch& watch) {
    std::vector<Telegraph> shown;
    watch.circles.ForEachShown(scene, [&shown](const AttackZoneCircle& circle) {
        Telegraph t;
        t.shape = Shape::Circle;
        t.fill = circle.FillValue();
        if (circle.IsShown() && circle.attackZoneTransform && ReadArea(*circle.attackZoneTransform, t))
            shown.push_back(t);
    });
    watch.strips.ForEachShown(scene, [&shown](const AttackZoneSlider& strip) {
        Telegraph t;
        t.shape = Shape::Strip;
        t.fill = strip.FillValue();
        if (strip.IsShown() && strip.attackZoneTransform && ReadArea(*strip.attackZoneTransform, t))
            shown.push_back(t);
    });
    return shown;
}

bool Telegraph::Covers(const Vector3& at, float margin) const {
    const Vector3 d = Flat(at - centre);
    // A circle's radius is half its canvas's lower-left to upper-left edge; halfWidth plays no
    // part.
    if (shape == Shape::Circle) return Magnitude(d) < halfLength + margin;
    return std::abs(Dot(d, along)) < halfLength + margin && std::abs(Dot(d, across)) < halfWidth + margin;
}

Vector3 Telegraph::WayOut(const Vector3& at, float margin, const Vector3& avoid) const {
    const Vector3 d = Flat(at - centre);
    if (shape == Shape::Circle) {
        if (!IsZero(d)) return Normalized(d);
        const Vector3 fromAvoid = Flat(centre - avoid);
        // From the dead centre every way is equally long, so he runs away from `avoid`, or along
        // `across` if that is at the centre too.
        return IsZero(fromAvoid) ? across : Normalized(fromAvoid);
    }
    // Four ways out of a strip: across to either side, or past either end.
    const float s = Dot(d, along);
    const float t = Dot(d, across);
    const Vector3 ways[4] = {across, -across, along, -along};
    // Metres to each edge, in the order of `ways`: with halfWidth 1, margin 0.5 and t 0.6,
    // `across` takes 0.9 and `-across` 2.1.
    const float lengths[4] = {halfWidth + margin - t, halfWidth + margin + t, halfLength + margin - s,
                              halfLength + margin + s};
    const float avoidAlong = Dot(Flat(avoid - centre), along);
    int best = -1;
    for (int i = 0; i < 4; ++i) {
        // The end the monster stands at is where the dash starts: never run into it.
        const bool towardAvoid = (i == 2 && avoidAlong > 0.0f) || (i == 3 && avoidAlong < 0.0f);
        if (towardAvoid) continue;
        // On a tie the earlier way stays, so a side beats an equally near end. The sides are never
        // skipped, so `best` is set when the loop ends.
        if (best < 0 || lengths[i] < lengths[best]) best = i;
    }
    return ways[best];
}

}  // namespace hunt::bot
