#pragma once
// What the list commands use of the class-list program's application object:
// the unsaved-changes flag and the application services that the program
// shell provides (it installs them at start-up; until then they do nothing).
// Closing the list and opening a recent file are in Quit.h.
#include "ModuleState.h"
#include "NetworkData.h"

#include <functional>

namespace App {

struct State {
    // The open list has unsaved changes.
    bool SomeThingHasChanged = false;
    // The network data of the about box (IPAdress, MACAdress, SubnetMask),
    // read by GetNetworkInterface.
    NetworkData::Identity Network;

    // The refresh of toolbar, menus and labels from the list state.
    std::function<void()> UpdateTools;
    // Writes the preferences file (recent files included); false when it failed.
    std::function<bool()> WritePreferences;
    // Hides the splash window, when it is visible, and shows the main window.
    std::function<void()> CacheSplashScreen;
    // Applies the main window's texts of the language just set; the class-list
    // language routine runs it last.
    std::function<void()> SetWindowLangage;
};

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

void UpdateTools();
bool WritePreferences();
void CacheSplashScreen();
void SetWindowLangage();
// The network data of the about box from interface 0, or the placeholders
// when there is none or the computer is not connected; shows the about box's
// update hint and site link only when it is connected.
void GetNetworkInterface();

} // namespace App
