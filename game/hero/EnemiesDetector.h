// Senses the enemies around the hero and answers who is nearest and who is within a strike. Once
// working it also makes the hero fight on his own: every frame it drops the enemies that died or
// walked off, and while the player leaves the stick alone it turns the hero to the nearest enemy in
// reach and starts a strike (through the stick's release channel, as if the finger had lifted).
//
// Lifecycle: a component on the untagged "EnemiesTrigger" child of the hero, next to its sphere
// trigger (trigger contacts reach only the components of the trigger's own object). It tracks
// enemies as soon as it is enabled; the per-frame pass runs from BeginWork (the hero's level
// preparation) for as long as it lives. Tracked enemies may be destroyed at any time: both
// searches skip them and the pass drops them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/frame/Tags.h"
#include "game/hero/TrackedEnemy.h"

namespace hunt {

class DependencyContainer;
class IEnemy;
class SphereCollider;

class EnemiesDetector : public Component {
public:
    /// Where the hero and the stick are found.
    DependencyContainer* dependencyContainerSO = nullptr;
    /// Detection volume; its radius follows `detectorRange` from BeginWork on.
    Ref<SphereCollider> sphereTrigger;
    /// Metres. Enemies join at this distance and are dropped only 1 m beyond it, so one standing
    /// on the edge does not flicker in and out.
    float detectorRange = 4.0f;
    /// Reach of the hero's strike, metres.
    float AttackRange = 2.0f;
    /// Degrees: an enemy is in front when it is within this angle of the detector's forward axis.
    float attackAngle = 70.0f;
    /// Tags of the objects that count as enemies.
    std::vector<std::string> detectedTags{Tags::Enemy()};
    /// Tracked enemies in order of detection (destroyed ones stay until the next pass).
    std::vector<TrackedEnemy> detectedEnemies;

    /// Sizes the trigger to `detectorRange` and (re)starts the per-frame pass.
    void BeginWork();
    bool IsWorking() const { return IsRoutineRunning(detectorRoutine_); }
    /// The nearest live enemy, or null; on equal distances the one detected first.
    IEnemy* GetNearEnemy() const;
    /// Live enemies nearer than AttackRange and in front, in detection order. The list is the
    /// detector's own, rebuilt on every call: copy it to keep it past the next one.
    const std::vector<TrackedEnemy>& GetAttackEnemy();

    void OnTriggerEnter(Collider& other) override;
    const char* TypeName() const override { return "EnemiesDetector"; }

private:
    Routine DetectorRoutine();
    void DetectorPass();
    bool Detects(const std::string& tag) const;

    static constexpr std::size_t kRoomForEnemies = 16;
    std::vector<TrackedEnemy> resultAttackEnemies_;
    RoutineHandle detectorRoutine_;
};

}  // namespace hunt
