// The body model of one resource type (a coin, a head) that another object shows for a while.
//
// Lifecycle: a pooled object of ResourcesBodyPool, created inactive and free under the pool's node
// (remembered as `saveParent`). The taker calls Config (busy, active) and may move it under its own
// node; Reserve makes it free and inactive and puts it back under the pool.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/types/ResourceType.h"

namespace hunt {

class ResourceBody : public Component {
public:
    hunt::ResourceType ResourceType = hunt::ResourceType::Coin;
    /// Handed out.
    bool IsBusy = false;
    /// Where the body goes back to on Reserve (the pool's node).
    Ref<Transform> saveParent;

    void Config();
    void Reserve();

    void Awake() override;
    const char* TypeName() const override { return "ResourceBody"; }
};

}  // namespace hunt
