// One row of the upgrade window (a property level with its price and gain, or a personal item).
//
// Lifecycle: rows are copies of row templates, pooled by the upgrade window.
#pragma once

#include "engine/core/Component.h"

namespace hunt {

class ItemView : public Component {
public:
    /// Names both the pages of the upgrade window and the two kinds of row.
    enum class UpgradeType { Upgrade = 0, Personal = 1 };

    const char* TypeName() const override { return "ItemView"; }
};

}  // namespace hunt
