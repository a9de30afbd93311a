#include "engine/math/Gradient.h"

#include <utility>

namespace hunt {

namespace {

// Linear blend between the keys that bracket `time`, found by one scan so the keys need no order
// (there are only a handful). `get` reads the blended quantity from a key.
template <typename Key, typename Value, typename Get, typename Blend>
Value Sample(const std::vector<Key>& keys, float time, Value fallback, Get get, Blend blend) {
    const Key* before = nullptr;  // latest key at or before `time`
    const Key* after = nullptr;   // earliest key at or after `time`
    for (const Key& key : keys) {
        if (key.time <= time && (before == nullptr || key.time >= before->time)) {
            before = &key;
        }
        if (key.time >= time && (after == nullptr || key.time < after->time)) {
            after = &key;
        }
    }
    if (before == nullptr && after == nullptr) {
        // No keys, or a NaN time: fall back to the first key so a bad time still gives a colour.
        return keys.empty() ? fallback : get(keys.front());
    }
    if (before == nullptr) {
        return get(*after);
    }
    if (after == nullptr || after->time == before->time) {
        return get(*before);
    }
    const float t = (time - before->time) / (after->time - before->time);
    return blend(get(*before), get(*after), t);
}

}  // namespace

Gradient::Gradient()
    : colorKeys{{Color::white(), 0.0f}, {Color::white(), 1.0f}}, alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
    : colorKeys(std::move(colors)), alphaKeys(std::move(alphas)) {}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
}

Color Gradient::Evaluate(float time) const {
    Color color = Sample(
        colorKeys, time, Color::white(), [](const GradientColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); });
    color.a = Sample(
        alphaKeys, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return a + (b - a) * t; });
    return color;
}

Gradient Gradient::TwoColors(const Color& start, const Color& end) {
    return Gradient({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

}  // namespace hunt
