// The cyclops: it marks the spot where the hero stands with a circle, lifts a rock while the
// circle fills, and throws it there. The rock hits whoever is within the cyclops's reach of that
// spot when it lands: a hero who has left the spot is missed, one who walks into it is hit. The
// flight takes 0.05 s per metre, so a long throw may land after the attack is over.
//
// Lifecycle: as EnemyMonster. When created it hides the rock, remembers where the hand holds it,
// and moves its circle under the current location, so the circle stays on the marked spot.
// Durations are seconds, >= 0.
#pragma once

#include "engine/tween/Tween.h"
#include "game/monsters/EnemyMonster.h"

namespace hunt {

class AttackZoneCircle;

class MonsterCyclop : public EnemyMonster {
public:
    /// Seconds the circle empties once the rock is thrown.
    static constexpr float kEmptySeconds = 0.2f;
    /// Seconds of flight per metre thrown.
    static constexpr float kFlightSecondsPerMetre = 0.05f;
    /// Metres the rock rises above its straight line.
    static constexpr float kJumpPower = 1.0f;

    /// From the start of the attack to the rock showing in the hand.
    float delayToShowRock = 0.3f;
    /// The wind-up with the rock in hand: the circle fills over it.
    float delayToThrowRock = 1.0f;
    /// The whole attack (>= delayToShowRock + delayToThrowRock).
    float attackDuration = 2.0f;
    /// The rock in the hand.
    Ref<hunt::Transform> cyclopRock;
    Ref<AttackZoneCircle> zoneCircle;
    /// The hand that holds the rock, and the rock's place in it.
    Ref<hunt::Transform> rockParentSave;
    Vector3 parentLocalPosition{0.0f};
    /// Where the rock is thrown: the hero's position when the attack began.
    Vector3 targetPositionThrow{0.0f};

    void PlayAttack() override;
    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "MonsterCyclop"; }

protected:
    void ResetAttack() override;

private:
    Routine Attack();
    void RockLanded();
    void ReturnRock();
};

}  // namespace hunt
