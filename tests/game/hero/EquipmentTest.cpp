// The hero's equipment: tools and skins by level, the bag's head count, the target arrow, and the
// hit flash of enemies.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/store/MemoryPrefsStore.h"
#include "game/frame/GameManager.h"
#include "game/hero/BodyGlow.h"
#include "game/hero/HeroBag.h"
#include "game/hero/HeroSkins.h"
#include "game/hero/HeroTools.h"
#include "game/hero/PlayerTargetArrow.h"
#include "game/player/PlayerStorage.h"
#include "game/ui/UIUpgradeBuild.h"
#include "support/SceneFixture.h"

namespace hunt::test {
namespace {

// These tests cover equipment that depends on the player's record and parts that react over time.
// The first fixture supplies a fresh record, and its tests set a level there, then call a
// component or raise the loaded or upgraded action and look at which objects are visible. Changing
// the record alone is not expected to refresh anything; the action does that. The arrow and glow
// fixtures further down need no record: they build a small object tree and step frames to check
// trailing, the distance limit and the timing of the flash.
class EquipmentTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Every test gets a new record, so levels and inventory never carry over from one test to
        // the next.
        playerStorage.ConcretePlayerData = std::make_unique<PlayerData>();
    }
    void TearDown() override {
        playerStorage.ConcretePlayerData.reset();  // the record's own listeners go with it
        SceneFixture::TearDown();
    }

    PlayerPropertiesValues& Levels() { return playerStorage.ConcretePlayerData->PlayerPropertiesValues; }

    // One tool as the tests see it. The pointers do not own anything; the objects belong to the
    // scene.
    struct ToolObjects {
        GameObject* hand;
        GameObject* spine;
        GameObject* trail;
    };

    /// A set whose tools have these levels, in this order; every object starts visible so a
    /// forgotten hide shows.
    std::vector<ToolObjects> AddSet(HeroToolType type, HeroTools::SwordType sword, const std::vector<int>& levels) {
        HeroTools::ToolSet set{type, sword, {}};
        std::vector<ToolObjects> objects;
        for (int level : levels) {
            ToolObjects o{&Make("hand"), &Make("spine"), &Make("trail")};
            // The order is needed level, object in the hand, object on the back, trail. The list
            // keeps the order of the levels given, which matters because the choice takes the
            // first match.
            set.ToolObjects.push_back({level, o.hand, o.spine, o.trail});
            objects.push_back(o);
        }
        // Needs MakeTools first, since the set goes to the component it created last.
        tools->toolSets.push_back(set);
        return objects;
    }

    void MakeTools() {
        Scene::BuildScope scope(*scene);
        tools = &Make("Model").AddComponent<HeroTools>();
        tools->playerStorageSO = &playerStorage;
    }

    /// Index of the only tool shown on the back (-1 none, -2 several).
    static int OnBack(const std::vector<ToolObjects>& set) {
        int found = -1;
        for (int i = 0; i < static_cast<int>(set.size()); ++i) {
            if (!set[i].spine->activeSelf()) continue;
            // The first visible tool sets the index, and any further one turns it into -2, which
            // stays -2. With tools 0 and 2 visible, found goes -1, 0, -2.
            found = found == -1 ? i : -2;
        }
        return found;
    }
    // The same count for the hand objects. A correct set gives -1 or one index, so -2 exposes two
    // tools held at once.
    static int InHand(const std::vector<ToolObjects>& set) {
        int found = -1;
        for (int i = 0; i < static_cast<int>(set.size()); ++i) {
            if (!set[i].hand->activeSelf()) continue;
            found = found == -1 ? i : -2;
        }
        return found;
    }

    // Must be declared before playerStorage, which is built from it, because members are
    // initialised in the order of declaration.
    MemoryPrefsStore store;
    PlayerStorage playerStorage{store};
    HeroTools* tools = nullptr;
};

