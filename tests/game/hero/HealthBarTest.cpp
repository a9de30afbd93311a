// Health of any character: hits, the death, the dead taking no more, and the bar over it that
// shows after a hit, trails the lost health and hides again once the character is whole or gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "game/enemies/HitPointController.h"
#include "game/hero/HealthBar.h"
#include "game/hero/HealthBarBuilder.h"

#include "CombatFixture.h"

namespace hunt {
namespace {

// These tests hurt, heal and kill a character through its stats and watch the events, the hit
// numbers and the bar built over it. Most use an enemy placed far from the hero, so no fight
// disturbs the result, and call Damage or SetHealth directly. The waits are chosen around three
// time spans: the growing or shrinking of the bar, the three real seconds it stays up, and the
// slide of its two sliders.
class HealthBarTest : public test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // Keeps just the number shown by each hit, in order; position, colour and the rest are
        // ignored.
        HitPointController::PlayHitPointAction.Subscribe(
            this, [this](Vector3, int count, Color, Sprite, float) { numbers.push_back(count); });
    }
    void TearDown() override {
        HitPointController::PlayHitPointAction.UnsubscribeAll(this);
        CombatFixture::TearDown();
    }

    /// An enemy far from the hero with a bar built the way the game builds them.
    HeroStats& EnemyWithBar() {
        test::TestEnemy& enemy = PlaceEnemy({20, 0, 0});
        HeroStats& enemyStats = enemy.Stats();
        // The stats get their storage before the bar is built on them.
        enemyStats.gameStorageSO = &storage;
        HealthBarBuilder::Build(*scene, enemyStats, 2.0f, &container);
        return enemyStats;
    }
    // Needs a character whose bar has already been built, as the pointer is followed without a
    // check.
    static bool Shown(const HeroStats& character) { return character.healthBar->gameObject().activeSelf(); }

    std::vector<int> numbers;
};

TEST_F(HealthBarTest, AKillingHitRaisesDeathOnceThenDamagedAndTheDeadTakeNoMore) {
    HeroStats& enemy = EnemyWithBar();
    std::vector<std::string> events;
    enemy.OnDeathAction.Subscribe(this, [&] { events.push_back("death"); });
    enemy.OnDamagedAction.Subscribe(this, [&] { events.push_back("damaged"); });
    enemy.Damage(60);
    enemy.Damage(60);
    // The first hit leaves 40 and raises only damaged. The second takes more than is left, so
    // health stops at 0, and death comes before damaged.
    EXPECT_EQ(events, (std::vector<std::string>{"damaged", "death", "damaged"}));
    EXPECT_EQ(enemy.Health, 0) << "no health below 0";
    EXPECT_TRUE(enemy.IsDead);

    enemy.Damage(10);
    EXPECT_EQ(events.size(), 3u) << "a dead character takes no hit";
    // The numbers show the size of the hit and not the health lost: the second hit took only 40
    // but still shows -60.
    EXPECT_EQ(numbers, (std::vector<int>{-60, -60})) << "and shows no number";
    EXPECT_EQ(enemy.Health, 0);

    // Setting a health above 0 clears the death, after which hits count again: 40 - 10 = 30.
    enemy.SetHealth(40);
    EXPECT_FALSE(enemy.IsDead) << "revived";
    enemy.Damage(10);
    EXPECT_EQ(enemy.Health, 30);
}

