// The monster species a hunting task names. It is the monster's own enumeration (EnemyMonster
// reaches it as EnemyMonster::MonsterType); it lives here because the player record stores it in
// every task, as the integer value. Note the order differs from the head types of ResourceType.
#pragma once

#include <array>

#include "game/types/EnumTraits.h"
#include "game/types/ResourceType.h"

namespace hunt {

enum class MonsterType {
    Wolf = 0,
    Demon = 1,
    Deer = 2,
    Cyclop = 3,
};

template <>
struct EnumMembers<MonsterType> {
    static constexpr std::array<EnumMember<MonsterType>, 4> kMembers{{
        {MonsterType::Wolf, "Wolf"},
        {MonsterType::Demon, "Demon"},
        {MonsterType::Deer, "Deer"},
        {MonsterType::Cyclop, "Cyclop"},
    }};
};

/// Every value in enumeration order (the order task generation draws from).
inline constexpr auto AllMonsterTypes = EnumTraits<MonsterType>::kValues;

/// The member name ("Cyclop"); "?" for a value outside the enumeration.
const char* ToString(MonsterType type);

/// The head a monster of this species leaves: the species' name in the balance tables and levels.
constexpr ResourceType HeadOf(MonsterType type) {
    switch (type) {
        case MonsterType::Wolf:
            return ResourceType::Wolf_Head;
        case MonsterType::Demon:
            return ResourceType::Demon_Head;
        case MonsterType::Deer:
            return ResourceType::Deer_Head;
        case MonsterType::Cyclop:
            return ResourceType::Cyclop_Head;
    }
    return ResourceType::Wolf_Head;
}

}  // namespace hunt
