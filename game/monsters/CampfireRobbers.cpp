/*
 * Keeps one entry per robber and passes level preparation on, in order of registration, to those
 * that still exist.
 */
#include "game/monsters/CampfireRobbers.h"

#include <algorithm>

#include "game/enemies/IEnemy.h"

namespace hunt {

void CampfireRobbers::AddRobber(IEnemy& _robber) {
    const bool known = std::any_of(enemies.begin(), enemies.end(), [&](const Entry& e) { return e.enemy == &_robber; });
    // The plain pointer cannot show that its robber was destroyed, so a Ref is stored beside it
    // and tested before the pointer is used.
    if (!known) enemies.push_back({&_robber, Ref<Component>(&_robber.EnemyObject())});
}

void CampfireRobbers::PrepareToLevel() {
    for (const Entry& entry : enemies) {
        if (entry.object) entry.enemy->PrepareToLevel();
    }
}

}  // namespace hunt
