/*
 * Turns clicks into OnClickAction and slides the button's body between its two heights, keeping it
 * active until a downward slide completes.
 */
#include "game/tasks/BoardButtonClose.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"

namespace hunt {

void BoardButtonClose::Init() {
    if (!buttonClose) return;
    // Clearing first keeps a repeated Init from raising the action twice per click.
    buttonClose->onClick.RemoveAllListeners();
    buttonClose->onClick.AddListener([this] { OnClickAction.Raise(); });
}

void BoardButtonClose::ShowButton(bool _show) {
    // Recorded even without a body, so IsShown reports the request, not the slide's progress.
    shown_ = _show;
    if (!bodyTransform) return;
    TweenManager::KillTarget(scene(), bodyTransform.get());
    // Hidden, the plate sinks and then goes away: a sunk plate still shows above the grass.
    GameObject& body = bodyTransform->gameObject();
    if (_show) body.SetActive(true);
    auto slide =
        DOLocalMoveY(*bodyTransform, _show ? kShownHeight : kHiddenHeight, kSlideSeconds).SetEase(Ease::Linear);
    if (!_show) {
        // Holds the body by Ref, as it may be gone when the slide ends.
        slide.OnComplete([body = Ref<Transform>(bodyTransform.get())] {
            if (Transform* t = body.get()) t->gameObject().SetActive(false);
        });
    }
}

}  // namespace hunt
