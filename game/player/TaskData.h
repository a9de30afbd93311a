// One hunting task as the board offers it: where to hunt, where the tracks begin and which species
// to hunt. Plain stored record; PlayerWorld keeps the offered ones in AvialableTasks.
#pragma once

#include "game/types/InterestType.h"
#include "game/types/MonsterType.h"
#include "game/types/WorldType.h"

namespace hunt {

class TaskData {
public:
    hunt::WorldType WorldType = hunt::WorldType::Level_01;
    hunt::InterestType PointOfInterest = hunt::InterestType::Animals;
    hunt::MonsterType MonsterType = hunt::MonsterType::Deer;
    /// The guided first hunt.
    bool IsTutorial = false;

    /// What reading a stored task starts from: Level_01, Animals, Deer, not the tutorial.
    TaskData() = default;
    TaskData(hunt::WorldType _worldType, hunt::InterestType _interestType, hunt::MonsterType _monster, bool _isTutorial)
        : WorldType(_worldType), PointOfInterest(_interestType), MonsterType(_monster), IsTutorial(_isTutorial) {}

    bool operator==(const TaskData&) const = default;
};

}  // namespace hunt