// The choice walks the set in list order and stops at the first tool whose needed level is not
// above the attack level. At level 3, the list 5, 3, 1 skips 5 and takes index 1, while 1, 3, 5
// stops at index 0 though 3 is also reachable. Sets must therefore list the highest level first to
// give the best tool.
TEST_F(EquipmentTest, ToolOfASetIsTheFirstTheAttackLevelReaches) {
    struct Case {
        const char* what;
        int level;
        std::vector<int> needLevels;
        int expected;  // index, -1 = nothing
    };
    const Case cases[] = {
        {"highest first picks the best reachable", 3, {5, 3, 1}, 1},
        {"lowest first always picks the first", 3, {1, 3, 5}, 0},
        {"exactly the needed level", 5, {5, 3, 1}, 0},
        {"nothing reachable shows nothing", 2, {5, 3}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeTools();
        // The cases share one record and the level falls from 5 to 2 for the last one, so this
        // call has to set the level and not add to it.
        Levels().UpgradeProperty(PlayerPropertyType::AttackForce, c.level);
        auto monster = AddSet(HeroToolType::Sword, HeroTools::SwordType::Monster, c.needLevels);
        // Needs only level 1, which every case reaches, so this set has a tool on the back
        // whatever happens to the other one.
        auto people = AddSet(HeroToolType::Sword, HeroTools::SwordType::People, {1});

        tools->ChangeTools(HeroToolType::Sword, HeroTools::SwordType::Monster);
        EXPECT_EQ(InHand(monster), c.expected);
        EXPECT_EQ(OnBack(monster), -1) << "the tool in hand is not also on the back";
        EXPECT_EQ(InHand(people), -1);
        EXPECT_EQ(OnBack(people), 0) << "the other set's tool hangs on the back";
        for (const auto& o : monster) EXPECT_FALSE(o.trail->activeSelf());
        EXPECT_EQ(tools->CurrencyToolType(), HeroToolType::Sword);

        // With nothing in use, the tool that was in the hand moves to the back. If none was
        // reachable, the back stays empty too.
        tools->ChangeTools(HeroToolType::None, HeroTools::SwordType::None);
        EXPECT_EQ(InHand(monster), -1);
        EXPECT_EQ(OnBack(monster), c.expected);
        EXPECT_EQ(tools->CurrencyToolType(), HeroToolType::None);
        // The next case builds its own component, so this one is destroyed and given a frame to
        // go.
        scene->Destroy(tools->gameObject());
        Frames(1);
    }
}

TEST_F(EquipmentTest, ToolsFollowTheLoadedRecordAndAttackUpgradesOnly) {
    MakeTools();
    auto sword = AddSet(HeroToolType::Sword, HeroTools::SwordType::Monster, {3, 1});
    auto track = AddSet(HeroToolType::Dandruff, HeroTools::SwordType::None, {1});
    // At level 2 the tool for level 3 is out of reach, so the set falls through to index 1.
    Levels().UpgradeProperty(PlayerPropertyType::AttackForce, 2);

    GameManager::PlayerLoadedAction.Raise();
    EXPECT_EQ(OnBack(sword), 1);
    EXPECT_EQ(OnBack(track), 0);

    tools->ChangeTools(HeroToolType::Dandruff, HeroTools::SwordType::None);
    // The record now allows the better sword, but nothing may change until the action for this
    // property is raised. The FindRange event below shows that the component filters by property.
    Levels().UpgradeProperty(PlayerPropertyType::AttackForce, 3);
    UIUpgradeBuild::OnUpgradePlayerPropertyAction.Raise(PlayerPropertyType::FindRange);
    EXPECT_EQ(OnBack(sword), 1) << "another property's upgrade changes no tool";
    EXPECT_EQ(InHand(track), 0);

    // Now the level 3 sword is picked, index 0. The refresh also resets what is in use, so the
    // track tool goes from the hand to the back.
    UIUpgradeBuild::OnUpgradePlayerPropertyAction.Raise(PlayerPropertyType::AttackForce);
    EXPECT_EQ(OnBack(sword), 0);
    EXPECT_EQ(InHand(sword), -1);
    EXPECT_EQ(OnBack(track), 0) << "the upgrade puts the tool in hand away";
    EXPECT_EQ(InHand(track), -1);
    EXPECT_EQ(tools->CurrencyToolType(), HeroToolType::None);

    tools->SetEnabled(false);
    // At level 1 a listening component would fall back to index 1, so index 0 staying on the back
    // shows that the event was not handled.
    Levels().UpgradeProperty(PlayerPropertyType::AttackForce, 1);
    UIUpgradeBuild::OnUpgradePlayerPropertyAction.Raise(PlayerPropertyType::AttackForce);
    EXPECT_EQ(OnBack(sword), 0) << "a disabled component no longer listens";
}

TEST_F(EquipmentTest, SkinsShowEveryLevelReachedOfTheirProperty) {
    HeroSkins* skins = nullptr;
    std::vector<GameObject*> objects;
    {
        Scene::BuildScope scope(*scene);
        skins = &Make("Model").AddComponent<HeroSkins>();
        skins->playerStorageSO = &playerStorage;
        skins->playerPropertyType = PlayerPropertyType::BagSize;
        // Deliberately out of order. Unlike tools, skins add up: each one is judged by its own
        // level, so its place in the list must not matter.
        for (int level : {1, 4, 2}) {
            objects.push_back(&Make("skin"));
            skins->skins.push_back({level, objects.back()});
        }
    }
    auto shown = [&] {
        std::vector<bool> out;
        for (GameObject* o : objects) out.push_back(o->activeSelf());
        return out;
    };
    Levels().UpgradeProperty(PlayerPropertyType::BagSize, 2);
    // Shows the level 4 skin although the record is at level 2, so loading has to hide what is not
    // reached as well as show what is.
    objects[1]->SetActive(true);
    GameManager::PlayerLoadedAction.Raise();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true}));

    // Reaches the last skin, yet the attack event that follows must leave it hidden. Only the
    // event for the bag size, the property this component is set to, refreshes it.
    Levels().UpgradeProperty(PlayerPropertyType::BagSize, 4);
    UIUpgradeBuild::OnUpgradePlayerPropertyAction.Raise(PlayerPropertyType::AttackForce);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true})) << "another property is ignored";
    UIUpgradeBuild::OnUpgradePlayerPropertyAction.Raise(PlayerPropertyType::BagSize);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
}

