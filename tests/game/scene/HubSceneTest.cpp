/*
 * Builds the hub alone from the shipped layout, with no session or interface, and compares the
 * result with the same layout data that it was built from. The scene tests look at where stations
 * stand, whether a path leads to them, and whether houses block both navigation and a moving
 * character. The loader test at the end needs no scene: it feeds small layout texts straight to
 * the parser and reads the error messages.
 */
#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/MeshRenderer.h"
#include "game/frame/ContentLoader.h"
#include "game/scene/GameSession.h"
#include "game/scene/HubLayoutLoader.h"
#include "game/scene/HubScene.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

class HubSceneTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        layout = HubLayoutLoader::Load(GameSession::DefaultContentDirectory());
        built = HubScene::Build(*scene, layout);
        Frames(2);
    }
    HubLayout layout;
    HubScene::Built built;
};

// The route is looked for from the hero's spawn point to each station's zone rather than to the
// station itself. Stations are found by name under the hub's root.
TEST_F(HubSceneTest, EveryStationStandsWhereTheLayoutSaysAndCanBeWalkedTo) {
    ASSERT_NE(built.heroSpawnPoint, nullptr);
    Vector3 spawn = built.heroSpawnPoint->position();
    for (const auto& station : layout.stations) {
        Transform* object = built.root->transform().Find(station.name);
        ASSERT_NE(object, nullptr) << station.name;
        EXPECT_NEAR(object->position().x, station.position.x, 1e-4f);
        // Layout positions are flat pairs, so their second number is compared with the world's z;
        // height is not checked.
        EXPECT_NEAR(object->position().z, station.position.y, 1e-4f);
        Transform* zone = object->Find("Zone");
        ASSERT_NE(zone, nullptr) << station.name << " has a place for its interaction zone";
        // The skip comes after the position and zone checks, so the smithy still has to pass
        // those; only the path is left out.
        if (station.kind == HubStationKind::Smithy) continue;  // stands on the construction site's spot
        auto path = NavMesh::CalculatePath(spawn, zone->position(), NavMesh::AllAreas);
        EXPECT_FALSE(path.empty()) << "no way from the spawn point to " << station.name;
    }
    EXPECT_FALSE(built.root->transform().Find("Smithy")->gameObject().activeSelf()) << "not built yet";
}

TEST_F(HubSceneTest, HousesAreSolidForTheHeroAndTheNavigationMesh) {
    const auto& house = layout.houses.front();
    Vector3 centre{house.position.x, 0, house.position.y};
    // No mesh may lie within 0.3 of the house's centre.
    EXPECT_FALSE(NavMesh::SamplePosition(centre, 0.3f, NavMesh::AllAreas)) << "a house cuts a hole in the mesh";
    GameObject& hero = Make("hero");
    auto& mover = hero.AddComponent<CharacterMover>();
    hero.transform().localPosition = centre + Vector3(0, 0, -house.size.z * 0.5f - 2.0f);
    // The mover starts 2 m before the house's near face and is pushed 120 times 0.1, or 12 m.
    // Unhindered it would end 10 m beyond that face, whatever the house's depth, so staying short
    // of the face means that it was stopped.
    for (int i = 0; i < 120; ++i) mover.Move({0, 0, 0.1f});
    EXPECT_LT(hero.transform().position().z, centre.z - house.size.z * 0.5f) << "walked into the house";
    EXPECT_TRUE(mover.isGrounded());
}

TEST_F(HubSceneTest, TheVillageIsDrawnWithRenderers) {
    EXPECT_GT(scene->FindObjectsOfType<MeshRenderer>().size(), 60u);
}

TEST(HubLayoutLoaderTest, BrokenLayoutsNameTheEntryAndProblem) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    const std::string base = R"("ground": {"size": [10, 10], "color": [0,1,0], "pathColor": [1,1,0]},
                                 "heroSpawn": {"position": [0, 0]}, "paths": [], "houses": [], "fences": [], "trees": [])";
    // One station of each kind. The construction site and the smithy share [0, 4], which the
    // parser must accept.
    const std::string allStations = R"("stations": [
        {"name": "B", "kind": "TaskBoard", "position": [0, 1]}, {"name": "T", "kind": "Teleport", "position": [0, 2]},
        {"name": "S", "kind": "Buyer", "position": [0, 3]}, {"name": "C", "kind": "SmithyConstructionSite", "position": [0, 4]},
        {"name": "M", "kind": "Smithy", "position": [0, 4]}, {"name": "V", "kind": "VisitorsArea", "position": [0, 5]}])";
    // Shows that the base text is sound, so the refusals below come from the stations alone.
    EXPECT_NO_THROW(HubLayoutLoader::Parse("{" + base + "," + allStations + "}"));
    // Each text replaces the whole station list. The later ones lack a TaskBoard too, yet the
    // message must name the fault inside the entry: a kind nobody knows, a position with one
    // number, a coordinate of 9000, a key that is not expected.
    const Case cases[] = {
        {R"("stations": [])", "no TaskBoard station"},
        {R"("stations": [{"name": "x", "kind": "Castle", "position": [0, 0]}])", "unknown value \"Castle\""},
        {R"("stations": [{"name": "x", "kind": "Teleport", "position": [0]}])", "stations[0].position"},
        {R"("stations": [{"name": "x", "kind": "Teleport", "position": [9000, 0]}])", "out of range"},
        {R"("stations": [{"name": "x", "kind": "Teleport", "position": [0, 0], "colour": 1}])", "colour"},
    };
    for (const Case& c : cases) {
        try {
            HubLayoutLoader::Parse("{" + base + "," + c.text + "}");
            // A failure that does not return, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("hub.json"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace hunt
