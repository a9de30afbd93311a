// The monster figures: what the monster's behaviour relies on (head, head parts, body renderers,
// the cyclops's rock in its throwing hand), the sizes a player reads them by, and how they stand,
// kneel and lie once posed. Figures stand on raised ground away from the origin, so a height
// measured in the wrong space shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Rotation.h"
#include "engine/render/CharacterPose.h"
#include "engine/render/MeshRenderer.h"
#include "game/kit/MonsterFigure.h"
#include "game/types/MonsterType.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

// Builds each monster type as a grown figure and as a helper, then measures the result instead of
// trusting the values the builder reports. Figures at rest are measured by the world bounds of
// their renderers, posed ones by running each vertex through the pose. All heights are taken
// relative to kGround.y, so they can be compared directly with the figure's own height. The later
// tests set animator parameters, step time and read how far the pose has followed.
constexpr Vector3 kGround{5.0f, 2.0f, -3.0f};

// Keeps the root beside the figure so that a test can check what the model hangs under; the root
// is a plain pointer and is not owned here.
struct Built {
    GameObject* root = nullptr;
    MonsterFigure figure;
};

class MonsterFigureTest : public test::SceneFixture {
protected:
    // The root is placed before the figure is built, so the builder works under a parent that is
    // already raised and turned by 30 degrees. Code that mixes up local and world axes then gives
    // wrong numbers instead of passing by luck. The build scope lasts until the return.
    Built BuildOne(MonsterType type, bool helper) {
        Built built;
        Scene::BuildScope scope(*scene);
        built.root = &Make(ToString(type));
        built.root->transform().SetPositionAndRotation(kGround, Euler(0.0f, 30.0f, 0.0f));
        built.figure = BuildMonsterFigure(*scene, built.root->transform(), type, helper);
        return built;
    }

    // Lowest and highest drawn point (metres above the ground), as the pose draws it this frame.
    static std::pair<float, float> PosedSpan(const MonsterFigure& figure) {
        // Both start beyond any real height, so the first vertex replaces them.
        float low = 1e9f, high = -1e9f;
        for (const MeshRenderer* r : figure.bodyRenderers) {
            // Hidden pieces do not count, which lets the span of a dead monster be measured
            // without its head.
            if (!r->gameObject().activeInHierarchy()) continue;
            for (const Vector3& v : r->mesh->vertices) {
                // The mesh vertices are in the renderer's own space; PosedPoint takes them to the
                // world as currently posed, and the ground height is then subtracted.
                const float y = figure.pose->PosedPoint(r->transform(), v).y - kGround.y;
                low = std::min(low, y);
                high = std::max(high, y);
            }
        }
        return {low, high};
    }
};

std::string Name(MonsterType type, bool helper) { return std::string(ToString(type)) + (helper ? " helper" : ""); }