TEST_F(EquipmentTest, BagCountsTheListedTypesOnly) {
    HeroBag& bag = Make("Hero").AddComponent<HeroBag>();
    EXPECT_EQ(bag.GetResourceInBag(), 0) << "no record linked";
    bag.playerStorageSO = &playerStorage;
    EXPECT_EQ(bag.GetResourceInBag(), 0) << "empty inventory";

    PlayerInventory& inventory = playerStorage.ConcretePlayerData->PlayerInventory;
    inventory.AddResource(ResourceType::Coin, 50);
    inventory.AddResource(ResourceType::Wolf_Head, 2);
    inventory.AddResource(ResourceType::Deer_Head, 3);
    inventory.AddResource(ResourceType::Cyclop_Head, 1);
    // Added and then dropped, so the cyclop heads count as 0 and the sum is 2 + 3 = 5. The 50
    // coins would be obvious in the total.
    inventory.DropResource(ResourceType::Cyclop_Head, 1);
    EXPECT_EQ(bag.GetResourceInBag(), 5) << "heads by default, coins not";

    // Adding up once per entry would give 6 here instead of 3.
    bag.resourceTypes = {ResourceType::Deer_Head, ResourceType::Deer_Head};
    EXPECT_EQ(bag.GetResourceInBag(), 3) << "a type listed twice counts once";
    // The storage is still linked but holds no record, a different case from the missing link
    // checked at the start.
    playerStorage.ConcretePlayerData.reset();
    EXPECT_EQ(bag.GetResourceInBag(), 0);
}

class TargetArrowTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Scene::BuildScope scope(*scene);
        hero = &Make("Hero").transform();
        GameObject& node = Make("ArrowNode", hero);
        arrow = &node.AddComponent<PlayerTargetArrow>();
        body = &Make("ArrowBody", &node.transform());
        arrow->bodyTransfrom = &body->transform();
        target = &Make("Target").transform();
        // On the x axis, so with the hero at (x, 0, 0) the distance is simply 10 - x.
        target->SetPosition(Vector3(10, 0, 0));
    }

    Transform* hero = nullptr;
    PlayerTargetArrow* arrow = nullptr;
    GameObject* body = nullptr;
    Transform* target = nullptr;
};

TEST_F(TargetArrowTest, StartsHiddenAndDetachedThenTrailsTheHero) {
    EXPECT_FALSE(body->activeSelf());
    EXPECT_EQ(arrow->arrowTarget(), nullptr);
    // The node was created under the hero but leaves him at the start and keeps him only as
    // arrowParent. That is why it can lag behind: as a child it would move with him at once.
    EXPECT_EQ(arrow->transform().parent(), nullptr);
    EXPECT_EQ(arrow->arrowParent.get(), hero);

    hero->SetPosition(Vector3(0, 0, 3));
    Frames(1);
    EXPECT_NEAR(arrow->transform().position().z, 1.0f, 1e-3f) << "a third of the way at 60 fps";
    Frames(30);
    EXPECT_NEAR(arrow->transform().position().z, 3.0f, 1e-3f);
    EXPECT_FALSE(body->activeSelf()) << "no target, no arrow";
}

TEST_F(TargetArrowTest, ShowsOnlyFartherThanTheViewDistanceAndTurnsToTheTarget) {
    arrow->SetArrowTarget(target);
    Frames(1);
    EXPECT_TRUE(body->activeSelf());
    EXPECT_TRUE(arrow->inRange);
    EXPECT_NEAR(arrow->distanceToTarget, 10.0f, 1e-3f);
    // The arrow turns gradually, so it gets half a second. A dot product above 0.99 means within
    // about 8 degrees of the target.
    Seconds(0.5f);
    const Vector3 forward = arrow->transform().forward();
    EXPECT_GT(glm::dot(forward, Vector3(1, 0, 0)), 0.99f) << "looks at the target";

    // The distances are 3, 4, 5, 2 and 10 m. The step at 4 m tests the limit itself, which still
    // counts as close, and the sequence crosses it in both directions.
    struct Step {
        float heroX;
        bool shown;
    };
    // 4 m is still "close": the arrow shows only farther away than that.
    for (const Step& s :
         {Step{7.0f, false}, Step{6.0f, false}, Step{5.0f, true}, Step{8.0f, false}, Step{0.0f, true}}) {
        SCOPED_TRACE(s.heroX);
        hero->SetPosition(Vector3(s.heroX, 0, 0));
        // Gives the trailing arrow time to catch up with the hero before the check.
        Seconds(0.5f);
        EXPECT_EQ(body->activeSelf(), s.shown);
        EXPECT_EQ(arrow->inRange, s.shown);
    }

    // Clearing the target hides the body inside the call, while setting one shows it only after a
    // frame has measured the distance.
    arrow->SetArrowTarget(nullptr);
    EXPECT_FALSE(body->activeSelf()) << "hidden at once, before any frame";
    Frames(2);
    EXPECT_FALSE(body->activeSelf());
    arrow->SetArrowTarget(target);
    Frames(1);
    EXPECT_TRUE(body->activeSelf()) << "a far target shows it again";
}

