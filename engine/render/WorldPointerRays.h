// Lets taps reach world-space canvases: points the interface's world ray at the main camera.
//
// The event system cannot see cameras (engine/ui does not depend on engine/camera), so this is
// the one place that tells it how a screen point looks into the world. Window runs get it when
// the scene renderer attaches; headless runs call InstallCameraPointerRays() at start-up.
//
// Lifecycle: a process-wide setting; installing twice is harmless. The ray asks Camera::main() at
// each query, so switching or removing cameras needs no re-install (no camera = no world hits).
#pragma once

namespace hunt {

/// Sets EventSystem's world ray provider to Camera::main()->ScreenPointToRay.
void InstallCameraPointerRays();

}  // namespace hunt
