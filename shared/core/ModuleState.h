#pragma once
// The state of a module: one instance for the whole run of the program.
// Every state and every window made once (OneWindow) registers how to put it
// back, so that a test resets all of them in one call (ResetAll).
#include <functional>

namespace ModuleStates {

// Registers how to put one state back to its start (states) or to let one
// window go (windows).
void RegisterState(std::function<void()> reset);
void RegisterWindow(std::function<void()> destroy);

// Lets every window go, then puts every module state back to its start.
void ResetAll();

} // namespace ModuleStates

template <class State>
State& ModuleState()
{
    static State state;
    [[maybe_unused]] static const bool registered = [] {
        ModuleStates::RegisterState([] { state = State(); });
        return true;
    }();
    return state;
}
