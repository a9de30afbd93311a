/*
 * Turns screen points into world rays through whichever camera is main at the time of the query;
 * without one, the provider returns false and writes neither output.
 */
#include "engine/render/WorldPointerRays.h"

#include "engine/camera/Camera.h"
#include "engine/ui/EventSystem.h"

namespace hunt {

void InstallCameraPointerRays() {
    EventSystem::SetWorldRayProvider([](const Vector2& screen, Vector3& origin, Vector3& direction) {
        const Camera* camera = Camera::main();
        if (camera == nullptr) return false;
        const Ray ray = camera->ScreenPointToRay(screen);
        origin = ray.origin;
        direction = ray.direction;
        return true;
    });
}

}  // namespace hunt
