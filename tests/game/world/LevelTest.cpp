// A location's build: which zone gets which use, where the robber camps go, where drawn points
// land, how the monster and its helper are placed and readied, and when the monster shows.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/MeshRenderer.h"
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
#include "game/world/LevelZone.h"
#include "game/world/LocationBuilder.h"
#include "game/world/LocationController.h"
#include "game/world/StepTracesInterestPoint.h"
#include "game/world/TracksBuilder.h"
#include "support/SceneFixture.h"

#include "LocationTestSupport.h"

namespace hunt {
namespace {

// The monster as the location build sees it: how often it was readied and whom it waits for.
class StandInMonster : public Component, public IMonster {
public:
    // Starts at zero for each new object, so a count of 1 proves both that it was readied and that
    // the build did not reuse an earlier one. Camps, hunted monster and helper all carry this same
    // component.
    int prepared = 0;
    std::vector<IMonster*> parents;

    Component& EnemyObject() override { return *this; }
    hunt::Transform& Transform() override { return transform(); }
    // Dereferences without a check, so the object needs a HeroStats beside this component.
    // StandInTemplate adds both.
    HeroStats& Stats() override { return *GetComponent<HeroStats>(); }
    hunt::SwordType SwordType() const override { return hunt::SwordType::Monster; }
    void SetSwordType(hunt::SwordType) override {}
    void PrepareToLevel() override { ++prepared; }
    hunt::ResourceType ResourceType() const override { return ResourceType::Wolf_Head; }
    bool ExecutedHead() const override { return false; }
    void AddParentMonster(IMonster& parent) override { parents.push_back(&parent); }
};

Template StandInTemplate(const char* name) {
    // The lambda keeps the bare name pointer and runs whenever a location is built, so the text
    // has to outlive the template. The literals passed in this file do.
    return Template(name, [name](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateGameObject(name, parent);
        root.AddComponent<HeroStats>();
        root.AddComponent<StandInMonster>();
        return root;
    });
}

// Distance on the ground plane. Height is left out, so a path end and a zone centre at different
// heights can still coincide.
float Flat(const Vector3& a, const Vector3& b) { return Magnitude(Vector3(a.x - b.x, 0.0f, a.z - b.z)); }

StandInMonster* StandInOf(const Ref<GameObject>& object) {
    return object ? object->GetComponent<StandInMonster>() : nullptr;
}

class LevelTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // If the record does not load, the fatal check ends SetUp and the test body is not run, so
        // later code may use ConcretePlayerData freely. The task that follows asks for a cart and
        // a wolf in Level_01, the location Load builds.
        ASSERT_TRUE(playerStorage.LoadPlayer());
        playerStorage.ConcretePlayerData->PlayerWorld.AddPlayerTask(WorldType::Level_01, InterestType::Cart,
                                                                    MonsterType::Wolf);
        interestPoints = TracksBuilder::BuiltInInterestPoints(container, nullptr);
        MonsterSet wolf;
        wolf.typeMonster = MonsterType::Wolf;
        wolf.SetMonsterTemplates(StandInTemplate("Wolf"), StandInTemplate("WolfHelper"), MonsterType::Wolf);
        enemies.enemyMonsters.push_back(wolf);
        enemies.CampfireRobbersTemplate = StandInTemplate("Camp");
        locations = LocationsStorage::Parse(test::LocationsJson());
        gameStorage.gameParameters.Balance.EnemiesBalance.NeedLevelForHelpers = kNeedLevelForHelpers;
        // Comes after the interest points, monster set, camp template and balance are filled in.
        // The assets hold addresses of fixture members, so those members have to stay in place as
        // long as locations are built from them.
        LocationBuilder::BuildTemplates(
            locations, LocationAssets{&interestPoints, &playerStorage, &enemies, &container, &gameStorage});
        Scene::BuildScope scope(*scene);
        controller = &Make("LocationController").AddComponent<LocationController>();
        controller->dependencyContainerSO = &container;
        controller->locationsStorageSO = &locations;
        // This container is the parent transform for loaded locations, unlike the fixture's own
        // container, which holds the dependencies.
        controller->container = &Make("Locations").transform();
    }
    // Loop and scene go first, so the location's objects are gone while the record they were built
    // with still exists.
    void TearDown() override {
        loop.reset();
        scene.reset();
        // The record hears its own channel; it goes before the fixture checks for leftovers.
        playerStorage.ConcretePlayerData.reset();
        SceneFixture::TearDown();
    }
    Level& Load() {
        // The level is created by the call, but camps and monster arrive on later frames, so most
        // tests let ten more pass. The returned reference holds only until the next load replaces
        // the location.
        Level* level = nullptr;
        controller->LoadLevel(WorldType::Level_01, level);
        EXPECT_NE(level, nullptr);
        Frames(1);  // the last location leaves at the end of the frame
        return *level;
    }
    /// The game's own locations instead of the small ones of the test content.
    void UseGameLocations() {
        // The controller keeps a pointer to this same member, so assigning in place is enough for
        // it to see the new locations. The templates belong to the old content and have to be
        // built again before the next Load.
        locations = LocationsStorage::Load(std::filesystem::path(HUNT_SOURCE_DIR) / "content");
        LocationBuilder::BuildTemplates(
            locations, LocationAssets{&interestPoints, &playerStorage, &enemies, &container, &gameStorage});
    }
    /// The zone whose square (widened by the draw radius) holds `point`.
    static LevelZone* ZoneOf(const Level& level, const Vector3& point) {
        // Returns the first zone in list order whose square holds the point, or null if none does.
        // Height plays no part.
        for (const Ref<LevelZone>& zone : level.levelZones) {
            const Vector3 c = zone->transform().position();
            const float reach = zone->ZoneRange + zone->randomPointRadius;
            if (std::abs(point.x - c.x) <= reach && std::abs(point.z - c.z) <= reach) return zone.get();
        }
        return nullptr;
    }

