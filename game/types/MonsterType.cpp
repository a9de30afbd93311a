#include "game/types/MonsterType.h"

namespace hunt {

const char* ToString(MonsterType type) {
    switch (type) {
        case MonsterType::Wolf: return "Wolf";
        case MonsterType::Demon: return "Demon";
        case MonsterType::Deer: return "Deer";
        case MonsterType::Cyclop: return "Cyclop";
    }
    return "?";
}

}  // namespace hunt
