// The two pages of the upgrade window and the two kinds of its rows: the smithy's upgrades of the
// buildings' own levels, and the hero's personal properties.
#pragma once

namespace hunt {

enum class UpgradeType { Upgrade = 0, Personal = 1 };

}  // namespace hunt