    // The limit is exclusive: at species level 4 the monster comes alone, at 5 it brings a helper.
    static constexpr int kNeedLevelForHelpers = 4;

    // Declared before the player storage, which is constructed with a reference to it.
    MemoryPrefsStore store;
    PlayerStorage playerStorage{store};
    DependencyContainer container;
    GameStorage gameStorage;
    InterestPointStorage interestPoints;
    EnemiesStorage enemies;
    LocationsStorage locations;
    LocationController* controller = nullptr;
};

TEST_F(LevelTest, FourZonesPutCampsInTheFreeZoneAndThePointOfInterestZoneOnly) {
    // Zone roles are drawn anew for each build, so the rule is checked over six of them. Load
    // replaces the previous location each time, and the prepared count of 1 shows that its camps
    // are new objects.
    for (int build = 0; build < 6; ++build) {
        SCOPED_TRACE("build " + std::to_string(build));
        Level& level = Load();
        // A location that already counts as loaded must not still be building. If it is not loaded
        // yet, the check passes and the ten frames let it finish.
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
            const StandInMonster* robbers = StandInOf(camp);
            ASSERT_NE(robbers, nullptr);
            EXPECT_EQ(robbers->prepared, 1) << "the build readies a camp's robbers once, right after placing it";
        }
        EXPECT_NE(withCamp[0], withCamp[1]) << "one camp per zone";
        int busy = 0;
        for (const Ref<LevelZone>& zone : level.levelZones) busy += zone->IsBusy ? 1 : 0;
        EXPECT_EQ(busy, 3);
    }
}

TEST_F(LevelTest, ThePointOfInterestStandsInItsZoneWithTracksToTheMonsterZoneWhenTheCallReturns) {
    Level* level = nullptr;
    // Calls the controller directly because Load would let a frame pass, and this test is about
    // the state at the moment of return.
    controller->LoadLevel(WorldType::Level_01, level);
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(controller->IsLocationLoaded) << "camps and monster follow on later frames";
    ASSERT_TRUE(level->CurrrencyInterestPoint);
    EXPECT_EQ(level->CurrrencyInterestPoint->transform().position(),
              level->GetZonePointByType(LevelZone::Type::InterestPoint));
    // Exact equality works only because a zone's point stays the same between calls. If asking for
    // it drew a new one, the tracks would lead somewhere else than the monster.
    EXPECT_EQ(level->CurrrencyInterestPoint->StepTraces->monsterPosition,
              level->GetZonePointByType(LevelZone::Type::Monster));
    EXPECT_NE(level->HeroSpawnPoint(), Vector3(0.0f));
}

