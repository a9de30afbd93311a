// The global channels of HitPointController, declared below every layer that raises or hears them.
// HitPointController derives from HitPointControllerEvents, so each keeps its name
// (HitPointController::PlayHitPointAction).
#pragma once

#include <string>

#include "engine/math/Types.h"
#include "engine/signal/Channel.h"
#include "engine/ui/Image.h"

namespace hunt {

struct HitPointControllerEvents {
    /// A number at a point: position, count, colour, icon, scale.
    static inline Channel<Vector3, int, Color, Sprite, float> PlayHitPointAction{
        "HitPointController.PlayHitPointAction"};
    /// A text at a point: position, text, colour, icon, scale.
    static inline Channel<Vector3, std::string, Color, Sprite, float> PlayHitPointStringAction{
        "HitPointController.PlayHitPointStringAction"};
};

}  // namespace hunt
