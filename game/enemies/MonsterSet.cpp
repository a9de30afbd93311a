#include "game/enemies/MonsterSet.h"

namespace hunt {

const char* ToString(MonsterSet::DifficultyLevel level) { return EnumTraits<MonsterSet::DifficultyLevel>::Name(level); }

}  // namespace hunt