TEST_F(LevelTest, DrawnPointsAreAlwaysOnTheGroundInsideTheirZone) {
    Level& level = Load();
    for (int draw = 0; draw < 200; ++draw) {
        // The draws go round the zones in turn, so with four zones each one gets 50 of the 200.
        // The bound is the zone's own range plus a small rounding margin, without the wider reach
        // that ZoneOf allows.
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
    // No mesh lies anywhere near, so every draw fails and the centre comes back. The height of 3
    // shows that the fallback is put on the ground at 0 and not returned as it stands.
    far.transform().SetPosition(Vector3(5000.0f, 3.0f, -5000.0f));
    LevelZone& zone = far.AddComponent<LevelZone>();
    EXPECT_EQ(zone.GetRandomPoint(), Vector3(5000.0f, 0.0f, -5000.0f));
}

TEST_F(LevelTest, TheMonsterShowsOnlyAboveHalfTheTrailAndIsReadiedEachTimeItShows) {
    Level& level = Load();
    Frames(10);
    GameObject* monster = level.CurrencyMonster.get();
    ASSERT_NE(monster, nullptr);
    StandInMonster* hunted = StandInOf(level.CurrencyMonster);
    EXPECT_FALSE(monster->activeSelf()) << "hidden when the build ends";
    EXPECT_EQ(hunted->prepared, 1) << "readied once by the build";
    EXPECT_EQ(level.GetCurrencyMonster(), hunted);
    struct Step {
        float progress;
        bool shown;
        int prepared;
    };
    const Step steps[] = {{0.3f, false, 1}, {0.5f, false, 1}, {0.5001f, true, 2},
                          {0.8f, true, 2},  {0.5f, false, 2}, {1.0f, true, 3}};
    for (const Step& step : steps) {
        level.OnUpdatedSteps(step.progress);
        EXPECT_EQ(monster->activeSelf(), step.shown) << "progress " << step.progress;
        EXPECT_EQ(hunted->prepared, step.prepared) << "progress " << step.progress;
    }
}

TEST_F(LevelTest, AHelperComesAlongOnlyAboveTheSpeciesLevelForHelpers) {
    struct Case {
        int level;
        bool helper;
    };
    // The lower level has to come first, because the loop below only ever adds levels and both
    // cases share one player record. The second case therefore needs a single step, from 4 to 5.
    for (const Case c : {Case{kNeedLevelForHelpers, false}, Case{kNeedLevelForHelpers + 1, true}}) {
        SCOPED_TRACE("species level " + std::to_string(c.level));
        PlayerWorld& world = playerStorage.ConcretePlayerData->PlayerWorld;
        while (world.GetResourceLevel(ResourceType::Wolf_Head) < c.level)
            world.AddMonsterLevel(ResourceType::Wolf_Head);
        Level& level = Load();
        Frames(10);
        StandInMonster* hunted = StandInOf(level.CurrencyMonster);
        ASSERT_NE(hunted, nullptr);
        StandInMonster* helper = StandInOf(level.CurrencyHelper);
        if (!c.helper) {
            EXPECT_EQ(helper, nullptr);
            EXPECT_TRUE(hunted->parents.empty());
            continue;
        }
        ASSERT_NE(helper, nullptr);
        ASSERT_EQ(hunted->parents.size(), 1u);
        EXPECT_EQ(hunted->parents[0], helper) << "the hunted monster waits for its helper";
        EXPECT_EQ(helper->prepared, 1);
        const Vector3 offset = helper->transform().position() - hunted->transform().position();
        // The helper is placed relative to the monster, so the offset holds wherever the zone drew
        // its point. Both axes are positive, which puts it 1.4 to 2.8 m away in a straight line.
        EXPECT_TRUE(offset.x >= 1.0f && offset.x <= 2.0f && offset.z >= 1.0f && offset.z <= 2.0f && offset.y == 0.0f)
            << "beside the monster, 1 to 2 m along x and z";
        // Zero progress is what hides the hunted monster, so the helper has to stay active through
        // the same call.
        level.OnUpdatedSteps(0.0f);
        EXPECT_TRUE(helper->gameObject().activeSelf()) << "the trail hides only the hunted monster";
    }
}

TEST_F(LevelTest, TheCurrentMonsterReadsAsNoneOnceItsObjectIsGone) {
    Level& level = Load();
    Frames(10);
    ASSERT_NE(level.GetCurrencyMonster(), nullptr);
    scene->Destroy(*level.CurrencyMonster);
    // Destruction takes effect with the end of the frame. After that the level's reference is
    // empty, and the getter has to report null instead of an interface pointer to a freed object.
    Frames(1);
    EXPECT_EQ(level.GetCurrencyMonster(), nullptr);
    level.OnUpdatedSteps(1.0f);  // nothing to show, nothing to ready
}

TEST_F(LevelTest, WithNoZoneForTheHeroTheSpawnPointIsTheOrigin) {
    Level& level = Load();
    Frames(10);
    // Fetched before the zones are cleared, so that only the monster role can be given back and
    // the hero is left without one. The origin thus stands for no hero zone, which is why the
    // build test expects a spawn point other than zero.
    LevelZone* monsterZone = level.GetLevelZoneByType(LevelZone::Type::Monster);
    level.ClearAllZones();
    level.SetZone(LevelZone::Type::Monster, monsterZone);
    EXPECT_EQ(level.HeroSpawnPoint(), Vector3(0.0f));
    // Asking for a monster zone is no plain lookup of the one just set: the zone already holding
    // that role is passed over.
    EXPECT_NE(level.GetLevelZoneByType(LevelZone::Type::Monster), monsterZone) << "the next monster goes elsewhere";
}

// A location repeats a few shapes over hundreds of scenery objects; each kind draws one set of
// meshes, so the graphics side holds a few dozen meshes instead of one per object.
TEST_F(LevelTest, SceneryOfOneKindDrawsTheSameMeshes) {
    UseGameLocations();
    Level& level = Load();
    const Transform* scenery = level.transform().Find("Scenery");
    ASSERT_NE(scenery, nullptr);
    std::map<std::string, std::vector<const Mesh*>> firstOfKind;
    for (const Transform* object : scenery->children()) {
        std::vector<const Mesh*> meshes;
        // Meshes are gathered from the direct children in order, and children without a renderer
        // are skipped. The lists hold addresses, so equal shapes in separate meshes still count as
        // different.
        for (const Transform* part : object->children()) {
            if (const auto* renderer = part->gameObject().GetComponent<MeshRenderer>())
                meshes.push_back(renderer->mesh.get());
        }
        ASSERT_FALSE(meshes.empty()) << object->name() << " draws nothing";
        // Only the first object of a name is stored, and later ones leave that entry alone and are
        // compared with it. The first compares with itself, so the test says something only if a
        // kind repeats, which the count after the loop makes sure of.
        const auto [first, added] = firstOfKind.try_emplace(object->name(), meshes);
        EXPECT_EQ(meshes, first->second) << "a " << object->name() << " made meshes of its own";
    }
    EXPECT_GT(scenery->childCount(), firstOfKind.size()) << "the location should repeat some kind";
}

// Every point of interest a build places can be used: its interaction zone lies on the walkable
// ground and a path leads there from where the hero arrives, for every hunting location of the
// game's own content over many builds.
TEST_F(LevelTest, EveryPointOfInterestZoneIsOnTheGroundAndAPathLeadsThereFromTheHerosArrival) {
    // Well inside the zone's trigger (radius TracksBuilder::kZoneRadius): a hero at the path's end
    // stands in it however he came.
    constexpr float kReach = 0.5f;
    UseGameLocations();
    int builds = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        for (WorldType world : {WorldType::Level_01, WorldType::Level_02, WorldType::Level_03, WorldType::Level_04}) {
            SCOPED_TRACE(std::string(EnumTraits<WorldType>::Name(world)) + ", seed " + std::to_string(seed));
            // Seeding right before the load ties the build's draws to the seed named in the trace,
            // so a failing location can be found again by world and seed.
            Random::InitState(seed);
            Level* level = nullptr;
            controller->LoadLevel(world, level);
            ASSERT_NE(level, nullptr);
            // Waits for camps and monster, at most 30 frames, so a build that never ends fails the
            // next check instead of hanging the test.
            for (int frame = 0; frame < 30 && !controller->IsLocationLoaded; ++frame) Frames(1);
            ASSERT_TRUE(controller->IsLocationLoaded);
            ASSERT_TRUE(level->CurrrencyInterestPoint);
            const StepTracesInterestPoint* traces = level->CurrrencyInterestPoint->StepTraces.get();
            ASSERT_TRUE(traces != nullptr && traces->eventZone);
            const Vector3 zone = traces->eventZone->transform().position();
            const Vector3 arrival = level->HeroSpawnPoint();
            std::vector<Vector3> path;
            // The path must also hold a point, because its last one is read below. A path may end
            // short of its goal, so success alone does not show that the zone can be reached.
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
    // Four locations times 60 seeds. The count shows that no combination was passed over.
    EXPECT_EQ(builds, 240);
}

}  // namespace
}  // namespace hunt
