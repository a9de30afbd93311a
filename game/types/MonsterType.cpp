/*
 * Names a species through its enum table: 3 gives "Cyclop", 4 gives "?".
 */
#include "game/types/MonsterType.h"

namespace hunt {

const char* ToString(MonsterType type) { return EnumTraits<MonsterType>::Name(type); }

}  // namespace hunt