class BodyGlowTest : public SceneFixture {
protected:
    static constexpr int kGlowIndex = 1;

    void SetUp() override {
        SceneFixture::SetUp();
        shared = Material::Create("Glow");
        Scene::BuildScope scope(*scene);
        GameObject& model = Make("Monster");
        glow = &model.AddComponent<BodyGlow>();
        glow->indexMaterialBlik = kGlowIndex;
        glow->blikColor = Color{1, 0.5f, 0, 1};
        body = &Make("Body", &model.transform()).AddComponent<MeshRenderer>();
        // The glow material sits in slot 1, the index the component is told to flash.
        body->sharedMaterials = {Material::Create("Skin"), shared};
        single = &Make("Eyes", &model.transform()).AddComponent<MeshRenderer>();
        // Has only slot 0, so index 1 does not exist here. It holds the shared material, which
        // would reveal a flash applied to the wrong slot.
        single->sharedMaterials = {shared};
        glow->skinnedMeshRenderers = {body, single};
    }

    // Looks the material up through the renderer on each call, because the slot holds the
    // component's copy and not the shared material.
    Color Flash() const { return body->sharedMaterials[kGlowIndex]->GetColor("_EmissionColor"); }

    std::shared_ptr<Material> shared;
    BodyGlow* glow = nullptr;
    MeshRenderer* body = nullptr;
    MeshRenderer* single = nullptr;
};

TEST_F(BodyGlowTest, FlashesOwnCopyThreeTimesInHalfASecondEndingClear) {
    ASSERT_NE(body->sharedMaterials[kGlowIndex], shared) << "each enemy flashes its own copy";
    // Changing the shared material must not show through on the body. The same white is checked at
    // the end to prove that the flash did not write back to it.
    shared->emission = Color::white();
    EXPECT_EQ(Flash(), Color::clear());

    glow->Play();
    // Swings of 0.1 s (6 frames): clear -> colour -> clear -> colour -> clear -> colour, and the
    // end of the last swing snaps back to clear.
    const float peaks[] = {1, 0, 1, 0};
    // Checks frames 6, 12, 18 and 24, where the swings meet. The colour's green of 0.5 is checked
    // only at the peaks.
    for (int swing = 0; swing < 4; ++swing) {
        SCOPED_TRACE(swing);
        Frames(6);
        EXPECT_NEAR(Flash().a, peaks[swing], 0.05f);
        if (peaks[swing] > 0) {
            EXPECT_NEAR(Flash().g, 0.5f, 0.05f);
        }
    }
    Frames(5);
    // Frame 29 of 30. A linear swing would be at about 0.83 after five of its six frames, so
    // passing 0.9 relies on easing that slows towards the end.
    EXPECT_GT(Flash().a, 0.9f) << "the last swing nears the colour";
    Frames(1);
    EXPECT_EQ(Flash(), Color::clear());
    EXPECT_EQ(single->sharedMaterials[0], shared) << "a renderer without the glow slot is left alone";
    EXPECT_EQ(shared->emission, Color::white());
}

TEST_F(BodyGlowTest, PlayAgainRestartsFromClear) {
    glow->Play();
    Frames(5);
    ASSERT_GT(Flash().a, 0.5f);
    // Restarts in the middle of a swing. The colour must drop to clear inside the call, not at the
    // next frame.
    glow->Play();
    EXPECT_EQ(Flash(), Color::clear());
    Frames(3);
    EXPECT_GT(Flash().a, 0.3f);
    // 3 + 26 = 29 frames since the restart, so the flash is in its last swing and ends on the next
    // frame. Had the first flash kept its own clock, it would have ended after 25.
    Frames(26);
    EXPECT_GT(Flash().a, 0.9f) << "the restarted flash runs its full half second";
    Frames(1);
    EXPECT_EQ(Flash(), Color::clear());
}

}  // namespace
}  // namespace hunt::test
