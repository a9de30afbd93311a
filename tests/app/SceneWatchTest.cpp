// The bot's kept list of a component type must see exactly what a fresh search of the scene would:
// a stale list would let it miss a telegraph that just appeared or reach one already destroyed.
#include <gtest/gtest.h>

#include <vector>

#include "app/bot/SceneWatch.h"
#include "support/SceneFixture.h"

namespace hunt::bot {
namespace {

class Mark : public Component {
public:
    const char* TypeName() const override { return "Mark"; }
};

class SceneWatchTest : public test::SceneFixture {
protected:
    std::vector<const Mark*> Seen() {
        std::vector<const Mark*> seen;
        watch.ForEachShown(*scene, [&seen](const Mark& mark) { seen.push_back(&mark); });
        return seen;
    }
    std::vector<const Mark*> Found() const {
        const std::vector<Mark*> found = scene->FindObjectsOfType<Mark>();
        return {found.begin(), found.end()};
    }
    SceneWatch<Mark> watch;
};

TEST_F(SceneWatchTest, SeesWhatAFreshSearchFindsAsObjectsComeGoAndSwitch) {
    GameObject& first = Make();
    first.AddComponent<Mark>();
    EXPECT_EQ(Seen(), Found());
    ASSERT_EQ(Seen().size(), 1u);

    GameObject& second = Make();
    second.AddComponent<Mark>();
    EXPECT_EQ(Seen(), Found()) << "an object made after the first look";
    EXPECT_EQ(Seen().size(), 2u);

    const std::uint64_t population = scene->populationVersion();
    first.SetActive(false);
    EXPECT_EQ(scene->populationVersion(), population) << "switching off makes and destroys nothing";
    EXPECT_EQ(Seen(), Found()) << "switched off";
    EXPECT_EQ(Seen().size(), 1u);
    first.SetActive(true);
    EXPECT_EQ(Seen(), Found()) << "switched on again";

    second.AddComponent<Mark>();
    EXPECT_EQ(Seen(), Found()) << "a second component on an object already seen";
    EXPECT_EQ(Seen().size(), 3u);

    scene->Destroy(second);
    Frames(1);
    EXPECT_EQ(Seen(), Found()) << "destroyed at the end of the frame";
    EXPECT_EQ(Seen().size(), 1u);
}

}  // namespace
}  // namespace hunt::bot
