/*
 * Gives a set its templates, re-keying it to the species they were built for, and names difficulty
 * levels through EnumTraits.
 */
#include "game/enemies/MonsterSet.h"

#include <utility>

namespace hunt {

void MonsterSet::SetMonsterTemplates(Template monster, Template helper, MonsterType typeOfTemplate) {
    EnemyMonster = std::move(monster);
    Helper = std::move(helper);
    typeMonster = typeOfTemplate;
}

const char* ToString(MonsterSet::DifficultyLevel level) { return EnumTraits<MonsterSet::DifficultyLevel>::Name(level); }

}  // namespace hunt
