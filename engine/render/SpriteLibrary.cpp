/*
 * Draws the interface's built-in pictures pixel by pixel from distance formulas and keeps them,
 * with the pictures content registers, in one process-wide map from name to entry. The first call
 * of any kind builds the map and paints the built-ins; a picture registered with a painter waits
 * until Get first asks for it. Lookups and registrations then take one shared mutex, so a caller
 * sees an entry either before or after a change. Get hands out references into the map, which stay
 * good because entries are never erased.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/Assert.h"
#include "engine/core/Debug.h"

namespace hunt {

namespace {

// Coverage of a pixel by a shape given as a signed distance (negative inside), in pixels.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Both functions are called with pixel centres, so pixel 0 is sampled at 0.5. Without shadeAt the
// colour is plain white and only alpha carries the shape. Repeat is turned off because smooth
// sampling at a border would otherwise blend in the opposite edge.
std::shared_ptr<Texture> Paint(const char* name, int size, const std::function<float(float, float)>& alphaAt,
                               const std::function<float(float, float)>& shadeAt = nullptr) {
    auto t = std::make_shared<Texture>(name, size, size);
    t->repeat = false;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float shade = shadeAt ? shadeAt(px, py) : 1.0f;
            t->SetPixel(x, y, {shade, shade, shade, alphaAt(px, py)});
        }
    }
    return t;
}

// Signed distance to a square of side `size` with rounded corners. With size 64 and radius 20 the
// corner centres lie 12 from the middle: the pixel at (0.5, 32) gives 19.5 - 20 = -0.5, fully
// covered, while the corner pixel (0.5, 0.5) gives about 27.6 - 20 = 7.6, clear.
float RoundedBox(float px, float py, float size, float radius) {
    const float c = size * 0.5f;
    const float qx = std::abs(px - c) - (c - radius), qy = std::abs(py - c) - (c - radius);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Distance from a point to the line from a to b. Clamping t holds the nearest point between the
// two ends, so subtracting a half-width gives a stroke with round ends. The ends must differ, as
// their squared distance is the divisor.
float Segment(float px, float py, float ax, float ay, float bx, float by) {
    const float vx = bx - ax, vy = by - ay, wx = px - ax, wy = py - ay;
    const float t = std::clamp((wx * vx + wy * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    const float dx = wx - vx * t, dy = wy - vy * t;
    return std::sqrt(dx * dx + dy * dy);
}

// What the library holds for a name: a painted picture, or the painter still to be run.
struct Entry {
    SpriteArt art;
    std::function<SpriteArt()> paint;
};

std::map<std::string, SpriteArt, std::less<>> MakeBuiltIns() {
    std::map<std::string, SpriteArt, std::less<>> art;
    constexpr int S = 64;
    const float c = S * 0.5f;
    auto rounded = Paint("rounded", S, [](float x, float y) { return Coverage(RoundedBox(x, y, S, 20.0f)); });
    // Three names share one texture. The 22 pixel border takes in the whole 20 pixel corner curve,
    // leaving 64 - 44 = 20 pixels in the middle to stretch.
    art["rounded"] = art["panel_rounded"] = art["button"] = SpriteArt{rounded, 22.0f, 36.0f};
    // A radius of 31.5 is almost half the side, so the shape is nearly a circle; borders of 31
    // leave just 2 pixels to stretch.
    auto pill = Paint("pill", S, [](float x, float y) { return Coverage(RoundedBox(x, y, S, 31.5f)); });
    art["pill"] = SpriteArt{pill, 31.0f, 60.0f};
    auto circle = [&](float x, float y) { return std::sqrt((x - c) * (x - c) + (y - c) * (y - c)); };
    art["circle"] = SpriteArt{Paint("circle", S, [&](float x, float y) { return Coverage(circle(x, y) - (c - 1)); })};
    art["ring"] = SpriteArt{
        Paint("ring", S, [&](float x, float y) { return Coverage(std::abs(circle(x, y) - (c - 6)) - 5.0f); })};
    // A coin reads as a coin by its rim: a lighter face inside a darker edge, tinted gold by the image.
    art["coin"] = SpriteArt{Paint(
        "coin", S, [&](float x, float y) { return Coverage(circle(x, y) - (c - 1)); },
        [&](float x, float y) {
            // With c = 32 the rim is darker beyond radius 24, and a second darker band runs from
            // 14 to 18. The two never overlap, so a pixel takes at most one of the factors.
            const float r = circle(x, y);
            const float rim = r > c - 8 ? 0.72f : 1.0f;
            const float emboss = std::abs(r - (c - 16)) < 2.0f ? 0.82f : 1.0f;
            return rim * emboss;
        })};
    art["heart"] = SpriteArt{Paint("heart", S, [&](float x, float y) {
        // Two circles over a point: the classic heart, upright (row 0 is the bottom).
        const float left = std::sqrt((x - 21) * (x - 21) + (y - 40) * (y - 40)) - 13.0f;
        const float right = std::sqrt((x - 43) * (x - 43) + (y - 40) * (y - 40)) - 13.0f;
        // Two slanted half-planes meet at (32, 8), and the largest of the three values keeps only
        // what lies inside both and below y = 44. The factors 0.75 and 0.66 form a vector of
        // nearly unit length, so the results count as pixels, as Coverage expects.
        const float bottomLeft = (x - 32) * 0.75f + (y - 8) * -0.66f;
        const float bottomRight = -(x - 32) * 0.75f + (y - 8) * -0.66f;
        const float point = std::max({bottomLeft, bottomRight, y - 44.0f});
        return Coverage(std::min({left, right, point}));
    })};
    art["star"] = SpriteArt{Paint("star", S, [&](float x, float y) {
        const float dx = x - c, dy = y - c;
        // The hundred full turns added below keep the angle positive, since fmod keeps the sign of
        // its first argument.
        const float angle = std::atan2(dy, dx) + 1.5707963f;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float spoke = std::cos(std::fmod(angle + 100.0f * 6.2831853f, 6.2831853f / 5.0f) * 5.0f - 3.1415926f);
        // The cosine runs through one full wave per fifth of a turn, so the outline swings between
        // radius 15 in the notches and 30 at the points.
        const float edge = 15.0f + 15.0f * (0.5f - 0.5f * spoke);
        return Coverage(r - edge);
    })};
    art["arrow"] = SpriteArt{Paint("arrow", S, [&](float x, float y) {
        const float shaft = Segment(x, y, c, 10, c, 44) - 6.0f;
        const float headL = Segment(x, y, c, 54, 16, 34) - 6.0f;
        const float headR = Segment(x, y, c, 54, 48, 34) - 6.0f;
        return Coverage(std::min({shaft, headL, headR}));
    })};
    art["check"] = SpriteArt{Paint("check", S, [&](float x, float y) {
        return Coverage(std::min(Segment(x, y, 12, 34, 26, 18), Segment(x, y, 26, 18, 52, 48)) - 6.0f);
    })};
    art["cross"] = SpriteArt{Paint("cross", S, [&](float x, float y) {
        return Coverage(std::min(Segment(x, y, 14, 14, 50, 50), Segment(x, y, 14, 50, 50, 14)) - 6.0f);
    })};
    // The stick: a soft-edged ring with a faint fill, and a solid knob with a lighter middle.
    art["joystick_background"] = SpriteArt{Paint("joystick_background", S, [&](float x, float y) {
        const float r = circle(x, y);
        const float ring = Coverage(std::abs(r - (c - 3)) - 2.5f);
        const float fill = Coverage(r - (c - 3)) * 0.25f;
        // Taking the larger value, not the sum, keeps the ring at its own alpha where the
        // quarter-strength fill lies under it.
        return std::max(ring, fill);
    })};
    art["joystick_handle"] = SpriteArt{Paint(
        "joystick_handle", S, [&](float x, float y) { return Coverage(circle(x, y) - (c - 1)); },
        [&](float x, float y) { return 1.0f - 0.18f * std::clamp(circle(x, y) / c, 0.0f, 1.0f); })};
    art["gradient_down"] = SpriteArt{Paint("gradient_down", S, [&](float, float y) { return y / S; })};
    // Get falls back to the empty name without checking that it was found, so this entry must
    // exist.
    art[""] = art["white"] = SpriteArt{};
    art["panel"] = art["rounded"];
    return art;
}

// The static is built once even when several threads arrive together. Callers fetch it before
// taking LibraryMutex, but must hold that mutex to read or change the map.
std::map<std::string, Entry, std::less<>>& Library() {
    static auto library = [] {
        std::map<std::string, Entry, std::less<>> entries;
        for (auto& [name, art] : MakeBuiltIns()) entries.emplace(name, Entry{std::move(art), nullptr});
        return entries;
    }();
    return library;
}

// Content registers its pictures while it loads, which may be on another thread than the one
// drawing a loading screen. A map's entries stay where they are when others are added, so a
// picture handed out stays valid.
std::mutex& LibraryMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

// The reference stays valid while other names are added, but registering the same name again
// overwrites the picture it points to.
const SpriteArt& SpriteLibrary::Get(std::string_view name) {
    auto& library = Library();
    const std::lock_guard lock(LibraryMutex());
    if (auto it = library.find(name); it != library.end()) {
        Entry& entry = it->second;
        // The mutex is not recursive, so a painter must not call SpriteLibrary itself. If it
        // throws, it stays in place and the next Get runs it again.
        if (entry.paint) {
            // Painted under the lock: another thread asking meanwhile waits for the same picture.
            entry.art = entry.paint();
            entry.paint = nullptr;
        }
        return entry.art;
    }
    // Guarded by the same lock as the map; insert reports true only for a name not seen before,
    // which gives one warning per name.
    static std::set<std::string, std::less<>> warned;
    if (warned.insert(std::string(name)).second) {
        Debug::LogWarning("sprite '" + std::string(name) + "' is not in the sprite library; drawing a rectangle");
    }
    return library.find("")->second.art;
}

// Also true for a painter that has not run yet, and asking does not run it.
bool SpriteLibrary::Has(std::string_view name) {
    const auto& library = Library();
    const std::lock_guard lock(LibraryMutex());
    return library.find(name) != library.end();
}

void SpriteLibrary::Register(std::string name, SpriteArt art) {
    auto& library = Library();
    const std::lock_guard lock(LibraryMutex());
    library[std::move(name)] = Entry{std::move(art), nullptr};
}

void SpriteLibrary::RegisterPainter(std::string name, std::function<SpriteArt()> paint) {
    HUNT_ASSERT(paint != nullptr, "RegisterPainter needs a painter; use Register for a picture already made");
    auto& library = Library();
    const std::lock_guard lock(LibraryMutex());
    // The empty art only holds the place until Get paints. Whatever the painter captures must stay
    // valid until then.
    library[std::move(name)] = Entry{SpriteArt{}, std::move(paint)};
}

}  // namespace hunt
