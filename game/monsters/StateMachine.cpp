/*
 * Moves between behaviours: Exit on the old state, then Enter on the new, even when both are the
 * same.
 */
#include "game/monsters/StateMachine.h"

#include "game/monsters/State.h"

namespace hunt {

void StateMachine::Initialize(State& startingState) {
    CurrentState = &startingState;
    startingState.Enter();
}

void StateMachine::ChangeState(State& newState) {
    if (CurrentState != nullptr) CurrentState->Exit();
    CurrentState = &newState;
    newState.Enter();
}

}  // namespace hunt
