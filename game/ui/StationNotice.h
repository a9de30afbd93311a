// The notice banner: a station's short line ("BAG EMPTY", "NO COINS") in large letters with its
// icon, across the screen just below the hero's feet, where the player is looking while standing
// in the station's ring. A new notice replaces the one showing; each stays kShowSeconds, then fades out
// over kFadeSeconds.
//
// Lifecycle: one scene component on the game canvas beside the game panel, not under it (so it
// shows while another panel hides the game panel); listens to StationNoticeEvents while enabled.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/signal/Subscriptions.h"
#include "engine/ui/Image.h"

namespace hunt {

class CanvasGroup;
class Text;

class StationNotice : public Component {
public:
    static constexpr float kShowSeconds = 1.6f;
    static constexpr float kFadeSeconds = 0.4f;

    Ref<CanvasGroup> group;
    Ref<Text> label;
    Ref<Image> icon;

    void Show(const std::string& text, Color color, const Sprite& sprite);
    bool IsShowing() const { return left_ > 0.0f; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    const char* TypeName() const override { return "StationNotice"; }

private:
    float left_ = 0.0f;
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
