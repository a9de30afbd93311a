/*
 * Lists the enabled cameras and converts points between world, viewport and screen. Screen calls
 * go through the viewport ones, which work in the camera's own +Z-forward space; only viewMatrix
 * flips Z, for OpenGL. The projection matrix clamps the lens values it is given, while the point
 * conversions use them as they stand.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

namespace hunt {

namespace {
// One list for the whole process, built on first use, so it does not depend on the order in which
// static objects are initialised.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Game camera space (+Z forward) to OpenGL eye space (-Z forward). A mirror, so it also flips the
// winding of triangles: the renderer treats clockwise as front-facing to match.
const Matrix4x4 kFlipZ = glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f));
}  // namespace

void Camera::OnEnable() { Registry().push_back(this); }
void Camera::OnDisable() { std::erase(Registry(), this); }

Camera* Camera::main() {
    const auto& cameras = Registry();
    for (Camera* c : cameras) {
        if (c->CompareTag("MainCamera")) return c;
    }
    // With no tagged camera, the one enabled longest stands in.
    return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Scale never applies to a view: a scaled camera object still sees the world in metres.
    const Matrix4x4 inverseRotation = glm::mat4_cast(glm::conjugate(Normalized(t.rotation())));
    // Translating the inverse rotation by the negated position moves a point first and rotates it
    // second. An unrotated camera at (0, 5, 0) sees the world origin at (0, -5, 0).
    return glm::translate(inverseRotation, -t.position());
}

Matrix4x4 Camera::viewMatrix() const { return kFlipZ * worldToCameraMatrix(); }

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    // Far is kept beyond near, since equal planes would divide by zero in the projection.
    const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    if (orthographic) {
        const float h = std::max(orthographicSize, 1e-4f);
        // Size is half the height, so the width follows from the aspect: size 8 at 540 x 960 gives
        // h * a = 8 * 0.5625 = 4.5 metres to each side.
        return glm::orthoRH_NO(-h * a, h * a, -h, h, nearPlane, farPlane);
    }
    const float fov = std::clamp(fieldOfView, 1.0f, 179.0f) * kDeg2Rad;
    return glm::perspectiveRH_NO(fov, a, nearPlane, farPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 eye = worldToCameraMatrix() * Vector4(world, 1.0f);  // game axes, +Z in front
    const float depthAhead = eye.z;
    float x = 0.0f;
    float y = 0.0f;
    if (orthographic) {
        const float h = orthographicSize;
        x = eye.x / (h * aspect());
        y = eye.y / h;
    } else {
        const float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
        // A point on the camera plane has no projection; keep it finite and far off-screen.
        const float z = std::abs(depthAhead) < 1e-6f ? 1e-6f : depthAhead;
        x = eye.x / (z * tanHalf * aspect());
        y = eye.y / (z * tanHalf);
    }
    // Maps -1..1 to 0..1. With orthographic size 8, a point 4 metres above the view axis has y = 4
    // / 8 = 0.5 and lands at 0.75.
    return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, depthAhead};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth), v.y * static_cast<float>(pixelHeight), v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float nx = viewport.x * 2.0f - 1.0f;
    const float ny = viewport.y * 2.0f - 1.0f;
    const float z = viewport.z;
    Vector3 local;
    if (orthographic) {
        local = {nx * orthographicSize * aspect(), ny * orthographicSize, z};
    } else {
        const float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
        // Undoes the perspective divide, so z must be the depth in front of the camera, as
        // WorldToViewportPoint returns it; at z = 0 every viewport point falls on the camera
        // itself.
        local = {nx * tanHalf * aspect() * z, ny * tanHalf * z, z};
    }
    const Transform& t = transform();
    // Leaves the transform's scale out, to stay the inverse of worldToCameraMatrix.
    return t.position() + Normalized(t.rotation()) * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(
        {screen.x / static_cast<float>(pixelWidth), screen.y / static_cast<float>(pixelHeight), screen.z});
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) return Ray{origin, Normalized(Forward(transform().rotation()))};
    // A second point one metre deeper under the same pixel gives the direction, so the ray follows
    // the same lens maths as the other conversions.
    const Vector3 further = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1.0f});
    return Ray{origin, Normalized(further - origin)};
}

}  // namespace hunt
