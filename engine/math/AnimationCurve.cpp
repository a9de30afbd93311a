#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace hunt {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Index where a key at `time` goes after every key at or before that time.
std::vector<Keyframe>::iterator InsertPosition(std::vector<Keyframe>& keys, float time) {
    return std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> initialKeys)
    : AnimationCurve(std::vector<Keyframe>(initialKeys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> initialKeys) : keys(std::move(initialKeys)) {
    std::stable_sort(keys.begin(), keys.end(), EarlierThan);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    // Written so a NaN time lands on the first key rather than past the end.
    if (!(time > keys.front().time)) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // First key strictly after `time`; it exists and is not the first key by the tests above.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) {
        return k0.value;
    }
    // Cubic Hermite on the unit interval; tangents are slopes per time unit, so they scale by the
    // segment's duration.
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys.begin(), keys.end(), key, EarlierThan);
    if (at != keys.end() && at->time == key.time) {
        return -1;
    }
    const auto inserted = keys.insert(at, key);  // may reallocate: only then read begin()
    return static_cast<int>(inserted - keys.begin());
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    assert(index >= 0 && index < length() && "MoveKey: index out of range; pass an index below length()");
    if (index < 0 || index >= length()) {
        return -1;
    }
    Keyframe moved = key;
    for (int i = 0; i < length(); ++i) {
        if (i != index && keys[static_cast<size_t>(i)].time == key.time) {
            moved.time = keys[static_cast<size_t>(index)].time;
            break;
        }
    }
    keys.erase(keys.begin() + index);
    const auto inserted = keys.insert(InsertPosition(keys, moved.time), moved);
    return static_cast<int>(inserted - keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    assert(index >= 0 && index < length() && "RemoveKey: index out of range; pass an index below length()");
    if (index < 0 || index >= length()) {
        return;
    }
    keys.erase(keys.begin() + index);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve{{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve{{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}};
}

}  // namespace hunt
