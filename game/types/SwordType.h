// Which of the hero's swords is drawn against an enemy: the one for people (robbers) or the one
// for monsters. Declared below the hero so every enemy can name it.
#pragma once

#include <array>

#include "game/types/EnumTraits.h"

namespace hunt {

enum class SwordType { None = 0, People = 1, Monster = 2 };

template <>
struct EnumMembers<SwordType> {
    static constexpr std::array<EnumMember<SwordType>, 3> kMembers{{
        {SwordType::None, "None"},
        {SwordType::People, "People"},
        {SwordType::Monster, "Monster"},
    }};
};

}  // namespace hunt
