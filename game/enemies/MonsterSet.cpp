#include "game/enemies/MonsterSet.h"

namespace hunt {

const char* ToString(MonsterSet::DifficultyLevel level) {
    switch (level) {
        case MonsterSet::DifficultyLevel::Easy: return "Easy";
        case MonsterSet::DifficultyLevel::Normal: return "Normal";
        case MonsterSet::DifficultyLevel::Dangerous: return "Dangerous";
    }
    return "?";
}

}  // namespace hunt
