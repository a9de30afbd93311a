// A location's build: which zone gets which use, where the robber camps go, where drawn points
// land, and when the monster shows.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/store/MemoryPrefsStore.h"
#include "game/enemies/EnemiesStorage.h"
#include "game/frame/DependencyContainer.h"
#include "game/player/PlayerStorage.h"
#include "game/world/InterestPointStorage.h"
#include "game/world/Level.h"
#include "game/world/LevelZone.h"
#include "game/world/LocationBuilder.h"
#include "game/world/LocationController.h"
#include "game/world/StepTracesInterestPoint.h"
#include "game/world/TracksBuilder.h"
#include "support/SceneFixture.h"

#include "LocationTestSupport.h"

namespace hunt {
namespace {

class LevelTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(playerStorage.LoadPlayer());
        playerStorage.ConcretePlayerData->PlayerWorld.AddPlayerTask(WorldType::Level_01, InterestType::Cart,
                                                                    MonsterType::Wolf);
        interestPoints = TracksBuilder::BuiltInInterestPoints(container, nullptr);
        MonsterSet wolf;
        wolf.typeMonster = MonsterType::Wolf;
        wolf.EnemyMonster = LocationBuilder::MonsterPlaceholderTemplate(MonsterType::Wolf);
        enemies.enemyMonsters.push_back(wolf);
        enemies.CampfireRobbersTemplate = LocationBuilder::CampPlaceholderTemplate();
        locations = LocationsStorage::Parse(test::LocationsJson());
        LocationBuilder::BuildTemplates(locations,
                                        LocationAssets{&interestPoints, &playerStorage, &enemies, &container, nullptr});
        Scene::BuildScope scope(*scene);
        controller = &Make("LocationController").AddComponent<LocationController>();
        controller->dependencyContainerSO = &container;
        controller->locationsStorageSO = &locations;
        controller->container = &Make("Locations").transform();
    }
    void TearDown() override {
        loop.reset();
        scene.reset();
        // The record hears its own channel; it goes before the fixture checks for leftovers.
        playerStorage.ConcretePlayerData.reset();
        SceneFixture::TearDown();
    }
    Level& Load() {
        Level* level = nullptr;
        controller->LoadLevel(WorldType::Level_01, level);
        EXPECT_NE(level, nullptr);
        Frames(1);  // the last location leaves at the end of the frame
        return *level;
    }
    /// The zone whose square (widened by the draw radius) holds `point`.
    static LevelZone* ZoneOf(const Level& level, const Vector3& point) {
        for (const Ref<LevelZone>& zone : level.levelZones) {
            const Vector3 c = zone->transform().position();
            const float reach = zone->ZoneRange + zone->randomPointRadius;
            if (std::abs(point.x - c.x) <= reach && std::abs(point.z - c.z) <= reach) return zone.get();
        }
        return nullptr;
    }

    MemoryPrefsStore store;
    PlayerStorage playerStorage{store};
    DependencyContainer container;
    InterestPointStorage interestPoints;
    EnemiesStorage enemies;
    LocationsStorage locations;
    LocationController* controller = nullptr;
};

TEST_F(LevelTest, FourZonesPutCampsInTheFreeZoneAndThePointOfInterestZoneOnly) {
    for (int build = 0; build < 6; ++build) {
        SCOPED_TRACE("build " + std::to_string(build));
        Level& level = Load();
        ASSERT_TRUE(controller->IsLocationLoaded == false || !level.IsBuilding());
        Frames(10);
        ASSERT_TRUE(controller->IsLocationLoaded);
        ASSERT_EQ(level.campfireRobbers.size(), 2u);
        std::vector<LevelZone*> withCamp;
        for (const Ref<GameObject>& camp : level.campfireRobbers) {
            LevelZone* zone = ZoneOf(level, camp->transform().position());
            ASSERT_NE(zone, nullptr);
            EXPECT_TRUE(zone->ZoneType == LevelZone::Type::None || zone->ZoneType == LevelZone::Type::InterestPoint)
                << "a camp in the hero's or the monster's zone";
            withCamp.push_back(zone);
        }
        EXPECT_NE(withCamp[0], withCamp[1]) << "one camp per zone";
        int busy = 0;
        for (const Ref<LevelZone>& zone : level.levelZones) busy += zone->IsBusy ? 1 : 0;
        EXPECT_EQ(busy, 3);
    }
}

TEST_F(LevelTest, ThePointOfInterestStandsInItsZoneWithTracksToTheMonsterZoneWhenTheCallReturns) {
    Level* level = nullptr;
    controller->LoadLevel(WorldType::Level_01, level);
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(controller->IsLocationLoaded) << "camps and monster follow on later frames";
    ASSERT_TRUE(level->CurrrencyInterestPoint);
    EXPECT_EQ(level->CurrrencyInterestPoint->transform().position(),
              level->GetZonePointByType(LevelZone::Type::InterestPoint));
    EXPECT_EQ(level->CurrrencyInterestPoint->StepTraces->monsterPosition,
              level->GetZonePointByType(LevelZone::Type::Monster));
    EXPECT_NE(level->HeroSpawnPoint(), Vector3(0.0f));
}

TEST_F(LevelTest, DrawnPointsAreAlwaysOnTheGroundInsideTheirZone) {
    Level& level = Load();
    for (int draw = 0; draw < 200; ++draw) {
        LevelZone& zone = *level.levelZones[static_cast<std::size_t>(draw) % level.levelZones.size()];
        const Vector3 point = zone.GetRandomPoint();
        ASSERT_EQ(point.y, 0.0f);
        const Vector3 c = zone.transform().position();
        EXPECT_LE(std::abs(point.x - c.x), zone.ZoneRange + 0.01f);
        EXPECT_LE(std::abs(point.z - c.z), zone.ZoneRange + 0.01f);
    }
}

TEST_F(LevelTest, AZoneWithNoMeshWithinReachGivesItsCentreAfterABoundedNumberOfDraws) {
    Scene::BuildScope scope(*scene);
    GameObject& far = Make("FarZone");
    far.transform().SetPosition(Vector3(5000.0f, 3.0f, -5000.0f));
    LevelZone& zone = far.AddComponent<LevelZone>();
    EXPECT_EQ(zone.GetRandomPoint(), Vector3(5000.0f, 0.0f, -5000.0f));
}

TEST_F(LevelTest, TheMonsterShowsOnlyAboveHalfTheTrail) {
    Level& level = Load();
    Frames(10);
    GameObject* monster = level.CurrencyMonster.get();
    ASSERT_NE(monster, nullptr);
    EXPECT_FALSE(monster->activeSelf()) << "hidden when the build ends";
    const std::pair<float, bool> steps[] = {{0.3f, false}, {0.5f, false}, {0.5001f, true},
                                            {0.8f, true},  {0.5f, false}, {1.0f, true}};
    for (const auto& [progress, shown] : steps) {
        level.OnUpdatedSteps(progress);
        EXPECT_EQ(monster->activeSelf(), shown) << "progress " << progress;
    }
}

TEST_F(LevelTest, WithNoZoneForTheHeroTheSpawnPointIsTheOrigin) {
    Level& level = Load();
    Frames(10);
    LevelZone* monsterZone = level.GetLevelZoneByType(LevelZone::Type::Monster);
    level.ClearAllZones();
    level.SetZone(LevelZone::Type::Monster, monsterZone);
    EXPECT_EQ(level.HeroSpawnPoint(), Vector3(0.0f));
    EXPECT_NE(level.GetLevelZoneByType(LevelZone::Type::Monster), monsterZone) << "the next monster goes elsewhere";
}

}  // namespace
}  // namespace hunt
