/*
 * Turns requests on the two channels into markers taken from a growing pool. Each request goes
 * through PlayHitPoint to Prepare, which picks a free marker, sets it up and activates it, and
 * then to the marker's own Play, which marks it busy. A marker returns to the pool by clearing its
 * busy flag, so nothing has to be handed back here.
 */
#include "game/enemies/HitPointController.h"

#include "engine/camera/Camera.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/camera/CineCameraController.h"
#include "game/frame/DependencyContainer.h"

namespace hunt {

void HitPointController::Awake() { CreatePool(); }

void HitPointController::OnEnable() {
    subscriptions_.Add(PlayHitPointAction, [this](Vector3 pos, int count, Color color, const Sprite& icon,
                                                  float scale) { PlayHitPoint(pos, count, color, icon, scale); });
    subscriptions_.Add(PlayHitPointStringAction,
                       [this](Vector3 pos, const std::string& text, Color color, const Sprite& icon, float scale) {
                           PlayHitPoint(pos, text, color, icon, scale);
                       });
}

// Dropping both handlers here keeps a later OnEnable from subscribing them twice.
void HitPointController::OnDisable() { subscriptions_.Clear(); }

void HitPointController::CreatePool() {
    // Each call adds another `poolSize` markers to those already held.
    for (int i = 0; i < poolSize; ++i) CreateNewHitPoint();
}

HitPointObject& HitPointController::CreateNewHitPoint() {
    HUNT_ASSERT(hitPointTemplate.valid(),
                "HitPointController needs hitPointTemplate set before it wakes (use EnemiesBuilder)");
    GameObject& object = hitPointTemplate.Instantiate(scene(), &transform());
    auto* marker = object.GetComponent<HitPointObject>();
    HUNT_ASSERT(marker != nullptr, "the hit point template's root needs a HitPointObject");
    object.SetActive(false);
    _hitPointObjects.push_back(marker);
    return *marker;
}

HitPointObject& HitPointController::GetFreeHitPoint() {
    for (HitPointObject* marker : _hitPointObjects) {
        if (!marker->IsBusy()) return *marker;
    }
    return CreateNewHitPoint();
}

HitPointObject& HitPointController::Prepare(const Vector3& pos, const Color& color, float _scale) {
    // The marker stays free until Play, so a second Prepare before that would get the same one.
    HitPointObject& marker = GetFreeHitPoint();
    if (marker.textMesh != nullptr) marker.textMesh->color = color;
    marker.transform().SetPosition(pos);
    if (marker.ContentContainer != nullptr) marker.ContentContainer->localScale = Vector3(_scale, _scale, _scale);

    Camera* camera = nullptr;
    if (dependencyContainerSO != nullptr) {
        if (CineCameraController* rig = dependencyContainerSO->CameraController.get()) camera = rig->CurrencyCamera();
    }
    if (camera == nullptr) camera = Camera::main();
    // Turned after SetPosition, so the direction is taken from the new place. It is set once per
    // request and does not follow a moving camera.
    if (camera != nullptr) marker.transform().LookAt(camera->transform().position());

    // Must precede Play, whose life routine runs only while the object is active.
    marker.gameObject().SetActive(true);
    return marker;
}

void HitPointController::PlayHitPoint(const Vector3& pos, int count, const Color& color, const Sprite& icon,
                                      float _scale) {
    Prepare(pos, color, _scale).Play(count, icon);
}

void HitPointController::PlayHitPoint(const Vector3& pos, const std::string& text, const Color& color,
                                      const Sprite& icon, float _scale) {
    Prepare(pos, color, _scale).Play(text, icon);
}

}  // namespace hunt
