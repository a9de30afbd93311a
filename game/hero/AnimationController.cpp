/*
 * Turns gameplay requests into animator parameters and times each strike with a routine. Attack
 * picks an attack set and starts AttackRoutine, which calls back at the damage moment and again at
 * the end. CancelAttack stops that routine, so it has to lower the flag and hide the trail itself.
 * The routine only stores the drawn pose value in attackTypeTime_; LateUpdate then eases the
 * animator towards it frame by frame. Without an animator the parameter calls do nothing, but
 * strikes are still timed.
 */
#include "game/hero/AnimationController.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Assert.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Random.h"
#include "engine/tween/TweenManager.h"
#include "game/hero/HeroStats.h"
#include "game/hero/PlayerController.h"

namespace hunt {

float AnimationController::CurrencyMoveState() const {
    const Animator* animator = animationStateMachine.get();
    return animator != nullptr ? animator->GetFloat(kMoveBlendVertical) : 0.0f;
}

float AnimationController::CurrencyAttackState() const {
    const Animator* animator = animationStateMachine.get();
    return animator != nullptr ? animator->GetFloat(kAttackType) : 0.0f;
}

void AnimationController::SetState(float speed) {
    if (Animator* animator = animationStateMachine.get()) {
        animator->SetFloat(kMoveBlendVertical, speed);
        animator->SetFloat(kMoveBlendHorizontal, 0.0f);
    }
}

// The first entry of a type wins, so a later duplicate is never used; null means the type is not
// configured.
const AnimationSetValue* AnimationController::FindValue(AnimationSetValue::AnimationType type) const {
    for (const AnimationSetValue& value : animationSetValues) {
        if (value.SetAnimationType == type) return &value;
    }
    return nullptr;
}

// Tweens one float parameter from its present value to the KeyValue configured for the type. An
// unconfigured type or a missing animator gives an empty tween. The lambdas keep the bare
// `parameter` pointer, so pass only strings that outlive the blend, such as the class constants.
Tween AnimationController::BlendVariant(const char* parameter, AnimationSetValue::AnimationType type) {
    const AnimationSetValue* value = FindValue(type);
    Animator* animator = animationStateMachine.get();
    if (value == nullptr || animator == nullptr) return Tween();
    Ref<Animator> target = animator;
    return scene()
        .GetSystem<TweenManager>()
        .To([target, parameter] { return target ? target->GetFloat(parameter) : 0.0f; },
            [target, parameter](const float& v) {
                if (target) target->SetFloat(parameter, v);
            },
            value->KeyValue, kVariantBlendSeconds)
        .SetLink(*animator);
}

void AnimationController::SetHeroRun(AnimationSetValue::AnimationType type) {
    // The running blend goes first, so two tweens never write the same parameter. If the type has
    // no entry, the variant stays where that blend left it.
    runTween_.Kill();
    runTween_ = BlendVariant(kRunVariant, type);
}

void AnimationController::SetHeroIdle(AnimationSetValue::AnimationType type) {
    idleTween_.Kill();
    idleTween_ = BlendVariant(kIdleVariant, type);
}

// A missing hero or missing stats counts as alive.
bool AnimationController::HeroIsDead() const {
    const PlayerController* hero = playerController.get();
    const hunt::HeroStats* stats = hero != nullptr ? hero->HeroStats.get() : nullptr;
    return stats != nullptr && stats->IsDead;
}

void AnimationController::Attack(TweenFunction<void(float)> attack, TweenFunction<void()> endAttack,
                                 HeroTools::SwordType swordType) {
    hunt::HeroTools* tools = HeroTools.get();
    if (tools != nullptr && tools->CurrencyToolType() != HeroToolType::Sword) {
        tools->ChangeTools(HeroToolType::Sword, swordType);
    }
    SetHeroRun(AnimationSetValue::AnimationType::Run_Sword);
    SetHeroIdle(AnimationSetValue::AnimationType::Idle_Weapon);
    if (Animator* animator = animationStateMachine.get()) animator->SetTrigger(kAttack);

    // A strike still under way is dropped here together with its callbacks, so its endAttack does
    // not run.
    StopRoutine(attackRoutine_);
    HUNT_ASSERT(!usedAttackTypes.empty(), "give AnimationController at least one entry in usedAttackTypes");
    // A type listed twice in usedAttackTypes is drawn twice as often as one listed once.
    const AttackType type =
        usedAttackTypes[static_cast<std::size_t>(Random::Range(0, static_cast<int>(usedAttackTypes.size())))];
    const AttackAnimationSet* set = nullptr;
    for (const AttackAnimationSet& candidate : attackAnimationSets) {
        if (candidate.AttackType == type) {
            set = &candidate;
            break;
        }
    }
    HUNT_ASSERT(set != nullptr && !set->Keys.empty(),
                "add an AttackAnimationSet with at least one key for every entry of usedAttackTypes");
    // Raised before the routine starts, so InProgressAttack already holds for anything the routine
    // runs at once.
    inProgressAttack_ = true;
    attackRoutine_ = StartRoutine(AttackRoutine(*set, std::move(attack), std::move(endAttack)));
}

Routine AnimationController::AttackRoutine(const AttackAnimationSet& set, TweenFunction<void(float)> attack,
                                           TweenFunction<void()> endAttack) {
    // The set lives in attackAnimationSets, which may change while the strike runs: only read here.
    const float delayToDamage = set.DelayToDamage;
    const float damageMultiplier = set.DamageMultiplier;
    const float attackDuration = set.AttackDuration;
    if (hunt::HeroTools* tools = HeroTools.get()) tools->ShowTrail(true);
    // Keys is read before the first wait too, as `set` may dangle once the list changes.
    attackTypeTime_ = set.Keys[static_cast<std::size_t>(Random::Range(0, static_cast<int>(set.Keys.size())))];
    co_await WaitSeconds(delayToDamage);
    if (attack) attack(damageMultiplier);
    // Only the remainder is waited: with the defaults, damage falls at 0.3 s, 0.5 s more follow,
    // and the strike ends at 0.8 s.
    co_await WaitSeconds(attackDuration - delayToDamage);
    if (!HeroIsDead()) {
        if (Animator* animator = animationStateMachine.get()) animator->Rebind();
    }
    // Lowered before endAttack runs, so the callback already sees the attack as over.
    inProgressAttack_ = false;
    if (hunt::HeroTools* tools = HeroTools.get()) tools->ShowTrail(false);
    if (endAttack) endAttack();
}

void AnimationController::CancelAttack(bool isDead, const std::function<void()>& canceled) {
    StopRoutine(attackRoutine_);
    inProgressAttack_ = false;
    hunt::HeroTools* tools = HeroTools.get();
    if (isDead) {
        if (tools != nullptr) tools->ChangeTools(HeroToolType::None, HeroTools::SwordType::None);
    } else if (Animator* animator = animationStateMachine.get()) {
        animator->Rebind();
    }
    // Asked after the tool change above, so the sword poses return only if a sword is still in
    // hand.
    if (tools != nullptr && tools->CurrencyToolType() == HeroToolType::Sword) {
        SetHeroIdle(AnimationSetValue::AnimationType::Idle_Weapon);
        SetHeroRun(AnimationSetValue::AnimationType::Run_Sword);
    }
    if (tools != nullptr) tools->ShowTrail(false);
    if (canceled) canceled();
}

void AnimationController::Dizzy(bool dizzy) {
    if (Animator* animator = animationStateMachine.get()) animator->SetBool(kDizzy, dizzy);
}

void AnimationController::SetDeath(bool death) {
    if (Animator* animator = animationStateMachine.get()) animator->SetBool(kDeath, death);
}

void AnimationController::Upgraded() {
    if (Animator* animator = animationStateMachine.get()) animator->SetTrigger(kUpgrade);
}

void AnimationController::LateUpdate() {
    Animator* animator = animationStateMachine.get();
    if (animator == nullptr) return;
    const float current = animator->GetFloat(kAttackType);
    // Covers a share of the remaining gap each frame: at 20 per second and a 0.02 s frame that is
    // 0.4, so from 0 towards 1 the value goes 0.4, then 0.64.
    animator->SetFloat(kAttackType, Lerp(current, attackTypeTime_, Time::deltaTime * attackChangeSmooth));
}

}  // namespace hunt
