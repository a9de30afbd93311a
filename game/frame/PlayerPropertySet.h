// How one hero property grows with its upgrade level, what each level costs and how the upgrade
// window presents it. Plain record inside Balance, read-only.
#pragma once

#include <string>

#include "engine/math/AnimationCurve.h"
#include "game/types/PlayerPropertyType.h"
#include "game/types/ResourceType.h"

namespace hunt {

class PlayerPropertySet {
public:
    hunt::PlayerPropertyType PlayerPropertyType = hunt::PlayerPropertyType::AttackForce;
    /// Name of the icon image shown in the upgrade window.
    std::string PropertyIcon;
    /// Title in the upgrade window.
    std::string Title;
    /// Caption in the upgrade window (may hold line breaks): {0} = the current value, {1} = the
    /// gain of the next level, or "max" at the last level.
    std::string CaptionFormatString;
    /// Property value by upgrade level; its last key is the last level.
    AnimationCurve BalanceCurve;
    /// What upgrades are paid with.
    hunt::ResourceType NeedResourceType = hunt::ResourceType::Coin;
    /// Price by upgrade level: raising L to L+1 costs the round to 5 of GetPrice(L + 1).
    AnimationCurve PriceCurve;

    /// BalanceCurve at `level`, truncated.
    int GetValueByLevel(int level) const;
    /// PriceCurve at `level`, truncated (not yet rounded to 5).
    int GetPrice(int level) const;
    /// BalanceCurve at the time of its last key, rounded to 5 (a multiple of 5).
    int GetMaxValue() const;
    /// True from the level of BalanceCurve's last key on.
    bool IsMaxLevel(int level) const;
};

}  // namespace hunt
