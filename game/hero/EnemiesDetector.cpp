#include "game/hero/EnemiesDetector.h"

#include "engine/physics/SphereCollider.h"

namespace hunt {

void EnemiesDetector::BeginWork() {
    if (SphereCollider* trigger = sphereTrigger.get()) trigger->radius = detectorRange;
    working_ = true;
}

IEnemy* EnemiesDetector::GetNearEnemy() const {
    // Nobody can be tracked before enemies exist; the search over detectedEnemies comes with them.
    return nullptr;
}

const std::vector<IEnemy*>& EnemiesDetector::GetAttackEnemy() {
    resultAttackEnemies_.clear();
    return resultAttackEnemies_;
}

}  // namespace hunt
