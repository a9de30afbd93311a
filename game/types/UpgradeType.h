// The two pages of the upgrade window and the two kinds of its rows: the smithy's upgrades of the
// buildings' own levels, and the hero's personal properties.
#pragma once

#include <array>

#include "game/types/EnumTraits.h"

namespace hunt {

enum class UpgradeType { Upgrade = 0, Personal = 1 };

template <>
struct EnumMembers<UpgradeType> {
    static constexpr std::array<EnumMember<UpgradeType>, 2> kMembers{{
        {UpgradeType::Upgrade, "Upgrade"},
        {UpgradeType::Personal, "Personal"},
    }};
};

}  // namespace hunt
