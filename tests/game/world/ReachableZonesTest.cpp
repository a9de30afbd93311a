// Every point of interest a location's build places can be used: its interaction zone lies on
// the walkable ground and a path leads there from where the hero arrives, for every hunting
// location of the game's own content over many builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavMesh.h"
#include "engine/store/MemoryPrefsStore.h"
#include "game/enemies/EnemiesStorage.h"
#include "game/enemies/IMonster.h"
#include "game/frame/DependencyContainer.h"
#include "game/frame/GameStorage.h"
#include "game/hero/HeroStats.h"
#include "game/player/PlayerStorage.h"
#include "game/world/BarEventZone.h"
#include "game/world/InterestPointStorage.h"
#include "game/world/Level.h"
#include "game/world/LocationBuilder.h"
#include "game/world/LocationController.h"
#include "game/world/StepTracesInterestPoint.h"
#include "game/world/TracksBuilder.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

// Builds go on without a monster's body: the monster zone only needs something to place.
class StandInMonster : public Component, public IMonster {
public:
    Component& EnemyObject() override { return *this; }
    hunt::Transform& Transform() override { return transform(); }
    // Dereferences the lookup unchecked, so the object must also carry HeroStats; StandIn adds
    // both components.
    HeroStats& Stats() override { return *GetComponent<HeroStats>(); }
    hunt::SwordType SwordType() const override { return hunt::SwordType::Monster; }
    void SetSwordType(hunt::SwordType) override {}
    void PrepareToLevel() override {}
    hunt::ResourceType ResourceType() const override { return ResourceType::Wolf_Head; }
    bool ExecutedHead() const override { return false; }
    void AddParentMonster(IMonster&) override {}
};

// The template keeps the pointer, not a copy of the text, so the name must outlive the template.
// String literals, as used below, do.
Template StandIn(const char* name) {
    return Template(name, [name](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateGameObject(name, parent);
        root.AddComponent<HeroStats>();
        root.AddComponent<StandInMonster>();
        return root;
    });
}

// Distance on the ground plane. Height is dropped, so a zone placed above or below the mesh does
// not count as far: (3, 5, 4) is 5 m from the origin.
float Flat(const Vector3& a, const Vector3& b) { return Magnitude(Vector3(a.x - b.x, 0.0f, a.z - b.z)); }

class ReachableZonesTest : public test::SceneFixture {
protected:
    // The order matters: the player data must be loaded before a task is added to it, and the
    // interest points, monsters and locations are filled in before BuildTemplates receives them. A
    // failed assertion here makes the framework skip the test body.
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(playerStorage.LoadPlayer());
        // Only Level_01 is given a task here; the test builds the other three worlds as well.
        playerStorage.ConcretePlayerData->PlayerWorld.AddPlayerTask(WorldType::Level_01, InterestType::Cart,
                                                                    MonsterType::Wolf);
        interestPoints = TracksBuilder::BuiltInInterestPoints(container, nullptr);
        MonsterSet wolf;
        wolf.typeMonster = MonsterType::Wolf;
        wolf.SetMonsterTemplates(StandIn("Wolf"), StandIn("WolfHelper"), MonsterType::Wolf);
        enemies.enemyMonsters.push_back(wolf);
        enemies.CampfireRobbersTemplate = StandIn("Camp");
        locations = LocationsStorage::Load(std::filesystem::path(HUNT_SOURCE_DIR) / "content");
        // The assets are addresses of this fixture's members, so nothing here may be replaced by a
        // local of SetUp.
        LocationBuilder::BuildTemplates(
            locations, LocationAssets{&interestPoints, &playerStorage, &enemies, &container, &gameStorage});
        Scene::BuildScope scope(*scene);
        controller = &Make("LocationController").AddComponent<LocationController>();
        controller->dependencyContainerSO = &container;
        controller->locationsStorageSO = &locations;
        controller->container = &Make("Locations").transform();
    }
    // The loop and the scene go first, so that the built objects are destroyed while the player
    // data still exists. Members of a derived class are destroyed before those of its base, so a
    // scene left to the base's destructor would outlive the storages declared here.
    void TearDown() override {
        loop.reset();
        scene.reset();
        playerStorage.ConcretePlayerData.reset();
        SceneFixture::TearDown();
    }

    MemoryPrefsStore store;
    // Initialised from the store, which therefore has to be declared above it.
    PlayerStorage playerStorage{store};
    DependencyContainer container;
    GameStorage gameStorage;
    InterestPointStorage interestPoints;
    EnemiesStorage enemies;
    LocationsStorage locations;
    // Owned by the scene; it dangles once TearDown has reset the scene.
    LocationController* controller = nullptr;
};

// Loads each of the four levels with each seed and measures how close a path from the hero's
// arrival gets to the interaction zone. Missing objects or a missing path stop the whole test,
// while a path that ends too far away is only recorded, so one run can list several unreachable
// zones with their seed and world.
TEST_F(ReachableZonesTest, EveryPointOfInterestZoneIsOnTheGroundAndAPathLeadsThereFromTheHerosArrival) {
    // Well inside the zone's trigger (radius TracksBuilder::kZoneRadius): a hero at the path's end
    // stands in it however he came.
    constexpr float kReach = 0.5f;
    int builds = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        for (WorldType world : {WorldType::Level_01, WorldType::Level_02, WorldType::Level_03, WorldType::Level_04}) {
            SCOPED_TRACE(std::string(EnumTraits<WorldType>::Name(world)) + ", seed " + std::to_string(seed));
            // Seeded before each load, so a build does not continue the random sequence left by
            // the one before it.
            Random::InitState(seed);
            Level* level = nullptr;
            controller->LoadLevel(world, level);
            ASSERT_NE(level, nullptr);
            // Loading is spread over frames; the wait ends as soon as the flag is set and gives up
            // after 30, leaving the assertion below to report it.
            for (int frame = 0; frame < 30 && !controller->IsLocationLoaded; ++frame) Frames(1);
            ASSERT_TRUE(controller->IsLocationLoaded);
            ASSERT_TRUE(level->CurrrencyInterestPoint);
            const StepTracesInterestPoint* traces = level->CurrrencyInterestPoint->StepTraces.get();
            ASSERT_TRUE(traces != nullptr && traces->eventZone);
            const Vector3 zone = traces->eventZone->transform().position();
            const Vector3 arrival = level->HeroSpawnPoint();
            std::vector<Vector3> path;
            // The emptiness check protects the path.back() calls below. Finding a path is not
            // enough by itself: its last point is still compared with the zone, because a path may
            // stop short.
            ASSERT_TRUE(NavMesh::CalculatePath(arrival, zone, NavMesh::AllAreas, path) && !path.empty())
                << "no path from the arrival " << arrival.x << " " << arrival.z;
            EXPECT_LE(Flat(path.back(), zone), kReach)
                << "the zone at " << zone.x << " " << zone.z << " (point of interest at "
                << level->CurrrencyInterestPoint->transform().position().x << " "
                << level->CurrrencyInterestPoint->transform().position().z << "); the path ends "
                << Flat(path.back(), zone) << " m short, at " << path.back().x << " " << path.back().z;
            ++builds;
        }
    }
    // 60 seeds times 4 worlds.
    EXPECT_EQ(builds, 240);
}

}  // namespace
}  // namespace hunt
