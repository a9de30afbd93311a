// The real camera: where the picture is taken from and how it is projected.
//
// Game code works in the game's axes (+X right, +Y up, +Z forward, left-handed): the camera looks
// along its transform's forward. The matrices handed to the renderer convert to OpenGL's
// right-handed clip space (the camera looking down -Z); nothing outside the renderer sees that.
// Screen points are in pixels with the origin at the bottom-left of the window, z = metres in front
// of the camera. Headless runs keep the default pixel size (540 x 960), so screen maths is the same
// with or without a window; the renderer sets the window's drawable size every frame.
//
// Lifecycle: a plain component; while enabled it is listed for Camera::main() and allCameras().
// A CameraBrain on the same object drives its transform and lens from virtual cameras.
#pragma once

#include <vector>

#include "engine/camera/Ray.h"
#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace hunt {

class Camera : public Component {
public:
    bool orthographic = true;
    /// Half the visible height in metres (orthographic). > 0.
    float orthographicSize = 8.0f;
    /// Vertical field of view in degrees (perspective), 1..179.
    float fieldOfView = 60.0f;
    /// Clip planes in metres in front of the camera; 0 < near < far.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// What is left where nothing is drawn.
    Color backgroundColor = Color::FromHex(0x9CC7B4);
    /// Cameras draw in ascending depth; the lowest-depth one also clears the screen.
    int depth = 0;
    /// Output size in pixels (>= 1 each); the renderer keeps it equal to the window's drawable size.
    int pixelWidth = 540;
    int pixelHeight = 960;

    void OnEnable() override;
    void OnDisable() override;

    float aspect() const { return static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight); }

    /// World to the camera's own space in the game's axes (+Z in front of the camera).
    Matrix4x4 worldToCameraMatrix() const;
    /// World to OpenGL eye space (right-handed, looking down -Z).
    Matrix4x4 viewMatrix() const;
    /// OpenGL eye space to clip space (depth -1..1).
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }

    /// World point to pixels (origin bottom-left); z = distance in front of the camera in metres
    /// (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// World point to 0..1 across the view (x, y) and metres in front (z).
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    /// Pixel position (x, y) at `screen.z` metres in front of the camera, to world.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    /// The ray from the near plane through a pixel (parallel rays when orthographic).
    Ray ScreenPointToRay(const Vector2& screen) const;

    /// The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();
    /// Enabled cameras in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    const char* TypeName() const override { return "Camera"; }
};

}  // namespace hunt
