// One floating hit marker: a count or a short text with an optional icon, on its own small
// world-space canvas, that rises and fades and then frees itself for the pool.
//
// Lifecycle: made by HitPointController from its template, inactive and free. Play marks it busy
// and starts its life: it rises `riseHeight` and fades out over the last `fadeDuration` of
// kLifeTime, then deactivates and is free again. Reused, never destroyed while the controller
// lives; deactivating it early (or its controller) ends the life and frees it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace hunt {

class CanvasGroup;
class RectTransform;
class Text;

class HitPointObject : public Component {
public:
    /// Seconds from Play until the marker is free again.
    static constexpr float kLifeTime = 2.4f;

    Text* textMesh = nullptr;
    Image* iconHit = nullptr;
    /// The node scaled per request; it carries the label and the icon and is what rises.
    RectTransform* ContentContainer = nullptr;
    /// Fades the whole marker; may be null (no fade).
    CanvasGroup* fadeGroup = nullptr;
    /// How far the content rises over its life, canvas units of the marker.
    float riseHeight = 120.0f;
    /// Seconds of fading at the end of its life, 0..kLifeTime.
    float fadeDuration = 0.8f;

    bool IsBusy() const { return isBusy_; }

    /// "+5" for a positive count, "0" and "-3" as they are.
    void Play(int count, const Sprite& icon);
    void Play(const std::string& text, const Sprite& icon);

    /// The label for a count, as Play(int) shows it.
    static std::string CountText(int count);

    void OnDisable() override;

    const char* TypeName() const override { return "HitPointObject"; }

private:
    void Start(const std::string& text, const Sprite& icon);
    Routine Life();

    bool isBusy_ = false;
    RoutineHandle life_;
};

}  // namespace hunt