TEST_F(MonsterFigureTest, EveryFigureListsItsHeadAndBodyAndStandsOnTheGround) {
    for (MonsterType type : AllMonsterTypes) {
        for (bool helper : {false, true}) {
            SCOPED_TRACE(Name(type, helper));
            const Built built = BuildOne(type, helper);
            const MonsterFigure& f = built.figure;
            ASSERT_NE(f.model, nullptr);
            EXPECT_EQ(f.model->transform().parent(), &built.root->transform());
            EXPECT_EQ(f.model->name, "Model");
            ASSERT_NE(f.animator, nullptr);
            ASSERT_NE(f.pose, nullptr);
            ASSERT_NE(f.head, nullptr);
            EXPECT_TRUE(f.head->IsChildOf(f.model->transform()));

            // Every renderer of the figure is a body renderer, once; only the rock, which leaves
            // the hand, is not.
            std::set<const MeshRenderer*> listed(f.bodyRenderers.begin(), f.bodyRenderers.end());
            EXPECT_EQ(listed.size(), f.bodyRenderers.size()) << "listed twice";
            std::set<const MeshRenderer*> drawn;
            for (const MeshRenderer* r : f.model->GetComponentsInChildren<MeshRenderer>(true)) {
                // Without a rock every renderer under the model counts; with one, only the rock's
                // own renderer is left out.
                if (f.rock == nullptr || &r->gameObject() != f.rock) drawn.insert(r);
            }
            // Comparing whole sets catches both a drawn piece that is not listed and a listed
            // piece that does not belong to the model.
            EXPECT_EQ(listed, drawn);
            EXPECT_LE(f.bodyRenderers.size(), 24u) << "a figure is drawn in tens of pieces, not hundreds";

            // The head parts are drawn, belong to the figure and lie inside its height.
            ASSERT_FALSE(f.headParts.empty());
            for (GameObject* part : f.headParts) {
                ASSERT_TRUE(part->transform().IsChildOf(f.model->transform())) << part->name;
                const MeshRenderer* r = part->GetComponent<MeshRenderer>();
                ASSERT_NE(r, nullptr) << part->name;
                EXPECT_TRUE(listed.count(r) == 1) << part->name << " is not a body renderer";
                EXPECT_LE(r->bounds().max.y, kGround.y + f.height + 1e-3f) << part->name;
                // On a figure 2 m tall, the lowest point of every head part has to be above 0.6 m.
                EXPECT_GT(r->bounds().min.y, kGround.y + f.height * 0.3f) << part->name << " sits too low";
            }
            EXPECT_GT(f.head->position().y, kGround.y);
            EXPECT_LE(f.head->position().y, kGround.y + f.height);

            // Feet on the ground and the height at the very top (where a health bar goes).
            float low = 1e9f, high = -1e9f;
            for (const MeshRenderer* r : f.bodyRenderers) {
                low = std::min(low, r->bounds().min.y - kGround.y);
                high = std::max(high, r->bounds().max.y - kGround.y);
            }
            // The feet may be off by 3 cm, while the top below has to match the reported height to
            // 1 mm.
            EXPECT_NEAR(low, 0.0f, 0.03f) << "floats above or sinks into the ground";
            EXPECT_NEAR(high, f.height, 1e-3f);
            EXPECT_GT(f.radius, 0.1f);
            EXPECT_LT(f.radius, f.height);
        }
    }
}

TEST_F(MonsterFigureTest, SpeciesStandAtTheirSizeAndHelpersAreClearlySmaller) {
    struct Size {
        MonsterType type;
        float lowest, highest;  // metres, the grown figure's top
    };
    // Wolves low (ears just over a metre), deer with antlers about two metres, demons taller than
    // the hero, the cyclops a giant.
    const Size sizes[] = {{MonsterType::Wolf, 0.95f, 1.25f},
                          {MonsterType::Deer, 1.85f, 2.3f},
                          {MonsterType::Demon, 2.1f, 2.7f},
                          {MonsterType::Cyclop, 3.0f, 3.5f}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(ToString(size.type));
        const MonsterFigure adult = BuildOne(size.type, false).figure;
        const MonsterFigure young = BuildOne(size.type, true).figure;
        EXPECT_GE(adult.height, size.lowest);
        EXPECT_LE(adult.height, size.highest);
        // A grown wolf of 1.2 m needs a helper below 0.9 m, so the two can be told apart by size
        // alone.
        EXPECT_LT(young.height, adult.height * 0.75f);
        EXPECT_LT(young.radius, adult.radius * 0.8f);
    }
}

