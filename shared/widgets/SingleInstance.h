#pragma once
// The one instance of a window: created hidden on first use and kept until
// quit (or until a test lets it go). A window class derives from
// SingleInstance<Window> and befriends it, keeping its constructor private.
#include "ModuleState.h"

template <class Window>
class SingleInstance {
public:
    static Window& Instance()
    {
        [[maybe_unused]] static const bool registered = [] {
            ModuleStates::RegisterWindow(&SingleInstance::DestroyInstance);
            return true;
        }();
        if (!s_instance)
            s_instance = new Window();
        return *s_instance;
    }
    // The instance when it exists, without making it.
    static Window* Existing() { return s_instance; }
    static void DestroyInstance()
    {
        delete s_instance;
        s_instance = nullptr;
    }

private:
    static inline Window* s_instance = nullptr;
};
