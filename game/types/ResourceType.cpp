/*
 * Names a resource through its enum table: 4 gives "Wolf_Head", 5 gives "?".
 */
#include "game/types/ResourceType.h"

namespace hunt {

const char* ToString(ResourceType type) { return EnumTraits<ResourceType>::Name(type); }

}  // namespace hunt
