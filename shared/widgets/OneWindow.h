#pragma once
// The one window of a class: created hidden on first use and kept until
// quit (or until a test lets it go). A window class derives from
// OneWindow<Window> and befriends it, keeping its constructor private.
//
// What a language routine or start-up sets on a window that nothing has shown
// yet goes through Set: the window is not made for it, and gets it when it is.
#include "core/ModuleState.h"

#include <functional>
#include <utility>
#include <vector>

template <class Window>
class OneWindow {
public:
    static Window& Instance()
    {
        registerOnce();
        if (!s_instance) {
            s_instance = new Window();
            for (const auto& [key, set] : std::exchange(s_pending, {}))
                set(*s_instance);
        }
        return *s_instance;
    }
    // The instance when it exists, without making it.
    static Window* Existing() { return s_instance; }
    static void DestroyInstance()
    {
        delete s_instance;
        s_instance = nullptr;
        s_pending.clear();
    }
    // Sets something on the window: at once when it exists, else as soon as
    // it is made. Until then each key keeps its latest call, in the order the
    // keys first came; a key stands for a fixed set of controls, so what the
    // window gets is what the calls would have left on it.
    static void Set(const void* key, std::function<void(Window&)> set)
    {
        registerOnce();
        if (s_instance) {
            set(*s_instance);
            return;
        }
        for (auto& pending : s_pending) {
            if (pending.first == key) {
                pending.second = std::move(set);
                return;
            }
        }
        s_pending.emplace_back(key, std::move(set));
    }

private:
    static void registerOnce()
    {
        [[maybe_unused]] static const bool registered = [] {
            ModuleStates::RegisterWindow(&OneWindow::DestroyInstance);
            return true;
        }();
    }

    static inline Window* s_instance = nullptr;
    static inline std::vector<std::pair<const void*, std::function<void(Window&)>>> s_pending;
};