// Vertex colours by how many triangles wear them: a figure's look at a glance.
std::map<std::uint32_t, std::size_t> Colours(const MonsterFigure& f) {
    std::map<std::uint32_t, std::size_t> counts;
    for (const MeshRenderer* r : f.bodyRenderers) {
        // The index list holds three entries per triangle, so stepping by three visits each
        // triangle once; the colour of its first corner stands for the whole triangle.
        for (std::size_t i = 0; i < r->mesh->triangles.size(); i += 3) {
            const Color c = r->mesh->colors[r->mesh->triangles[i]];
            // Scales a channel from 0..1 to 0..255 with rounding, so colours that differ only by
            // float noise mostly share a key. An orange of (1, 0.5, 0) becomes 255, 128, 0 and is
            // packed as 0xFF8000; alpha is ignored.
            const auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255.0f)); };
            ++counts[(channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b)];
        }
    }
    return counts;
}
// Returns the colour worn by the most triangles. On a tie the smallest packed value wins, because
// the map is sorted by key and max_element keeps the first maximum. The figure needs at least one
// triangle, as the iterator is dereferenced without a check.
std::uint32_t MainColour(const MonsterFigure& f) {
    const auto counts = Colours(f);
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

TEST_F(MonsterFigureTest, EachSpeciesWearsItsOwnColourAndHelpersTheirOwnLook) {
    std::set<std::uint32_t> mainColours;
    for (MonsterType type : AllMonsterTypes) {
        SCOPED_TRACE(ToString(type));
        const MonsterFigure adult = BuildOne(type, false).figure;
        const MonsterFigure young = BuildOne(type, true).figure;
        mainColours.insert(MainColour(adult));
        std::set<std::uint32_t> adultColours, youngColours;
        for (const auto& [colour, count] : Colours(adult)) adultColours.insert(colour);
        for (const auto& [colour, count] : Colours(young)) youngColours.insert(colour);
        // Compares which colours appear, not how often, so a helper has to add or drop a colour;
        // other proportions of the same colours are not enough.
        EXPECT_NE(adultColours, youngColours) << "the helper is a shrunk copy of its monster";
    }
    // A main colour shared by two species is stored once, which makes the set smaller than the
    // list of types.
    EXPECT_EQ(mainColours.size(), std::size(AllMonsterTypes)) << "two species share their main colour";
}

TEST_F(MonsterFigureTest, OnlyTheCyclopsHoldsARockInItsThrowingHand) {
    for (MonsterType type : AllMonsterTypes) {
        for (bool helper : {false, true}) {
            SCOPED_TRACE(Name(type, helper));
            const MonsterFigure f = BuildOne(type, helper).figure;
            if (type != MonsterType::Cyclop) {
                EXPECT_EQ(f.rockHolder, nullptr);
                EXPECT_EQ(f.rock, nullptr);
                continue;
            }
            ASSERT_NE(f.rockHolder, nullptr);
            ASSERT_NE(f.rock, nullptr);
            EXPECT_EQ(f.rock->transform().parent(), f.rockHolder) << "the behaviour detaches the rock from its holder";
            ASSERT_NE(f.pose->rightArm.get(), nullptr);
            EXPECT_TRUE(f.rockHolder->IsChildOf(*f.pose->rightArm.get())) << "the throwing arm swings the rock";
            const MeshRenderer& stone = *f.rock->GetComponent<MeshRenderer>();
            // Measured in the mesh's own space and then scaled, because the figure is turned: an
            // upright world box around a 0.5 m cube turned by 30 degrees would be about 0.68 m
            // wide.
            const Bounds own = stone.mesh->bounds();
            const float across = (own.max.x - own.min.x) * f.rock->transform().lossyScale().x;
            // Only the grown cyclops has a fixed stone size; the helper's rock just has to be held
            // clear of the ground.
            if (!helper) {
                EXPECT_NEAR(across, 0.5f, 0.1f) << "a stone of about half a metre";
            }
            EXPECT_GT(stone.bounds().min.y, kGround.y + 0.2f) << "held in the fist, clear of the ground";
        }
    }
}

TEST_F(MonsterFigureTest, PoseFollowsTheMonsterParametersWithTheSpeciesGait) {
    struct Gait {
        MonsterType type;
        CharacterPose::Gait gait;
    };
    const Gait gaits[] = {{MonsterType::Wolf, CharacterPose::Gait::Quadruped},
                          {MonsterType::Deer, CharacterPose::Gait::Quadruped},
                          {MonsterType::Demon, CharacterPose::Gait::Biped},
                          {MonsterType::Cyclop, CharacterPose::Gait::Biped}};
    for (const Gait& g : gaits) {
        SCOPED_TRACE(ToString(g.type));
        const MonsterFigure f = BuildOne(g.type, false).figure;
        CharacterPose& pose = *f.pose;
        EXPECT_EQ(pose.gait, g.gait);
        // Hanging arms go with the two-legged gait, so this expects true for the demon and the
        // cyclops and false for the wolf and the deer.
        EXPECT_EQ(pose.hangingArms, g.gait == CharacterPose::Gait::Biped) << "monsters strike with fists and claws";
        for (const Ref<Transform>* limb : {&pose.leftArm, &pose.rightArm, &pose.leftLeg, &pose.rightLeg}) {
            EXPECT_NE(limb->get(), nullptr);
        }
        ASSERT_NE(pose.body.get(), nullptr);
        ASSERT_NE(pose.head.get(), nullptr);

        Animator& a = *f.animator;
        a.SetFloat("MoveSpeed", 1.0f);
        Seconds(0.5f);
        // Half a second at full MoveSpeed has to bring the run weight all the way to 1.
        EXPECT_FLOAT_EQ(pose.runWeight(), 1.0f);
        a.SetFloat("MoveSpeed", 0.0f);
        a.SetTrigger("Attack");
        // One frame lets the pose pick up the trigger; a progress of zero or more is then taken as
        // a strike under way.
        Frames(1);
        EXPECT_GE(pose.attackProgress(), 0.0f);
        a.SetTrigger("Hit");
        Frames(1);
        EXPECT_GE(pose.hitProgress(), 0.0f);
        // Gives the strike and the hit time to play out before the lasting poses are checked.
        Seconds(2.0f);
        a.SetBool("Kneel", true);
        Seconds(1.0f);
        EXPECT_FLOAT_EQ(pose.kneelWeight(), 1.0f);
        // Kneel stays set, so death has to reach its full weight on a monster that is already
        // down, which is also the order used in the test below.
        a.SetBool("ExecutionDeath", true);
        Seconds(1.0f);
        EXPECT_FLOAT_EQ(pose.deathWeight(), 1.0f);
    }
}

// Beaten, a monster goes down on its folded legs; dead, with its head taken, it lies on its flank.
// Neither may sink into the ground it stands on.
TEST_F(MonsterFigureTest, FiguresKneelAndLieDownWithoutSinkingIntoTheGround) {
    for (MonsterType type : AllMonsterTypes) {
        for (bool helper : {false, true}) {
            SCOPED_TRACE(Name(type, helper));
            const MonsterFigure f = BuildOne(type, helper).figure;
            // Lets the pose update once before the standing figure is measured.
            Frames(1);
            const auto [standLow, standHigh] = PosedSpan(f);
            EXPECT_NEAR(standLow, 0.0f, 0.03f);
            EXPECT_NEAR(standHigh, f.height, 0.03f);
            // The standing head height is kept as the reference: a head at 2 m has to come down
            // below 1.6 m when the monster kneels.
            const float headUp = f.pose->PosedPoint(*f.head).y - kGround.y;

            f.animator->SetBool("Kneel", true);
            Seconds(1.0f);
            const auto [kneelLow, kneelHigh] = PosedSpan(f);
            EXPECT_GT(kneelLow, -0.2f) << "folded legs dig into the ground";
            const float headDown = f.pose->PosedPoint(*f.head).y - kGround.y;
            EXPECT_LT(headDown, headUp * 0.8f) << "the head hardly goes down when beaten";

            // The head is hidden before the death pose, so PosedSpan skips it and the limits below
            // apply to the body alone.
            for (GameObject* part : f.headParts) part->SetActive(false);
            f.animator->SetBool("ExecutionDeath", true);
            Seconds(1.0f);
            const auto [deadLow, deadHigh] = PosedSpan(f);
            EXPECT_GT(deadLow, -0.3f) << "the body sinks into the ground";
            // For a figure 2 m tall, the highest point of the lying body has to stay under 1.3 m.
            EXPECT_LT(deadHigh, f.height * 0.65f) << "still standing";
        }
    }
}

}  // namespace
}  // namespace hunt
