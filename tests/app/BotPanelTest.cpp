// The bot finds a panel by its class through a cast it remembers per panel class; the remembered
// cast must land on the same object dynamic_cast gives, whatever base the panel list holds it by.
#include <gtest/gtest.h>

#include <string>

#include "app/bot/Sight.h"
#include "game/frame/UIController.h"

namespace hunt::bot {
namespace {

struct Plain : IInterfacePanel {
    UIPanelType PanelType() const override { return UIPanelType::None; }
    void Show() override {}
    void Hide() override {}
};
// The panel base sits after another base, so a cast moves the pointer.
struct Padding {
    virtual ~Padding() = default;
    std::string filler = "filler";
};
struct Shifted : Padding, Plain {};
struct Derived : Shifted {};

TEST(BotPanelTest, PanelFindsTheFirstOfItsClassAgainAndAgain) {
    Plain plain;
    Shifted shifted;
    Derived derived;
    auto& panels = UIController::InterfacePanels();
    const std::size_t before = panels.size();
    for (IInterfacePanel* p : {static_cast<IInterfacePanel*>(&plain), static_cast<IInterfacePanel*>(&derived),
                               static_cast<IInterfacePanel*>(&shifted)}) {
        panels.push_back(p);
    }
    for (int look = 0; look < 3; ++look) {
        EXPECT_EQ(Panel<Derived>(), &derived) << "look " << look;
        EXPECT_EQ(Panel<Shifted>(), static_cast<Shifted*>(&derived)) << "a derived panel counts as its base";
        EXPECT_EQ(Panel<Padding>(), static_cast<Padding*>(&derived)) << "across to a side base";
        EXPECT_EQ(Panel<Plain>(), &plain);
    }
    panels.resize(before);
    EXPECT_EQ(Panel<Derived>(), nullptr) << "none in the list";
}

}  // namespace
}  // namespace hunt::bot
