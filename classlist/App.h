#pragma once
// The class-list program's application object: the unsaved-changes flag, the
// settings the preferences file keeps, the page values of printing, and the
// application services that the program shell provides to the list commands
// (it installs them at start-up; until then they do nothing, so the list
// code runs without a shell in tests). Its operations have a header each by
// topic: start-up (Startup.h), the preferences file (Preferences.h), menu
// commands (MenuCommands.h), printing (Printing.h), the preferences command
// (PrefsCommand.h), quitting and documents from the desktop (Quit.h).
#include "core/ModuleState.h"
#include "services/ShellState.h"

#include <QString>
#include <functional>

namespace classlist {

namespace App {

// What every program's application object holds (ShellState.h): the page
// values, the preferences file's place and the settings it keeps for every
// program, the network data of the about box (IPAdress, MACAdress,
// SubnetMask, read by the program module's GetNetworkInterface from the first
// interface that is up and not the loopback), and the services the shell
// installs (WritePreferences, CacheSplashScreen).
struct State : ShellState {
    // The open list has unsaved changes.
    bool SomeThingHasChanged = false;
    // The font size of the printed list, kept in the preferences file.
    qint32 PrintSize = 0;

    // The refresh of toolbar, menus and labels from the list state.
    std::function<void()> UpdateTools;
    // Applies the main window's texts of the language just set; the class-list
    // language routine runs it last.
    std::function<void()> SetWindowLangage;
};

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

void UpdateTools();
inline bool WritePreferences() { return Shell::WritePreferences(state()); }
inline void CacheSplashScreen() { Shell::CacheSplashScreen(state()); }
void SetWindowLangage();

} // namespace App

} // namespace classlist
