#pragma once
// What the list commands use of the class-list program's application object:
// the unsaved-changes flag and the application services that the program
// shell provides (it installs them at start-up; until then they do nothing).
#include <functional>

namespace App {

struct State {
    // The open list has unsaved changes.
    bool SomeThingHasChanged = false;

    // The refresh of toolbar, menus and labels from the list state.
    std::function<void()> UpdateTools;
    // Writes the preferences file (recent files included); false when it failed.
    std::function<bool()> WritePreferences;
    // Hides the splash window, when it is visible, and shows the main window.
    std::function<void()> CacheSplashScreen;
};

State& state();
void reset();

void UpdateTools();
bool WritePreferences();
void CacheSplashScreen();

} // namespace App
