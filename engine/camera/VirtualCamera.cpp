/*
 * Computes each enabled camera's shot from its follow and look-at targets. Enabling adds the
 * camera to a process-wide list and takes a stamp from a counter shared with Prioritize, so a
 * larger stamp means a later activation. An update settles the position first, aims from there,
 * and adds noise last, to the stored state alone.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace hunt {

namespace {
std::vector<VirtualCamera*>& Registry() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}
std::uint64_t g_lastActivation = 0;

// Share of the remaining gap closed this frame when 99% should be closed in `dampTime` seconds.
float DampFactor(float dampTime, float deltaTime) {
    // Returning 1 closes the gap at once and keeps a zero damp time out of the division.
    if (dampTime <= 0.0f || deltaTime <= 0.0f) return 1.0f;
    constexpr float kLn100 = 4.605170186f;
    // With dampTime 1 and deltaTime 0.5 this gives 0.9; a second such step leaves 0.1 of 0.1, the
    // same 99% as one full second.
    return 1.0f - std::exp(-kLn100 * deltaTime / dampTime);
}
}  // namespace

const std::vector<VirtualCamera*>& VirtualCamera::allCameras() { return Registry(); }

void VirtualCamera::OnEnable() {
    Registry().push_back(this);
    activationStamp_ = ++g_lastActivation;
    hasPrevious_ = false;
    // A freshly enabled camera must offer a sensible shot in the very frame it wins.
    UpdateCameraState(0.0f);
}

void VirtualCamera::OnDisable() {
    std::erase(Registry(), this);
    live_ = false;
}

void VirtualCamera::Prioritize() { activationStamp_ = ++g_lastActivation; }

void VirtualCamera::UpdateCameraState(float deltaTime) {
    Transform& self = transform();
    Vector3 position = self.position();
    if (Transform* target = follow.get()) {
        const Vector3 desired = target->position() + followOffset;
        if (hasPrevious_) {
            const Vector3 from = previousPosition_;
            position = {from.x + (desired.x - from.x) * DampFactor(followDamping.x, deltaTime),
                        from.y + (desired.y - from.y) * DampFactor(followDamping.y, deltaTime),
                        from.z + (desired.z - from.z) * DampFactor(followDamping.z, deltaTime)};
        } else {
            position = desired;
        }
        self.SetPosition(position);
    }
    // Taken before noise is added, so shake never feeds into the next frame's damping.
    previousPosition_ = position;
    hasPrevious_ = true;

    Quaternion rotation = self.rotation();
    if (Transform* target = lookAt.get()) {
        const Vector3 toTarget = target->position() - position;
        // A target at the camera's own position gives no direction, so the old rotation stays.
        if (!IsZero(toTarget)) {
            rotation = LookRotation(toTarget, kVector3Up);
            self.SetRotation(rotation);
        }
    }

    noise.Advance(deltaTime);
    state_.lens = lens;
    state_.rotation = rotation * Euler(noise.RotationOffset());
    // The offset is turned by the rotation without shake, so it runs along the camera's aimed
    // axes.
    state_.position = position + rotation * noise.PositionOffset();
}

}  // namespace hunt
