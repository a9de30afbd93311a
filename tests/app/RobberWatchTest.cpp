// The bot's kept list of the camps' robbers must hold exactly what walking the shown camps would
// find now: a stale list would let the bot walk past a robber beating the hero, or reach one that
// is gone.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/bot/RobberWatch.h"
#include "engine/core/Ref.h"
#include "game/monsters/EnemyRobber.h"
#include "support/SceneFixture.h"

namespace hunt::bot {
namespace {

class RobberWatchTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        campA = &Make("CampA");
        campB = &Make("CampB");
        GameObject& group = Make("Group", &campA->transform());
        first = &Robber("First", group);
        second = &Robber("Second", *campA);
        third = &Robber("Third", *campB);
        camps = {Ref<GameObject>(campA), Ref<GameObject>(campB)};
    }
    EnemyRobber& Robber(const std::string& name, GameObject& parent) {
        return Make(name, &parent.transform()).AddComponent<EnemyRobber>();
    }
    // The walk the list stands for.
    std::vector<const EnemyRobber*> Walked() const {
        std::vector<const EnemyRobber*> found;
        for (const Ref<GameObject>& camp : camps) {
            if (!camp || !camp->activeInHierarchy()) continue;
            camp->ForEachComponentInChildren<EnemyRobber>([&found](const EnemyRobber& r) { found.push_back(&r); });
        }
        return found;
    }
    std::vector<const EnemyRobber*> Kept() { return watch.InShownCamps(*scene, camps); }

    GameObject* campA = nullptr;
    GameObject* campB = nullptr;
    EnemyRobber* first = nullptr;
    EnemyRobber* second = nullptr;
    EnemyRobber* third = nullptr;
    std::vector<Ref<GameObject>> camps;
    RobberWatch watch;
};

TEST_F(RobberWatchTest, KeepsWhatWalkingTheShownCampsFinds) {
    ASSERT_EQ(Kept(), (std::vector<const EnemyRobber*>{first, second, third})) << "camp by camp, children in order";
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    GameObject* outside = &Make("Outside");
    const std::vector<Change> changes = {
        {"a camp switched off", [&] { campB->SetActive(false); }},
        {"a camp switched on again", [&] { campB->SetActive(true); }},
        {"a robber's group switched off", [&] { first->transform().parent()->gameObject().SetActive(false); }},
        {"the group switched on again", [&] { first->transform().parent()->gameObject().SetActive(true); }},
        {"a robber made in a camp", [&] { Robber("Fourth", *campB); }},
        {"a robber moved out of its camp", [&] { second->transform().SetParent(&outside->transform(), false); }},
        {"a robber moved into a camp", [&] { second->transform().SetParent(&campB->transform(), false); }},
        {"a robber destroyed",
         [&] {
             scene->Destroy(first->gameObject());
             Frames(1);
         }},
        {"the camps are others",
         [&] {
             camps = {Ref<GameObject>(outside), Ref<GameObject>(campB)};
         }},
        {"a camp gone from the list", [&] { camps.pop_back(); }},
    };
    for (const Change& change : changes) {
        Kept();  // looked at before each change, so the list is kept through it
        change.make();
        EXPECT_EQ(Kept(), Walked()) << change.what;
    }
}

}  // namespace
}  // namespace hunt::bot
