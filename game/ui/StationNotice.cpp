/*
 * Shows one notice at a time and times it with a single countdown, left_, which Show fills and
 * Update runs down. The countdown also sets the alpha, so a new notice restarts both.
 */
#include "game/ui/StationNotice.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/events/StationNoticeEvents.h"
#include "game/kit/Palette.h"

namespace hunt {

void StationNotice::OnEnable() {
    subscriptions_.Add(StationNoticeEvents::ShowNoticeAction,
                       [this](std::string text, Color color, Sprite sprite) { Show(text, color, sprite); });
    // Enabling again in the middle of a notice keeps its alpha; with none running the banner
    // starts invisible.
    if (CanvasGroup* g = group.get()) g->alpha = left_ > 0.0f ? g->alpha : 0.0f;
}

void StationNotice::OnDisable() { subscriptions_.Clear(); }

void StationNotice::Show(const std::string& text, Color color, const Sprite& sprite) {
    if (Text* t = label.get()) {
        t->text = text;
        t->color = color;
    }
    if (Image* i = icon.get()) {
        i->sprite = sprite;
        // The coin is a white shape the game tints gold; other icons carry their own colours.
        i->color = sprite.name == "coin" ? Palette::Gold : Color::white();
    }
    left_ = kShowSeconds + kFadeSeconds;
    if (CanvasGroup* g = group.get()) g->alpha = 1.0f;
}

void StationNotice::Update() {
    if (left_ <= 0.0f) return;
    left_ = std::max(0.0f, left_ - Time::deltaTime);
    // The clamp holds full alpha until the last 0.4 s: 1.0 s left gives 2.5, cut to 1, and 0.1 s
    // left gives 0.25.
    if (CanvasGroup* g = group.get()) g->alpha = std::clamp(left_ / kFadeSeconds, 0.0f, 1.0f);
}

}  // namespace hunt
