// The demon: it turns to the hero, a strip on the ground along its heading fills during the
// wind-up, then it dashes down the strip. The dash hits the hero once, at the first moment he is within the demon's
// reach. The dash stops short where the walkable ground does, so a demon never leaves the mesh.
//
// Lifecycle: as EnemyMonster. When created it moves its strip under the current location, so the
// strip stays where it was laid while the demon runs. Durations seconds, distances metres, >= 0.
#pragma once

#include "game/monsters/EnemyMonster.h"

namespace hunt {

class AttackZoneSlider;

class DemonMonster : public EnemyMonster {
public:
    /// Seconds the strip empties after the dash.
    static constexpr float kEmptySeconds = 0.1f;
    /// Metres: the dash is shortened in steps of this until it runs straight over walkable ground.
    static constexpr float kDashShortenStep = 0.5f;

    /// The wind-up: the strip fills over it.
    float delayToStart = 0.5f;
    /// From the dash's start to the moment the strip empties.
    float delayToAttack = 0.5f;
    /// The whole attack, wind-up included (>= delayToStart + delayToAttack).
    float attackDuration = 1.5f;
    /// Length of the dash.
    float strafeDistance = 6.0f;
    /// Seconds the dash takes.
    float strafeDuration = 0.5f;
    Ref<AttackZoneSlider> attackZone;
    /// This dash has hit.
    bool isDamaged = false;

    void PlayAttack() override;
    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "DemonMonster"; }

protected:
    void ResetAttack() override;

private:
    Routine Attack();
    /// Where a dash of up to `strafeDistance` along `forward` from `from` can end.
    Vector3 DashTarget(const Vector3& from, const Vector3& forward) const;
    void DashStep();
};

}  // namespace hunt
