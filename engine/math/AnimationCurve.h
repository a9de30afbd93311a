// A curve of keys (time, value, tangents) evaluated by cubic Hermite between neighbouring keys.
// Balance values authored in content (prices by level, speeds by upgrade, ease shapes of effects)
// are curves: built once from content or in code, then evaluated many times. A plain value type;
// copy it freely.
//
// Before the first key and after the last the curve holds the end key's value. No keys evaluate to
// 0, one key to its value. Tangents are slopes (value units per time unit); an infinite tangent
// on either side of a segment makes that segment a step holding the left key's value.
#pragma once

#include <initializer_list>
#include <vector>

namespace hunt {

/// One key of a curve. Plain data so content can build keys directly.
struct Keyframe {
    float time = 0.0f;        ///< position along the curve (any unit, usually seconds or a level)
    float value = 0.0f;       ///< the curve passes through this value at `time`
    float inTangent = 0.0f;   ///< slope arriving at the key (dvalue / dtime)
    float outTangent = 0.0f;  ///< slope leaving the key (dvalue / dtime)

    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    /// Keys sorted by time. Evaluate relies on that order: if you assign or edit keys directly,
    /// keep them sorted (the constructors, AddKey and MoveKey do).
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> initialKeys);
    /// Takes keys in any order (as read from content) and sorts them by time; keys sharing a time
    /// keep their order and make a jump.
    explicit AnimationCurve(std::vector<Keyframe> initialKeys);

    /// The curve's value at `time`.
    float Evaluate(float time) const;

    /// Inserts `key` in time order and returns its index, or -1 (and changes nothing) when a key
    /// already sits at exactly that time.
    int AddKey(const Keyframe& key);
    /// Adds a key with flat (zero) tangents.
    int AddKey(float time, float value);
    /// Replaces the key at `index` with `key`, keeping the keys sorted, and returns its new index.
    /// When another key already sits at key.time the replaced key keeps its old time instead.
    /// `index` must be valid (an invalid one changes nothing and returns -1).
    int MoveKey(int index, const Keyframe& key);
    /// Removes the key at `index` (must be valid; an invalid index changes nothing).
    void RemoveKey(int index);

    /// Number of keys.
    int length() const { return static_cast<int>(keys.size()); }

    bool operator==(const AnimationCurve&) const = default;

    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd); tangents are its slope.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// A flat line at `value` from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    /// An S-shaped ease (flat tangents at both ends) from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
};

}  // namespace hunt
