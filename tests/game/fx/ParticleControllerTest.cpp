/*
 * Checks the pool of particle effects built by FxBuilder: how it is filled, when an effect becomes
 * free again and when the pool grows. Effects start out busy from their warm-up, so tests that
 * need a free one first let 1.1 seconds pass. Requests are raised on static actions of
 * ParticleController or made on the controller directly, and the tests then read the pool to see
 * which effect answered.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "game/fx/FxBuilder.h"
#include "game/fx/ParticleEffects.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

class ParticleControllerTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        controller = FxBuilder::Build(*scene, sounds).particleController;
    }

    std::vector<ParticleObject*> OfType(ParticleType type) const {
        std::vector<ParticleObject*> found;
        for (ParticleObject* effect : controller->particleObjects()) {
            if (effect->Type() == type) found.push_back(effect);
        }
        return found;
    }

    SoundsStorage sounds;
    ParticleController* controller = nullptr;
};

TEST_F(ParticleControllerTest, PoolIsFilledPerTypeAndWarmedUpOutOfSight) {
    ASSERT_EQ(controller->particleObjects().size(), 40u);
    for (ParticleType type : AllParticleTypes) {
        const auto effects = OfType(type);
        ASSERT_EQ(effects.size(), 10u) << ToString(type);
        for (ParticleObject* effect : effects) {
            EXPECT_TRUE(effect->IsBusy());
            EXPECT_TRUE(effect->ParticleSystemRenderer().isPlaying());
            EXPECT_FLOAT_EQ(effect->transform().position().y, -100.0f);
            EXPECT_EQ(&effect->transform().parent()->gameObject(), &controller->gameObject());
        }
    }
}

TEST_F(ParticleControllerTest, FreeEffectIsReusedAfterItsDurationInRealTime) {
    Time::timeScale = 0.0f;  // a paused game still frees its effects
    Seconds(1.1f);
    Time::timeScale = 1.0f;
    ParticleObject* first = OfType(ParticleType::PlayerUpgrade).front();
    ASSERT_FALSE(first->IsBusy());

    ParticleController::PlayParticleAction.Raise(Vector3(1.0f, 0.15f, 2.0f), ParticleType::PlayerUpgrade);
    EXPECT_EQ(controller->particleObjects().size(), 40u);
    EXPECT_TRUE(first->IsBusy());
    EXPECT_LT(glm::length(first->transform().position() - Vector3(1.0f, 0.15f, 2.0f)), 1e-4f);
    EXPECT_TRUE(first->ParticleSystemRenderer().isEmitting());
}

TEST_F(ParticleControllerTest, ElevenPlaysWithinOneDurationGrowThePoolByOne) {
    Seconds(1.1f);
    // Ten plays use up the ten free effects of this type; the eleventh finds them all busy and
    // adds one, 40 + 1 = 41. No time passes between the plays, so none is freed midway.
    for (int i = 0; i < 11; ++i) {
        ParticleController::PlayParticleAction.Raise(Vector3(0.0f), ParticleType::PlayerUpgrade);
    }
    EXPECT_EQ(OfType(ParticleType::PlayerUpgrade).size(), 11u);
    EXPECT_EQ(controller->particleObjects().size(), 41u);
    for (ParticleObject* effect : OfType(ParticleType::PlayerUpgrade)) EXPECT_TRUE(effect->IsBusy());
}

TEST_F(ParticleControllerTest, ColourAndRotationVariantsTouchOnlyThePlayedEffect) {
    Seconds(1.1f);
    const Color tint(0.2f, 0.8f, 0.3f, 1.0f);
    ParticleController::PlayParticleWitColorAction.Raise(Vector3(0.0f), ParticleType::WitchHit, tint);
    ParticleController::PlayParticleRotationAction.Raise(Vector3(0.0f), Vector3(0.0f, 90.0f, 0.0f),
                                                         ParticleType::WitchHit);
    // Plays take free effects in pool order: hits[0] got the colour, hits[1] the rotation, and
    // hits[2] was not played. Its shared material must keep green at 1.0; a tint written there
    // instead of to the played effect's own material would show up as 0.8.
    const auto hits = OfType(ParticleType::WitchHit);
    const Color played = hits[0]->ParticleSystemRenderer().material().GetColor("_Color");
    EXPECT_FLOAT_EQ(played.g, 0.8f);
    EXPECT_FLOAT_EQ(hits[2]->ParticleSystemRenderer().sharedMaterial()->color.g, 1.0f);
    EXPECT_NEAR(hits[1]->transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(ParticleControllerTest, TypeWithoutTemplatePlaysNothing) {
    {
        Scene::BuildScope scope(*scene);
        // Pool size and templates are set after AddComponent, so the pool must not be filled
        // before they are in place. One template times a size of 2 gives the 2 effects expected
        // below.
        auto& only = Make("Effects").AddComponent<ParticleController>();
        only.particlePoolSize = 2;
        only.particleTemplates = {ParticleEffects::Make(ParticleType::PlayerUpgrade)};
        controller = &only;
    }
    EXPECT_EQ(controller->particleObjects().size(), 2u);
    EXPECT_EQ(controller->GetFreeParticle(ParticleType::WitchHit), nullptr);
    // A direct call reaches this controller alone; the one from SetUp is still in the scene and
    // has WitchHit effects.
    controller->PlayParticle(Vector3(0.0f), ParticleType::WitchHit);
    EXPECT_EQ(controller->particleObjects().size(), 2u);
}

}  // namespace
}  // namespace hunt
