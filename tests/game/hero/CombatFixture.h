// The hero's fixture with something to fight: an attack force from a one-level balance, one
// attack of known timing, and enemies that are nothing but a tagged body with health.
#pragma once

#include <memory>
#include <string>

#include "engine/physics/CapsuleCollider.h"
#include "game/enemies/IEnemy.h"
#include "game/frame/Tags.h"
#include "game/player/PlayerData.h"

#include "HeroFixture.h"

namespace hunt::test {

// The smallest enemy the hero's combat can see: the interface over a HeroStats on the same object.
struct TestEnemy : Component, IEnemy {
    Ref<HeroStats> stats;
    hunt::SwordType sword = hunt::SwordType::Monster;

    Component& EnemyObject() override { return *this; }
    hunt::Transform& Transform() override { return transform(); }
    HeroStats& Stats() override { return *stats; }
    hunt::SwordType SwordType() const override { return sword; }
    void SetSwordType(hunt::SwordType type) override { sword = type; }
    void PrepareToLevel() override { stats->SetHealth(stats->MaxHealth); }
    const char* TypeName() const override { return "TestEnemy"; }
};

class CombatFixture : public HeroFixture {
protected:
    static constexpr int kAttackForce = 17;
    static constexpr float kMultiplier = 1.5f;
    static constexpr int kHit = 25;  // 17 x 1.5 = 25.5, toward zero
    static constexpr float kDelayToDamage = 0.3f;
    static constexpr float kAttackDuration = 0.8f;
    static constexpr float kEnemyRadius = 0.4f;

    void SetUp() override {
        HeroFixture::SetUp();
        PlayerPropertySet attack;
        attack.PlayerPropertyType = PlayerPropertyType::AttackForce;
        attack.BalanceCurve.AddKey(1.0f, static_cast<float>(kAttackForce));
        storage.gameParameters.Balance.playerPropertySets = {attack};
        storage.ConnectPlayerStorage(playerStorage);
        playerStorage.ConcretePlayerData = std::make_unique<PlayerData>();
        animation->usedAttackTypes = {AttackType::Default};
        animation->attackAnimationSets = {
            AttackAnimationSet{AttackType::Default, kDelayToDamage, kAttackDuration, kMultiplier, {0.0f}}};
    }
    void TearDown() override {
        playerStorage.ConcretePlayerData.reset();  // the record's own listeners go with it
        HeroFixture::TearDown();
    }

    /// An enemy standing at `at` (the hero stands at the origin facing +Z), with a body the
    /// detector's trigger can touch.
    TestEnemy& PlaceEnemy(Vector3 at, int health = 100, const std::string& tag = Tags::Enemy()) {
        Scene::BuildScope scope(*scene);
        GameObject& object = Make("Enemy");
        object.tag = tag;
        object.transform().SetPosition(at);
        auto& body = object.AddComponent<CapsuleCollider>();
        body.radius = kEnemyRadius;
        body.center = Vector3(0.0f, 1.0f, 0.0f);
        auto& enemyStats = object.AddComponent<HeroStats>();
        enemyStats.MaxHealth = enemyStats.Health = health;
        auto& enemy = object.AddComponent<TestEnemy>();
        enemy.stats = &enemyStats;
        return enemy;
    }

    static int HealthOf(TestEnemy& enemy) { return enemy.Stats().Health; }
};

}  // namespace hunt::test
