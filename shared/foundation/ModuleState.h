#pragma once
// The state of a module: one instance for the whole run of the program.
template <class State>
State& ModuleState()
{
    static State state;
    return state;
}
