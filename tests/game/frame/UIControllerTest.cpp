/*
 * Checks which panels UIController shows and hides when a request is raised. Fake panels enrol on
 * construction, leave the list on destruction, and write their Show and Hide calls to a log shared
 * through the fixture, so a test can compare both the choice of panels and the order of calls. The
 * controller is created in SetUp, before a test makes its panels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame/UIController.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

struct FakePanel : IInterfacePanel {
    FakePanel(UIPanelType t, std::vector<std::string>& l, std::string n) : type(t), log(l), name(std::move(n)) {
        Init();
    }
    // Without this the controller's list would keep a pointer to a dead stack object after the
    // test.
    ~FakePanel() override { UIController::Remove(this); }
    UIPanelType PanelType() const override { return type; }
    void Show() override {
        visible = true;
        log.push_back("show " + name);
    }
    void Hide() override {
        visible = false;
        log.push_back("hide " + name);
    }
    UIPanelType type;
    std::vector<std::string>& log;
    std::string name;
    bool visible = false;
};

class UIControllerTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Make("ui").AddComponent<UIController>();
    }
    std::vector<std::string> log;
};

TEST_F(UIControllerTest, AloneShowsFirstOfTypeThenHidesOthersInOrder) {
    FakePanel game(UIPanelType::Game, log, "game");
    FakePanel promo(UIPanelType::Promo, log, "promo");
    FakePanel secondGame(UIPanelType::Game, log, "game2");
    // The first panel of the asked type is shown and panels of other types are hidden, in list
    // order; game2 matches the type but comes second, so it gets no call.
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    EXPECT_EQ(log, (std::vector<std::string>{"show game", "hide promo"}))
        << "a second panel of the same type is neither shown nor hidden";
    log.clear();
    // No panel here has type None, so this request hides all three, even those already hidden.
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::None);
    EXPECT_EQ(log, (std::vector<std::string>{"hide game", "hide promo", "hide game2"}));
    EXPECT_FALSE(game.visible || promo.visible || secondGame.visible);
}

TEST_F(UIControllerTest, AlongLeavesOtherPanelsVisible) {
    FakePanel game(UIPanelType::Game, log, "game");
    FakePanel upgrade(UIPanelType::UpgradeBuild, log, "upgrade");
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    UIController::ShowUIPanelAlongAction.Raise(UIPanelType::UpgradeBuild);
    EXPECT_TRUE(game.visible);
    EXPECT_TRUE(upgrade.visible);
    log.clear();
    UIController::ShowUIPanelAlongAction.Raise(UIPanelType::Death);  // no such panel: ignored
    EXPECT_TRUE(log.empty());
}

TEST_F(UIControllerTest, DestroyedPanelLeavesTheList) {
    {
        FakePanel temporary(UIPanelType::Death, log, "death");
        EXPECT_EQ(UIController::InterfacePanels().size(), 1u);
    }
    EXPECT_TRUE(UIController::InterfacePanels().empty());
}

TEST_F(UIControllerTest, DisabledControllerIgnoresRequests) {
    FakePanel game(UIPanelType::Game, log, "game");
    scene->FindObjectOfType<UIController>()->SetEnabled(false);
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace hunt
