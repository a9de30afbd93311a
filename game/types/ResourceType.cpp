#include "game/types/ResourceType.h"

namespace hunt {

const char* ToString(ResourceType type) {
    switch (type) {
        case ResourceType::Coin: return "Coin";
        case ResourceType::Cyclop_Head: return "Cyclop_Head";
        case ResourceType::Deer_Head: return "Deer_Head";
        case ResourceType::Demon_Head: return "Demon_Head";
        case ResourceType::Wolf_Head: return "Wolf_Head";
    }
    return "?";
}

}  // namespace hunt