TEST_F(HealthBarTest, TheBarShowsAfterAHitAndHidesThreeRealSecondsLaterUnlessWounded) {
    struct Case {
        const char* what;
        int damage;
        bool healBeforeTheEnd;
        bool shownAfter;
    };
    const Case cases[] = {
        {"wounded: stays up", 30, false, true},
        {"healed in the meantime: hides", 30, true, false},
        {"a hit of nothing at full health: hides", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own enemy, so a timer or a wound from the case before cannot affect
        // it.
        HeroStats& enemy = EnemyWithBar();
        Frames(1);
        EXPECT_FALSE(Shown(enemy)) << "a character starts with its bar hidden";
        enemy.Damage(c.damage);
        Seconds(0.4f);
        EXPECT_TRUE(Shown(enemy));
        EXPECT_NEAR(enemy.healthBar->transform().localScale.x, 1.0f, 1e-3f) << "grown in";
        // Heals while the bar is up. What counts is the health when the three seconds end, not the
        // health right after the hit.
        if (c.healBeforeTheEnd) enemy.SetHealth(enemy.MaxHealth);
        // 0.4 + 2.5 = 2.9 s since the hit, just short of the limit. The next 0.5 s reaches 3.4 s,
        // which also leaves time for the bar to shrink.
        Seconds(2.5f);
        EXPECT_TRUE(Shown(enemy)) << "3 s are not over";
        Seconds(0.5f);
        EXPECT_EQ(Shown(enemy), c.shownAfter);
        scene->Destroy(enemy.gameObject());
        Frames(1);
    }
}

TEST_F(HealthBarTest, AKillingHitShrinksTheBarAway) {
    HeroStats& enemy = EnemyWithBar();
    enemy.Damage(40);
    Seconds(0.5f);
    ASSERT_TRUE(Shown(enemy));
    enemy.Damage(100);
    // Far less than three seconds, so a death must start the shrinking at once and not wait for
    // the usual delay.
    Seconds(0.4f);
    EXPECT_FALSE(Shown(enemy));
}

TEST_F(HealthBarTest, TheBarWaitsOutRealTimeWhateverTheGameSpeed) {
    HeroStats& enemy = EnemyWithBar();
    Time::timeScale = 0.5f;
    // A hit of 0 shows the bar but leaves full health, so it will hide when the wait ends.
    enemy.Damage(0);
    Seconds(2.9f);
    EXPECT_TRUE(Shown(enemy));
    // At half speed the bar is gone after 3 + 0.6 = 3.6 s, and this reaches 3.7 s. A wait counted
    // in game time would last 6 s and fail here.
    Seconds(0.8f);  // real seconds; the shrink itself runs on game time (0.6 s here)
    EXPECT_FALSE(Shown(enemy));
}

TEST_F(HealthBarTest, TheMainBarSlidesFirstAndTheLighterOneTrailsIt) {
    HeroStats& enemy = EnemyWithBar();
    HealthBar& bar = *enemy.healthBar;
    Slider& main = *bar.healthSliderMain;
    Slider& duplicate = *bar.healthSliderDublicate;
    EXPECT_GT(bar.healthSliderFill->color.g, 2 * bar.healthSliderFill->color.r) << "a whole character reads green";
    enemy.Damage(40);
    // Falls between the two slides: the main slider has already reached 60 while the trailing one
    // is still above 75 on its way down from 100.
    Seconds(0.12f);
    EXPECT_FLOAT_EQ(main.value(), 60.0f);
    EXPECT_GT(duplicate.value(), 75.0f) << "the trail is still showing what the hit took";
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(duplicate.value(), 60.0f);
    EXPECT_FLOAT_EQ(main.maxValue(), 100.0f);
    // The fill is coloured by the share of health left, here 60 of 100.
    const Color tint = bar.healthGradient.Evaluate(0.6f);
    const Color fill = bar.healthSliderFill->color;
    EXPECT_NEAR(fill.r, tint.r, 0.01f);
    EXPECT_NEAR(fill.g, tint.g, 0.01f);
    EXPECT_NEAR(fill.b, tint.b, 0.01f);
    // Leaves 10 of 100, near the low end of the gradient.
    enemy.Damage(50);
    Seconds(0.5f);
    EXPECT_GT(bar.healthSliderFill->color.r, 2 * bar.healthSliderFill->color.g) << "nearly gone reads red";

    // Above the old maximum of 100, so the sliders must widen their range first, or the value
    // could not reach 150.
    enemy.SetHealth(150);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(main.maxValue(), 150.0f) << "a higher health raises the maximum";
    EXPECT_FLOAT_EQ(main.value(), 150.0f);
    EXPECT_FLOAT_EQ(duplicate.value(), 150.0f);
}

TEST_F(HealthBarTest, TheBarFloatsOverItsCharacterAndFacesTheCamera) {
    HeroStats& enemy = EnemyWithBar();
    HealthBar& bar = *enemy.healthBar;
    EXPECT_EQ(bar.transform().parent(), &enemy.transform());
    EXPECT_FLOAT_EQ(bar.transform().localPosition.y, 2.0f);
    enemy.Damage(10);
    Frames(1);
    const Vector3 look = camera->transform().forward();
    // The bar's forward runs parallel to the camera's view direction; it does not point at the
    // camera's position.
    EXPECT_NEAR(Dot(bar.transform().forward(), look), 1.0f, 1e-4f);

    // The hero's bar is built by his rig, over his hat.
    ASSERT_TRUE(stats->healthBar);
    EXPECT_EQ(stats->healthBar->transform().parent(), hero);
    EXPECT_FALSE(Shown(*stats));
}

}  // namespace
}  // namespace hunt
