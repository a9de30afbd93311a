// Answers whether the player can pay the next level of a property: the mark on a page button of
// the upgrade window. Compares coins with the unrounded price, whatever the property is paid with.
//
// Lifecycle: a scene component beside the upgrade window; holds no state of its own.
#pragma once

#include "engine/core/Component.h"
#include "game/types/PlayerPropertyType.h"

namespace hunt {

class GameStorage;
class PlayerStorage;

class PageNotifields : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;

    /// Coins held >= PropertyPrice(p); false without a record or a balance row.
    bool CanPay(PlayerPropertyType p) const;
    /// GetPrice(level + 1) of the property's balance row, not rounded; 0 without one.
    int PropertyPrice(PlayerPropertyType p) const;

    const char* TypeName() const override { return "PageNotifields"; }
};

}  // namespace hunt
