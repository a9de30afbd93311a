// Health of a character: the hero and every enemy carry one. Takes hits, reports them and the
// death through per-object callbacks, shows the character's health bar over it for a while after
// each hit, and can be healed or revived with SetHealth.
//
// Lifecycle: a plain component; its values are the editor's until the first hit or SetHealth.
// Set `healthBar` before it wakes (HealthBarBuilder does): the character starts with its bar
// hidden. After a hit the bar shows and hides again 3 s of real time later unless the character
// is still wounded. A dead character takes no more hits until SetHealth revives it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/signal/Channel.h"
#include "engine/ui/Image.h"

namespace hunt {

class GameStorage;
class HealthBar;

class HeroStats : public Component {
public:
    /// Real-time seconds the bar stays up after a hit.
    static constexpr float kBarSeconds = 3.0f;
    /// Seconds the bar takes to grow in or shrink away.
    static constexpr float kBarScaleSeconds = 0.3f;

    /// Warning colour of the floating damage numbers; may be null (then they are not shown).
    GameStorage* gameStorageSO = nullptr;
    /// Health points; > 0. SetHealth above it raises it.
    int MaxHealth = 100;
    /// 0..MaxHealth.
    int Health = 100;
    bool IsDead = false;
    /// Show floating damage numbers on hits.
    bool canPlayHit = true;
    /// The bar over the character (may be missing).
    Ref<hunt::HealthBar> healthBar;
    /// Icon beside the damage number.
    Sprite heartSprite;

    /// After every hit, also after a killing one (which raises OnDeathAction first).
    Event<> OnDamagedAction;
    /// Once, when a hit takes the health to 0.
    Event<> OnDeathAction;

    int GetHealth() const { return Health; }
    /// Heal or revive: a positive value makes the character alive again.
    void SetHealth(int health);
    /// A hit of `count` points (>= 0); ignored while dead.
    void Damage(int count);
    void Dead();
    /// Grows the bar in with the current values, or shrinks it away and switches it off.
    void ShowHealthBar(bool show);
    /// Shows the bar if the character is alive and hides it again kBarSeconds later unless the
    /// character is wounded; restarts the wait if it is running.
    void ShowHealthBar();

    void Awake() override;
    void OnEnable() override;
    const char* TypeName() const override { return "HeroStats"; }

private:
    Routine HealthBarTimer();
    void UpdateBar();

    RoutineHandle barTimer_;
};

}  // namespace hunt
