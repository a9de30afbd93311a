// Health of a character: the hero and every enemy carry one. Takes hits, reports them and the
// death through per-object callbacks, and can be healed or revived with SetHealth.
//
// Lifecycle: a plain component; its values are the editor's until the first hit or SetHealth.
// The world-space health bar and its show-and-hide timer arrive with the rest of combat; until
// then a hit only changes the numbers, raises the floating damage number and the callbacks.
#pragma once

#include "engine/core/Component.h"
#include "engine/signal/Channel.h"
#include "engine/ui/Image.h"

namespace hunt {

class GameStorage;

class HeroStats : public Component {
public:
    /// Warning colour of the floating damage numbers; may be null (then they are not shown).
    GameStorage* gameStorageSO = nullptr;
    /// Health points; > 0. SetHealth above it raises it.
    int MaxHealth = 100;
    /// 0..MaxHealth.
    int Health = 100;
    bool IsDead = false;
    /// Show floating damage numbers on hits.
    bool canPlayHit = true;
    /// Icon beside the damage number.
    Sprite heartSprite;

    /// After every hit, also after a killing one (which raises OnDeathAction first).
    Event<> OnDamagedAction;
    /// Once, when a hit takes the health to 0.
    Event<> OnDeathAction;

    int GetHealth() const { return Health; }
    /// Heal or revive: a positive value makes the character alive again.
    void SetHealth(int health);
    /// A hit of `count` points (>= 0).
    void Damage(int count);
    void Dead();

    const char* TypeName() const override { return "HeroStats"; }
};

}  // namespace hunt
