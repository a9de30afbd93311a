// The state machine every enemy runs: which state is entered and exited, in which order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/monsters/State.h"
#include "game/monsters/StateMachine.h"

namespace hunt {
namespace {

struct Recording : State {
    Recording(std::string n, std::vector<std::string>& log) : name(std::move(n)), calls(&log) {}
    void Enter() override { calls->push_back(name + ".Enter"); }
    void Exit() override { calls->push_back(name + ".Exit"); }
    std::string name;
    std::vector<std::string>* calls;
};

TEST(StateMachineTest, ChangingExitsTheCurrentStateFirstAndAChangeToItselfExitsAndEntersAgain) {
    std::vector<std::string> calls;
    Recording stand("Stand", calls);
    Recording chase("Chase", calls);
    StateMachine machine;
    EXPECT_EQ(machine.CurrentState, nullptr);
    machine.ChangeState(stand);  // with nothing current, nothing is exited
    machine.Initialize(chase);
    machine.ChangeState(chase);
    machine.ChangeState(stand);
    EXPECT_EQ(machine.CurrentState, &stand);
    const std::vector<std::string> expected = {"Stand.Enter", "Chase.Enter", "Chase.Exit",
                                               "Chase.Enter", "Chase.Exit",  "Stand.Enter"};
    EXPECT_EQ(calls, expected);
}

}  // namespace
}  // namespace hunt
