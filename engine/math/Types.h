// Basic value types of the engine: vectors, rotations and colours.
//
// Axes as the game assumes them: +X right, +Y up, +Z forward (left-handed). Rotations are unit
// quaternions; `Forward()` of a rotation is rotation * (0, 0, 1). Units are metres and degrees.
// These are GLM types under the game's names so every layer speaks the same vocabulary.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hunt {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;  // w, x, y, z; identity is Quaternion(1, 0, 0, 0)
using Matrix4x4 = glm::mat4;

/// Linear RGBA colour, each channel 0..1 (values above 1 are allowed for over-bright effects).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    /// 0xRRGGBB or 0xRRGGBBAA (when `hasAlpha`) as a colour.
    static constexpr Color FromHex(unsigned int hex, bool hasAlpha = false) {
        if (hasAlpha) {
            return {((hex >> 24) & 0xFF) / 255.0f, ((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f,
                    (hex & 0xFF) / 255.0f};
        }
        return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, 1.0f};
    }

    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color& o) const = default;

    Vector4 ToVector4() const { return {r, g, b, a}; }

    /// Per-channel blend from `from` (t = 0) to `to` (t = 1); t is clamped to 0..1.
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(from, to, t);
    }
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

// Named directions in the game's axes (+X right, +Y up, +Z forward).
inline constexpr Vector3 kVector3Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 kVector3One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 kVector3Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kVector3Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kVector3Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kVector3Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 kVector3Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kVector3Back{0.0f, 0.0f, -1.0f};
inline constexpr Vector2 kVector2Zero{0.0f, 0.0f};
inline constexpr Vector2 kVector2One{1.0f, 1.0f};
inline constexpr Vector2 kVector2Right{1.0f, 0.0f};
inline constexpr Vector2 kVector2Up{0.0f, 1.0f};
inline constexpr Quaternion kQuaternionIdentity{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace hunt
