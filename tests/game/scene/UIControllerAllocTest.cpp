// Switching panels during play allocates nothing once each way of switching has been met, also
// when a panel switches panels from its own Show. The counting allocator replaces the global
// operator new of this test program.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/frame/UIController.h"
#include "support/AllocationCounter.h"

namespace hunt {
namespace {

struct CountingPanel : IInterfacePanel {
    explicit CountingPanel(UIPanelType t) : type(t) { Init(); }
    ~CountingPanel() override { UIController::Remove(this); }
    UIPanelType PanelType() const override { return type; }
    void Show() override {
        ++shows;
        if (alsoShow != UIPanelType::None) UIController::ShowPanelAlone(alsoShow);
    }
    void Hide() override { ++hides; }
    UIPanelType type;
    UIPanelType alsoShow = UIPanelType::None;  // switched to from inside Show
    int shows = 0;
    int hides = 0;
};

TEST(UIControllerAllocTest, ShowingPanelsDuringPlayAllocatesNothing) {
    CountingPanel game(UIPanelType::Game);
    CountingPanel death(UIPanelType::Death);
    CountingPanel result(UIPanelType::LevelResult);
    result.alsoShow = UIPanelType::Game;  // a result screen that hands straight back to the game
    const auto round = [] {
        UIController::ShowPanelAlone(UIPanelType::Game);
        UIController::ShowPanelAlone(UIPanelType::Death);
        UIController::ShowPanelAlone(UIPanelType::LevelResult);
        UIController::ShowPanelAlong(UIPanelType::Death);
    };
    round();  // first time at each depth
    const int showsBefore = game.shows;
    bench::AllocationCounter::Begin();
    for (int i = 0; i < 10; ++i) round();
    EXPECT_EQ(bench::AllocationCounter::Pause(), 0u);
    EXPECT_EQ(game.shows - showsBefore, 20) << "shown alone, and again from the result's Show";
    EXPECT_EQ(death.shows, 22);
}

// The panel list may change under a switch: a panel made by a Show is not part of that switch.
TEST(UIControllerAllocTest, APanelMadeWhileSwitchingWaitsForTheNextSwitch) {
    struct Spawner : CountingPanel {
        using CountingPanel::CountingPanel;
        std::vector<std::unique_ptr<CountingPanel>> made;
        void Show() override {
            CountingPanel::Show();
            made.push_back(std::make_unique<CountingPanel>(UIPanelType::Promo));
        }
    };
    Spawner game(UIPanelType::Game);
    UIController::ShowPanelAlone(UIPanelType::Game);
    ASSERT_EQ(game.made.size(), 1u);
    EXPECT_EQ(game.made[0]->hides, 0);
    UIController::ShowPanelAlone(UIPanelType::Game);
    EXPECT_EQ(game.made[0]->hides, 1);
}

}  // namespace
}  // namespace hunt
