// The attack telegraphs: how they fade and fill, and that what they draw on the ground is exactly
// where each species' hit lands. Also what every monster template gives the rest of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/enemies/EnemiesStorage.h"
#include "game/enemies/IEnemy.h"
#include "game/monsters/AttackZoneCircle.h"
#include "game/monsters/AttackZoneSlider.h"
#include "game/monsters/DeerMonster.h"
#include "game/monsters/DemonMonster.h"
#include "game/monsters/MonsterCyclop.h"
#include "game/monsters/MonsterDetector.h"
#include "game/monsters/WolfMonster.h"
#include "game/world/BarEventZone.h"

#include "MonsterFixture.h"

namespace hunt {
namespace {

// Both telegraphs behind one face, so each scenario runs on both.
struct AnyTelegraph {
    const char* name;
    std::function<void(bool)> show;
    // True fills towards 1 and false empties towards 0, over the given seconds; the callback runs
    // at the end and may be null.
    std::function<void(bool, float, std::function<void()>)> fill;
    std::function<bool()> shown;
    std::function<float()> value;
    // Kept apart from shown, because a telegraph that is fading out still counts as shown while
    // its alpha falls.
    std::function<float()> alpha;
};

// The functions hold a reference to the telegraph, so it has to outlive the returned face.
AnyTelegraph Face(AttackZoneCircle& c) {
    return {"circle",
            [&c](bool on) { c.ShowAttackZone(on); },
            [&c](bool full, float s, std::function<void()> done) { c.FillZone(full, s, std::move(done)); },
            [&c] { return c.IsShown(); },
            [&c] { return c.FillValue(); },
            [&c] { return c.canvasGroupAttackZone->alpha; }};
}

// Offers the same calls in the same order as the circle's face, which is what lets one scenario
// loop over both.
AnyTelegraph Face(AttackZoneSlider& s) {
    return {"strip",
            [&s](bool on) { s.ShowAttackZone(on); },
            [&s](bool full, float t, std::function<void()> done) { s.FillZone(full, t, std::move(done)); },
            [&s] { return s.IsShown(); },
            [&s] { return s.FillValue(); },
            [&s] { return s.canvasGroupAttackZone->alpha; }};
}

class TelegraphTest : public test::MonsterFixture {
protected:
    /// The horizontal extent of a ground canvas in `frame`'s space: min x, max x, min z, max z.
    static std::array<float, 4> Footprint(const RectTransform& rect, const Transform& frame) {
        // Starts inside out, so the first corner replaces all four values: a corner at x = -2
        // becomes both the smallest and the largest x.
        std::array<float, 4> box{1e9f, -1e9f, 1e9f, -1e9f};
        for (const Vector3& corner : rect.WorldCorners()) {
            // Measured in the frame's own space, so the expected numbers do not depend on where
            // the monster stands. Height is left out.
            const Vector3 p = frame.InverseTransformPoint(corner);
            box = {std::min(box[0], p.x), std::max(box[1], p.x), std::min(box[2], p.z), std::max(box[3], p.z)};
        }
        return box;
    }
    // The telegraph needs a child at the path Zone/Canvas whose transform is a RectTransform;
    // neither the lookup nor the cast is checked here.
    static RectTransform& CanvasOf(Component& telegraph) {
        return static_cast<RectTransform&>(*telegraph.transform().Find("Zone/Canvas"));
    }
};

TEST_F(TelegraphTest, AShowFadesInAHideFadesOutAndAShowDuringAHideKeepsItOn) {
    Transform& holder = Make("Holder").transform();
    AttackZoneCircle& circle = MonsterBuilder::CircleTelegraph(*scene, holder, 2.0f);
    AttackZoneSlider& strip = MonsterBuilder::StripTelegraph(*scene, holder, 3.0f, 6.0f, 1.5f);
    Frames(1);
    for (const AnyTelegraph& t : {Face(circle), Face(strip)}) {
        SCOPED_TRACE(t.name);
        EXPECT_FALSE(t.shown()) << "made hidden";
        EXPECT_EQ(t.value(), 0.0f) << "and empty";
        t.show(true);
        EXPECT_TRUE(t.shown()) << "on at once";
        t.fill(true, 1.0f, nullptr);
        Seconds(0.3f);
        EXPECT_NEAR(t.alpha(), 0.5f, 0.03f) << "linear fade over 0.6 s";
        EXPECT_NEAR(t.value(), 0.3f, 0.03f) << "linear fill";
        // Brings the total to 1.05 s, past both the 0.6 s fade and the 1 s fill, so both must rest
        // at exactly 1.
        Seconds(0.75f);
        EXPECT_EQ(t.alpha(), 1.0f);
        EXPECT_EQ(t.value(), 1.0f);

        bool emptied = false;
        // The hide starts from the callback, so the fade-out begins when the emptying ends, at
        // about 0.2 s, and would be over at about 0.8 s.
        t.fill(false, 0.2f, [&] {
            emptied = true;
            t.show(false);
        });
        Seconds(0.25f);
        EXPECT_TRUE(emptied);
        EXPECT_TRUE(t.shown()) << "still fading out";
        // Now about 0.55 s after the emptying began, so roughly a quarter of a second of the
        // fade-out is left when the new show comes.
        Seconds(0.3f);
        t.show(true);  // the next attack starts before the last warning has faded
        // Runs well past the moment at which the old fade-out would have ended and switched the
        // telegraph off.
        Seconds(0.6f);
        EXPECT_TRUE(t.shown()) << "the fade-out of the last warning must not switch off this one";
        EXPECT_EQ(t.alpha(), 1.0f);
        t.show(false);
        Seconds(0.65f);
        EXPECT_FALSE(t.shown());
    }
}

TEST_F(TelegraphTest, EachSpeciesDrawsItsWarningExactlyWhereItsHitLands) {
    for (MonsterType type : AllMonsterTypes) {
        for (bool helper : {false, true}) {
            SCOPED_TRACE(std::string(ToString(type)) + (helper ? " helper" : ""));
            // Placed away from the origin, so a warning that is offset in world space instead of
            // the monster's own would miss the expected box.
            EnemyMonster& monster = AddMonster(type, Vector3(3.0f, 0.0f, -2.0f), helper);
            const Transform& body = monster.transform();
            // The expected edges come from the monster's own reach, so a change in the balance
            // moves both the hit and the drawing that is expected of it.
            const float r = monster.RangeAttack;
            constexpr float kTolerance = 0.02f;
            if (auto* demon = dynamic_cast<DemonMonster*>(&monster)) {
                // The dash hits within reach of the demon at any point of its run.
                const auto box = Footprint(CanvasOf(*demon->attackZone), body);
                // The strip is the dash widened by the reach on every side. With a reach of 1.5
                // and a dash of 3 it would run from z = -1.5 to z = 4.5, 6 long and 3 wide.
                EXPECT_NEAR(box[0], -r, kTolerance);
                EXPECT_NEAR(box[1], r, kTolerance);
                EXPECT_NEAR(box[2], -r, kTolerance);
                EXPECT_NEAR(box[3], demon->strafeDistance + r, kTolerance);
                Slider& fill = *demon->attackZone->attackFillSlider;
                // The slider is set directly, without waiting for a fill. In the same example a
                // quarter of 6 is 1.5, so the filled part would end at z = 0.
                fill.SetValue(0.25f);
                const auto filled = Footprint(*fill.fillRect, body);
                EXPECT_NEAR(filled[2], -r, kTolerance) << "the strip fills from the demon's end";
                EXPECT_NEAR(filled[3], -r + 0.25f * (demon->strafeDistance + 2.0f * r), kTolerance);
            } else {
                AttackZoneCircle* circle = nullptr;
                Vector3 centre = body.position();  // where the hit is measured from
                if (auto* wolf = dynamic_cast<WolfMonster*>(&monster)) circle = wolf->zoneCircle.get();
                if (auto* cyclop = dynamic_cast<MonsterCyclop*>(&monster)) circle = cyclop->zoneCircle.get();
                // The deer is the exception: its hit is measured from the circle's own position,
                // so the centre moves from the body to the circle.
                if (auto* deer = dynamic_cast<DeerMonster*>(&monster)) {
                    circle = deer->zoneCircle.get();
                    centre = circle->transform().position();
                    EXPECT_GT(body.InverseTransformPoint(centre).z, 0.5f) << "the deer's circle lies in front of it";
                }
                ASSERT_NE(circle, nullptr);
                const auto box = Footprint(CanvasOf(*circle), body);
                // For the wolf and the cyclops this is zero and the box is simply the reach on
                // each side; for the deer it carries the forward offset.
                const Vector3 c = body.InverseTransformPoint(centre);
                EXPECT_NEAR(box[0], c.x - r, kTolerance);
                EXPECT_NEAR(box[1], c.x + r, kTolerance);
                EXPECT_NEAR(box[2], c.z - r, kTolerance);
                EXPECT_NEAR(box[3], c.z + r, kTolerance);
            }
            scene->Destroy(monster.gameObject());
            Frames(1);
        }
    }
}

TEST_F(TelegraphTest, EveryRosterSetGetsTemplatesOfItsSpeciesThatTheHeroCanFight) {
    EnemiesStorage enemies = EnemiesStorage::Load(std::filesystem::path(HUNT_SOURCE_DIR) / "content");
    // Has to come before the loop, which expects each set to hold a valid template both for the
    // helper and for the full enemy.
    MonsterBuilder::FillRoster(enemies, Assets());
    for (const MonsterSet& set : enemies.enemyMonsters) {
        for (bool helper : {false, true}) {
            SCOPED_TRACE(std::string(ToString(set.Type())) + (helper ? " helper" : ""));
            const Template& source = helper ? set.Helper : set.EnemyMonster;
            ASSERT_TRUE(source.valid());
            GameObject& root = source.Instantiate(*scene);
            EXPECT_EQ(root.tag, "Enemy");
            // A root without an IEnemy and an enemy that is not an EnemyMonster both end up as
            // null here, so the one assertion below covers both.
            auto* monster = dynamic_cast<EnemyMonster*>(root.GetComponent<IEnemy>());
            ASSERT_NE(monster, nullptr) << "the hero finds the enemy on its root";
            EXPECT_EQ(monster->TypeMonster, set.Type());
            EXPECT_EQ(monster->ResourceType(), HeadOf(set.Type()));
            EXPECT_EQ(monster->SwordType(), SwordType::Monster);
            EXPECT_EQ(monster->fastDeath, helper);
            const auto* body = root.GetComponent<CapsuleCollider>();
            ASSERT_NE(body, nullptr);
            EXPECT_FALSE(body->isTrigger) << "a body the hero's blows and detector meet";
            // The search takes in children, so finding the detector does not yet show that it sits
            // apart from the root; the comparison two lines down does.
            const MonsterDetector* senses = root.GetComponentInChildren<MonsterDetector>();
            ASSERT_NE(senses, nullptr);
            EXPECT_NE(&senses->gameObject(), &root) << "the senses' trigger must not carry the Enemy tag";
            EXPECT_TRUE(senses->sphereTrigger->isTrigger);
            if (helper) {
                EXPECT_FALSE(monster->eventZone) << "a helper needs no finishing zone";
            } else {
                // An ASSERT and not an EXPECT, because the next line goes through eventZone.
                ASSERT_TRUE(monster->eventZone);
                EXPECT_FALSE(monster->eventZone->gameObject().activeSelf()) << "hidden until beaten";
                EXPECT_TRUE(monster->stepTracesMonster);
            }
            scene->Destroy(root);
            Frames(1);
        }
    }
}

}  // namespace
}  // namespace hunt
