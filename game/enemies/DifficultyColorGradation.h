// The colour a difficulty level is written in on the task board and cards.
//
// Lifecycle: a plain record inside EnemiesStorage, read from content/enemies.json at start-up.
#pragma once

#include "engine/math/Types.h"
#include "game/enemies/MonsterSet.h"

namespace hunt {

struct DifficultyColorGradation {
    MonsterSet::DifficultyLevel DifficultyLevel = MonsterSet::DifficultyLevel::Easy;
    Color DifficultyColor = Color::white();
};

}  // namespace hunt
