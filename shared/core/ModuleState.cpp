#include "core/ModuleState.h"

#include <vector>

namespace ModuleStates {

namespace {

struct Registry {
    std::vector<std::function<void()>> states;
    std::vector<std::function<void()>> windows;
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

void RegisterState(std::function<void()> reset) { registry().states.push_back(std::move(reset)); }

void RegisterWindow(std::function<void()> destroy) { registry().windows.push_back(std::move(destroy)); }

void ResetAll()
{
    for (const auto& destroy : registry().windows)
        destroy();
    for (const auto& reset : registry().states)
        reset();
}

} // namespace ModuleStates
