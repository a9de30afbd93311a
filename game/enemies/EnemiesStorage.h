// The enemy roster: for each monster species its templates, display name, difficulty, price and
// icon; the display colour of each difficulty level; and the robber camp template.
//
// Lifecycle: loaded once at start-up (Load) and kept for the whole run; the location build, the
// task board and the task cards hold a pointer to it. The templates are not content: they start
// empty and are set by the code that makes monsters and robber camps (through the non-const
// GetMonsterSet and CampfireRobbersTemplate).
//
// File layout (content/enemies.json):
//   { "enemyMonsters": [ { "type": "Wolf", "monsterName": "Wolf", "monsterDifficultyLevel": "Easy",
//                          "price": 50, "icon": "monster_wolf" } ],
//     "difficultyColorGradations": [ { "difficultyLevel": "Easy", "difficultyColor": [r, g, b] } ] }
// Every species needs exactly one set (tasks may name any of them) and every difficulty level
// exactly one colour; names and icons may not be empty. A problem throws ContentError naming the
// file, the entry and what is wrong.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "engine/math/Types.h"
#include "engine/ui/Image.h"
#include "game/enemies/DifficultyColorGradation.h"
#include "game/enemies/MonsterSet.h"
#include "game/frame/ContentLoader.h"
#include "game/types/MonsterType.h"

namespace hunt {

class EnemiesStorage {
public:
    static constexpr const char* kFileName = "enemies.json";

    std::vector<MonsterSet> enemyMonsters;
    std::vector<DifficultyColorGradation> difficultyColorGradations;
    /// The robber camp copied into every location's robber zones.
    Template CampfireRobbersTemplate;

    /// Reads `<contentDirectory>/enemies.json`. Throws ContentError.
    static EnemiesStorage Load(const std::filesystem::path& contentDirectory);
    /// The same from text; `label` names the file in errors. Throws ContentError.
    static EnemiesStorage Parse(std::string_view text, const std::string& label = kFileName);
    static EnemiesStorage FromJson(const OrderedJson& root, const std::string& label);

    /// The first set of that species, or null.
    const MonsterSet* GetMonsterSet(MonsterType _type) const;
    MonsterSet* GetMonsterSet(MonsterType _type);

    /// The set's templates; null when the species has no set.
    const Template* GetEnemyMonsterByType(MonsterType _type) const;
    const Template* GetMonsterHelperByType(MonsterType _type) const;
    /// The set's icon and name; empty when the species has no set.
    Sprite GetMonsterIcon(MonsterType _type) const;
    std::string GetMonsterName(MonsterType _type) const;

    /// The colour of the first gradation with that level; white when there is none.
    Color GetDifficultyColor(MonsterSet::DifficultyLevel difficultyLevel) const;
};

}  // namespace hunt
