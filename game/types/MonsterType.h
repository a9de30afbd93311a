// The monster species a hunting task names. It is the monster's own enumeration (EnemyMonster
// reaches it as EnemyMonster::MonsterType); it lives here because the player record stores it in
// every task, as the integer value. Note the order differs from the head types of ResourceType.
#pragma once

#include <array>

namespace hunt {

enum class MonsterType {
    Wolf = 0,
    Demon = 1,
    Deer = 2,
    Cyclop = 3,
};

/// Every value in enumeration order (the order task generation draws from).
inline constexpr std::array<MonsterType, 4> AllMonsterTypes{MonsterType::Wolf, MonsterType::Demon,
                                                             MonsterType::Deer, MonsterType::Cyclop};

/// The member name ("Cyclop"); "?" for a value outside the enumeration.
const char* ToString(MonsterType type);

}  // namespace hunt
