/*
 * Names an interest through its enum table: 1 gives "Chest", 4 gives "?".
 */
#include "game/types/InterestType.h"

namespace hunt {

const char* ToString(InterestType type) { return EnumTraits<InterestType>::Name(type); }

}  // namespace hunt
