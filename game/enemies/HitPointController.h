// Shows floating hit markers (numbers, texts, icons) that rise and fade.
//
// Lifecycle: a scene component. This header already declares the class's global channels so every
// part of the game can raise or listen to them; its behaviour lives with the class's subsystem.
#pragma once

#include <string>
#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/signal/Channel.h"
#include "engine/ui/Image.h"

namespace hunt {

class HitPointController : public Component {
public:
    /// A number at a point: position, count, colour, icon, scale.
    static inline Channel<Vector3, int, Color, Sprite, float> PlayHitPointAction{"HitPointController.PlayHitPointAction"};
    /// A text at a point: position, text, colour, icon, scale.
    static inline Channel<Vector3, std::string, Color, Sprite, float> PlayHitPointStringAction{"HitPointController.PlayHitPointStringAction"};

    const char* TypeName() const override { return "HitPointController"; }
};

}  // namespace hunt
