/*
 * Names a property through its enum table: 2 gives "BagSize", 3 gives "?".
 */
#include "game/types/PlayerPropertyType.h"

namespace hunt {

const char* ToString(PlayerPropertyType type) { return EnumTraits<PlayerPropertyType>::Name(type); }

}  // namespace hunt
