/*
 * Names a place through its enum table: 5 gives "Tutorial", 6 gives "?".
 */
#include "game/types/WorldType.h"

namespace hunt {

const char* ToString(WorldType type) { return EnumTraits<WorldType>::Name(type); }

}  // namespace hunt
