// Drives the hero's animation parameters and runs the hero's attacks as timed sequences.
//
// Lifecycle: a component on the hero's model; `animationStateMachine`, `HeroTools` and the editor
// lists are set before it wakes. An attack runs from Attack until its end callback or a cancel;
// InProgressAttack is true exactly in between. Whom a strike hurts is the caller's business (the
// hero controller's damage callback); this class only times the strike and poses the hero.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenFunction.h"
#include "game/hero/AnimationSetValue.h"
#include "game/hero/AttackAnimationSet.h"
#include "game/hero/HeroTools.h"

namespace hunt {

class Animator;
class PlayerController;

class AnimationController : public Component {
public:
    // Parameter names of the hero's state machine.
    static constexpr const char* kMoveBlendVertical = "MoveBlendVertical";
    static constexpr const char* kMoveBlendHorizontal = "MoveBlendHorizontal";
    static constexpr const char* kAttack = "Attack";
    static constexpr const char* kAttackType = "Attack_Type";
    static constexpr const char* kDizzy = "Dizzy";
    static constexpr const char* kIdleVariant = "Idle_Variant";
    static constexpr const char* kRunVariant = "Run_Variant";
    static constexpr const char* kDeath = "Death";
    static constexpr const char* kUpgrade = "Upgrade";
    /// Seconds a run or idle variant takes to blend in.
    static constexpr float kVariantBlendSeconds = 0.3f;

    Ref<Animator> animationStateMachine;
    Ref<hunt::HeroTools> HeroTools;
    Ref<hunt::PlayerController> playerController;
    /// Per second: how fast "Attack_Type" follows the drawn variant.
    float attackChangeSmooth = 20.0f;
    /// Attacks drawn from; each needs a set in `attackAnimationSets` with at least one key.
    std::vector<AttackType> usedAttackTypes{AttackType::Default};
    std::vector<AttackAnimationSet> attackAnimationSets{AttackAnimationSet{}};
    std::vector<AnimationSetValue> animationSetValues;

    bool InProgressAttack() const { return inProgressAttack_; }
    float CurrencyMoveState() const;
    float CurrencyAttackState() const;

    /// Move blend: 0 standing .. 1 running.
    void SetState(float speed);
    void SetHeroRun(AnimationSetValue::AnimationType type);
    void SetHeroIdle(AnimationSetValue::AnimationType type);
    /// Draws the sword of `swordType` unless a sword is in hand, and plays a random attack:
    /// `attack` (may be empty) gets the damage multiplier at the damage moment, `endAttack` (may be
    /// empty) runs when the attack is over.
    void Attack(TweenFunction<void(float)> attack, TweenFunction<void()> endAttack, HeroTools::SwordType swordType);
    /// Stops the attack at once; `canceled` (may be empty) runs last. A dead hero puts his tools away.
    void CancelAttack(bool isDead, const std::function<void()>& canceled);
    void Dizzy(bool dizzy);
    void SetDeath(bool death);
    void Upgraded();

    void LateUpdate() override;
    const char* TypeName() const override { return "AnimationController"; }

private:
    // Takes the set by reference and reads it before its first wait (a copy would allocate its keys).
    Routine AttackRoutine(const AttackAnimationSet& set, TweenFunction<void(float)> attack,
                          TweenFunction<void()> endAttack);
    const AnimationSetValue* FindValue(AnimationSetValue::AnimationType type) const;
    Tween BlendVariant(const char* parameter, AnimationSetValue::AnimationType type);
    bool HeroIsDead() const;

    bool inProgressAttack_ = false;
    RoutineHandle attackRoutine_;
    Tween runTween_;
    Tween idleTween_;
    float attackTypeTime_ = 0.0f;
};

}  // namespace hunt
