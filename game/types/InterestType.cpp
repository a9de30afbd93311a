#include "game/types/InterestType.h"

namespace hunt {

const char* ToString(InterestType type) {
    switch (type) {
        case InterestType::Cart: return "Cart";
        case InterestType::Chest: return "Chest";
        case InterestType::Animals: return "Animals";
        case InterestType::Bodies: return "Bodies";
    }
    return "?";
}

}  // namespace hunt
