/*
 * A joystick whose background picture is hidden until a press lands in its zone, then appears at
 * the pressed point and goes away again when the stick is hidden. Create builds the objects it
 * needs: a zone, a background inside it and a handle inside that.
 */
#include "engine/ui/FloatingJoystick.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hunt {

void FloatingJoystick::Awake() {
    Joystick::Awake();
    if (RectTransform* bg = background.get()) bg->gameObject().SetActive(false);
}

void FloatingJoystick::OnStickShown(const PointerEventData* press) {
    RectTransform* bg = background.get();
    // Without a press there is no point to appear at, so the background stays as it is.
    if (bg == nullptr || press == nullptr) return;
    if (const RectTransform* parent = bg->parentRect()) {
        Vector2 local;
        if (parent->ScreenPointToLocal(press->position, local)) {
            // `local` is in the parent's space while anchoredPosition counts from the anchors: a
            // press at (120, 90) with the reference at (-200, -100) gives (320, 190).
            bg->anchoredPosition = local - bg->AnchorReference();
            // The canvases were updated before this press was dispatched, so the new position is
            // applied here.
            bg->SyncLocalPosition();
        }
    }
    bg->gameObject().SetActive(true);
}

void FloatingJoystick::OnStickHidden() {
    if (RectTransform* bg = background.get()) bg->gameObject().SetActive(false);
}

FloatingJoystick& FloatingJoystick::Create(Scene& scene, Transform& canvas, float zoneTop) {
    Scene::BuildScope scope(scene);  // the stick wakes once its pictures are in place
    GameObject& zoneObject = CreateUIObject(scene, "Joystick", &canvas);
    auto& zone = static_cast<RectTransform&>(zoneObject.transform());
    zone.anchorMin = Vector2(0.0f, 0.0f);
    zone.anchorMax = Vector2(1.0f, zoneTop);
    // With no extra size the zone is exactly its anchors: a `zoneTop` of 0.6 gives full width and
    // 60% of the canvas height.
    zone.sizeDelta = Vector2(0.0f);
    zone.anchoredPosition = Vector2(0.0f);

    GameObject& bgObject = CreateUIObject(scene, "Background", &zone);
    auto& bg = static_cast<RectTransform&>(bgObject.transform());
    bg.anchorMin = bg.anchorMax = Vector2(0.0f);
    bg.sizeDelta = Vector2(kBackgroundSize);
    Image& bgImage = bgObject.AddComponent<Image>();
    bgImage.sprite = {"joystick_background"};
    bgImage.color = Color(1.0f, 1.0f, 1.0f, 0.5f);
    bgImage.raycastTarget = false;

    GameObject& handleObject = CreateUIObject(scene, "Handle", &bg);
    auto& handleRect = static_cast<RectTransform&>(handleObject.transform());
    handleRect.sizeDelta = Vector2(kHandleSize);
    Image& handleImage = handleObject.AddComponent<Image>();
    handleImage.sprite = {"joystick_handle"};
    handleImage.raycastTarget = false;

    FloatingJoystick& stick = zoneObject.AddComponent<FloatingJoystick>();
    // Both must be set before the scope ends, because Awake hides the background through this
    // reference.
    stick.background = &bg;
    stick.handle = &handleRect;
    return stick;
}

}  // namespace hunt
