// Runs one enemy's behaviour: the state it is in, and the switch from one state to the next.
//
// Lifecycle: a plain object owned by its enemy; no state before Initialize. States are owned by
// the enemy, not by the machine, so a state may switch the machine from inside its own
// LogicUpdate (the machine only holds a pointer).
#pragma once

namespace hunt {

class State;

class StateMachine {
public:
    /// The active state; null before Initialize.
    State* CurrentState = nullptr;

    /// Starts in `startingState` (entered, nothing exited).
    void Initialize(State& startingState);
    /// Exits the current state, if any, and enters `newState`. Changing to the state already
    /// current exits and enters it again.
    void ChangeState(State& newState);
};

}  // namespace hunt
