#include "game/tasks/BoardButtonClose.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"

namespace hunt {

void BoardButtonClose::Init() {
    if (!buttonClose) return;
    buttonClose->onClick.RemoveAllListeners();
    buttonClose->onClick.AddListener([this] { OnClickAction.Raise(); });
}

void BoardButtonClose::ShowButton(bool _show) {
    shown_ = _show;
    if (!bodyTransform) return;
    TweenManager::KillTarget(scene(), bodyTransform.get());
    DOLocalMoveY(*bodyTransform, _show ? kShownHeight : kHiddenHeight, kSlideSeconds).SetEase(Ease::Linear);
}

}  // namespace hunt
