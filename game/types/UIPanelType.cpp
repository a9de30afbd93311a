/*
 * Names a panel through its enum table: 8 gives "Death", 9 gives "?".
 */
#include "game/types/UIPanelType.h"

namespace hunt {

const char* ToString(UIPanelType type) { return EnumTraits<UIPanelType>::Name(type); }

}  // namespace hunt
