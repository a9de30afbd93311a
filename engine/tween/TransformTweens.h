// Tween shortcuts on transforms: move, rotate, look at, scale, jump, punch and shake.
//
// Every shortcut runs in the transform's own scene, targets the transform (so
// Tweens::Kill(&transform) or TweenManager::KillTarget(scene, &transform) stops it) and is linked to
// it: once the object is destroyed the tween is killed before it would write anything (only OnKill
// runs). Start values are read when the tween starts, after its delay. They allocate nothing.
// Positions are metres, angles degrees, durations seconds. Works on RectTransform too.
#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace hunt {

/// How DORotate gets from the start rotation to the given Euler angles.
enum class RotateMode {
    Fast,           ///< the shortest way to the rotation the angles name (never more than 180 degrees)
    FastBeyond360,  ///< blends the Euler angles themselves, so 720 on Y spins twice
    WorldAxisAdd,   ///< turns by the angles about the parent's (world for roots) axes, on top of the start
    LocalAxisAdd,   ///< turns by the angles about the transform's own axes, on top of the start
};

// ---- move ----
Tween DOMove(Transform& transform, const Vector3& to, float duration);
/// One world axis; the other axes stay free for other tweens (DOMoveX with DOMoveY makes an arc).
Tween DOMoveX(Transform& transform, float to, float duration);
Tween DOMoveY(Transform& transform, float to, float duration);
Tween DOMoveZ(Transform& transform, float to, float duration);
Tween DOLocalMove(Transform& transform, const Vector3& to, float duration);
Tween DOLocalMoveX(Transform& transform, float to, float duration);
Tween DOLocalMoveY(Transform& transform, float to, float duration);
Tween DOLocalMoveZ(Transform& transform, float to, float duration);

// ---- rotate ----
/// World rotation to Euler angles (degrees, applied Z, X, Y).
Tween DORotate(Transform& transform, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform& transform, const Quaternion& to, float duration);
Tween DOLocalRotateQuaternion(Transform& transform, const Quaternion& to, float duration);
/// Turns (shortest way) until forward points at `worldPoint`; the end is fixed when the tween starts.
Tween DOLookAt(Transform& transform, const Vector3& worldPoint, float duration, const Vector3& up = kVector3Up);

// ---- scale (local) ----
Tween DOScale(Transform& transform, const Vector3& to, float duration);
Tween DOScale(Transform& transform, float to, float duration);
Tween DOScaleX(Transform& transform, float to, float duration);
Tween DOScaleY(Transform& transform, float to, float duration);
Tween DOScaleZ(Transform& transform, float to, float duration);

// ---- effects ----
/// `numJumps` hops in Y (each `jumpPower` metres above the straight line) while moving to the world
/// position `to`; lands exactly on it. Linear unless eased otherwise.
Tween DOJump(Transform& transform, const Vector3& to, float jumpPower, int numJumps, float duration);
Tween DOLocalJump(Transform& transform, const Vector3& to, float jumpPower, int numJumps, float duration);

/// A kick of the local position / local scale / local rotation (Euler degrees) by `punch` that
/// springs back through `vibrato` swings; `elasticity` 0..1 is how far it swings past the start.
Tween DOPunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DOPunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOPunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);

/// Shakes of the local position (metres), local rotation (degrees) or local scale around their value
/// when the shake starts, ending exactly there. `vibrato`: swings per second; `randomness` 0..180:
/// how far each swing turns from straight back; `fadeOut`: swings shrink to nothing. A Vector3
/// strength sets each axis (0 = still). Random draws come from the run's seeded Random.
Tween DOShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform& transform, float duration, float strength = 90.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);

}  // namespace hunt
