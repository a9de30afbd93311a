#include "game/types/PlayerPropertyType.h"

namespace hunt {

const char* ToString(PlayerPropertyType type) {
    switch (type) {
        case PlayerPropertyType::AttackForce: return "AttackForce";
        case PlayerPropertyType::FindRange: return "FindRange";
        case PlayerPropertyType::BagSize: return "BagSize";
    }
    return "?";
}

}  // namespace hunt
