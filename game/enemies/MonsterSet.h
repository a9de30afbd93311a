// One monster species in the enemy roster: the templates the location build copies, and what the
// task board and task cards show (name, difficulty, price, icon).
//
// Lifecycle: a plain record inside EnemiesStorage, read from content/enemies.json at start-up. The
// two templates start empty; the scene's build gives them with SetMonsterTemplates, together with
// the species they were built for.
#pragma once

#include <array>
#include <string>

#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "game/types/EnumTraits.h"
#include "game/types/MonsterType.h"

namespace hunt {

struct MonsterSet {
    /// How hard a hunt reads on the task board; shown as the member name.
    enum class DifficultyLevel {
        Easy = 0,
        Normal = 1,
        Dangerous = 2,
    };

    /// The hunted monster.
    Template EnemyMonster;
    /// The monster that comes along with it at higher species levels.
    Template Helper;
    std::string MonsterName;
    DifficultyLevel MonsterDifficultyLevel = DifficultyLevel::Easy;
    /// Coins, >= 0.
    int Price = 0;
    /// Picture of the species on the task board and cards.
    Sprite Icon;
    /// Species of the monster template: the content's "type" until the templates are given, then
    /// the species they were built for.
    MonsterType typeMonster = MonsterType::Wolf;

    MonsterType Type() const { return typeMonster; }
    /// The hunted monster's and its helper's templates, and the species the monster template
    /// makes (the set's Type from now on).
    void SetMonsterTemplates(Template monster, Template helper, MonsterType typeOfTemplate);
};

template <>
struct EnumMembers<MonsterSet::DifficultyLevel> {
    static constexpr std::array<EnumMember<MonsterSet::DifficultyLevel>, 3> kMembers{{
        {MonsterSet::DifficultyLevel::Easy, "Easy"},
        {MonsterSet::DifficultyLevel::Normal, "Normal"},
        {MonsterSet::DifficultyLevel::Dangerous, "Dangerous"},
    }};
};

inline constexpr auto AllDifficultyLevels = EnumTraits<MonsterSet::DifficultyLevel>::kValues;

/// The member name ("Dangerous") — also the text players see; "?" outside the enumeration.
const char* ToString(MonsterSet::DifficultyLevel level);

}  // namespace hunt
