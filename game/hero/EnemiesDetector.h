// Senses the enemies around the hero and answers who is nearest and who is within a strike.
//
// Lifecycle: a component on the hero; idle until BeginWork (the hero's level preparation), then
// working for as long as it lives. This is the part the hero controller calls; enemies join the
// lists once the enemy interface exists, together with the per-frame detector pass, so until then
// both searches find nobody.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hunt {

class DependencyContainer;
class IEnemy;
class SphereCollider;

class EnemiesDetector : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    /// Detection volume; its radius follows `detectorRange` from BeginWork on.
    Ref<SphereCollider> sphereTrigger;
    /// Metres.
    float detectorRange = 4.0f;
    /// Reach of the hero's strike, metres.
    float AttackRange = 2.0f;
    /// Degrees: an enemy is in front when it is within this angle of the detector's forward axis.
    float attackAngle = 70.0f;
    /// Tags of the objects that count as enemies.
    std::vector<std::string> detectedTags;
    /// Tracked enemies in order of detection.
    std::vector<IEnemy*> detectedEnemies;

    void BeginWork();
    bool IsWorking() const { return working_; }
    /// The nearest live enemy, or null.
    IEnemy* GetNearEnemy() const;
    /// Live enemies within reach and in front, in detection order (the list is reused).
    const std::vector<IEnemy*>& GetAttackEnemy();

    const char* TypeName() const override { return "EnemiesDetector"; }

private:
    std::vector<IEnemy*> resultAttackEnemies_;
    bool working_ = false;
};

}  // namespace hunt
