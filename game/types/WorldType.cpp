#include "game/types/WorldType.h"

namespace hunt {

const char* ToString(WorldType type) {
    switch (type) {
        case WorldType::Hub: return "Hub";
        case WorldType::Level_01: return "Level_01";
        case WorldType::Level_02: return "Level_02";
        case WorldType::Level_03: return "Level_03";
        case WorldType::Level_04: return "Level_04";
        case WorldType::Tutorial: return "Tutorial";
    }
    return "?";
}

}  // namespace hunt
