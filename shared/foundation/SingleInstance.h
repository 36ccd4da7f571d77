#pragma once
// The one instance of a window: created hidden on first use and kept until
// quit (or until a test destroys it). A window class derives from
// SingleInstance<Window> and befriends it, keeping its constructor private.
template <class Window>
class SingleInstance {
public:
    static Window& Instance()
    {
        if (!s_instance)
            s_instance = new Window();
        return *s_instance;
    }
    static void DestroyInstance()
    {
        delete s_instance;
        s_instance = nullptr;
    }

private:
    static inline Window* s_instance = nullptr;
};
