#pragma once
// The statistics program's application object: the services the program
// shell provides (it installs them at start-up; until then they do their least).
#include "ModuleState.h"

#include <functional>

namespace App {

struct State {
    // Writes the preferences file (recent files included); false when it failed.
    std::function<bool()> WritePreferences;
    // Hides the splash window, when it is visible, and shows the main window.
    std::function<void()> CacheSplashScreen;
    // Opens the help document of the current language.
    std::function<void()> ShowHelp;
};

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

bool WritePreferences();
void CacheSplashScreen();
void ShowHelp();

} // namespace App
