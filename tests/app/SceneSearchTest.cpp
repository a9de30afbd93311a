// The bot's kept search must list exactly what a fresh search of the scene would: a stale list
// would let it tap a card that is gone or miss one that just showed.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/bot/SceneSearch.h"
#include "support/SceneFixture.h"

namespace hunt::bot {
namespace {

class Mark : public Component {
public:
    const char* TypeName() const override { return "Mark"; }
};

class SceneSearchTest : public test::SceneFixture {
protected:
    std::vector<Mark*> Kept() { return search.Found(*scene); }
    SceneSearch<Mark> search;
};

TEST_F(SceneSearchTest, ListsWhatAFreshSearchFindsAsTheHierarchyChanges) {
    GameObject& holder = Make("holder");
    GameObject& first = Make("first", &holder.transform());
    Mark& mark = first.AddComponent<Mark>();
    GameObject& second = Make("second");
    second.AddComponent<Mark>();
    ASSERT_EQ(Kept().size(), 2u);
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"an object switched off", [&] { second.SetActive(false); }},
        {"switched on again", [&] { second.SetActive(true); }},
        {"a parent switched off", [&] { holder.SetActive(false); }},
        {"moved out from under it", [&] { first.transform().SetParent(nullptr, false); }},
        {"a component switched off", [&] { mark.SetEnabled(false); }},
        {"a component added", [&] { second.AddComponent<Mark>(); }},
        {"an object destroyed",
         [&] {
             scene->Destroy(second);
             Frames(1);
         }},
    };
    for (const Change& change : changes) {
        Kept();  // looked at before each change, so the list is kept through it
        change.make();
        EXPECT_EQ(Kept(), scene->FindObjectsOfType<Mark>()) << change.what;
    }
}

}  // namespace
}  // namespace hunt::bot
