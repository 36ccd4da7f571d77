#pragma once
// The statistics program's application object: what every program's holds
// (ShellState.h: the preferences file's place and the settings it keeps, the
// page values, the network data of the about box, which the program module's
// GetNetworkInterface takes from the first interface that is up, not the
// loopback and has an address, or "???.???.???.???" when there is none or no
// network, the services the shell installs) and the built-in reference
// length. The menu commands are in MenuCommands.h, the preferences command in
// PrefsCommand.h, quitting in Quit.h.
#include "core/ModuleState.h"
#include "services/ShellState.h"

namespace statistics {

namespace App {

struct State : ShellState {
    // A quit asked while a folder was being read, carried out once it is read.
    bool QuitHeld = false;
};

inline State& state() { return ModuleState<State>(); }
inline void reset() { state() = State(); }

inline bool WritePreferences() { return Shell::WritePreferences(state()); }
inline void CacheSplashScreen() { Shell::CacheSplashScreen(state()); }
inline void DefaultPrinter() { Shell::DefaultPrinter(state()); }
// The menus' state after the recent files changed or at quit: nothing to change here.
inline void UpdateMenus() {}

} // namespace App

} // namespace statistics
