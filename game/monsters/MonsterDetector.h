// A monster's senses: a sphere trigger that notices heroes walking into it, and the list of heroes
// it keeps watching until they are well away (twice its range), so a hero who steps just outside
// the sphere is still chased.
//
// Lifecycle: a component on a child of the monster, next to its sphere trigger (a child, so the
// trigger does not carry the monster's "Enemy" tag). Init, called each time the monster is
// readied for play, sets the radius and (re)starts the watch, a routine that runs once per frame
// while the monster is active. Heroes are kept by weak reference: a destroyed hero drops out.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/signal/Channel.h"

namespace hunt {

class PlayerController;
class SphereCollider;

class MonsterDetector : public Component {
public:
    /// Picking starts from this distance (metres): any hero is nearer.
    static constexpr float kFarAway = 2147483648.0f;

    /// Metres; the trigger's radius. A hero is dropped beyond twice this distance.
    float rangeDetector = 5.0f;
    /// Collider tags that count as heroes.
    std::vector<std::string> enemiesTags;
    Ref<SphereCollider> sphereTrigger;
    /// Distance to the hero looked at last (metres).
    float distanceToTarget = 0.0f;
    /// Heroes noticed, in order of noticing.
    std::vector<Ref<PlayerController>> heroes;
    /// Raised when a hero is noticed (also when one already known walks in again).
    Event<> OnEnterEnemiesAction;
    // Working values of the last pick.
    float nearDistance = kFarAway;
    float tempDistance = 0.0f;
    Ref<PlayerController> nearTarget;

    // Room for the one hero of a hunt, so noticing him in the middle of play allocates nothing.
    MonsterDetector();

    /// Trigger radius = rangeDetector; the watch starts again.
    void Init();
    /// The nearest hero in the list, or null; the first of equally near heroes wins.
    PlayerController* GetCurrencyTarget();
    PlayerController* Target() { return GetCurrencyTarget(); }

    void OnTriggerEnter(Collider& other) override;
    const char* TypeName() const override { return "MonsterDetector"; }

private:
    Routine CheckHeroes();
    bool CountsAsHero(const std::string& tag) const;

    RoutineHandle check_;
};

}  // namespace hunt
