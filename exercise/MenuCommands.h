#pragma once
// The menu commands: the exercise program has none of its own. About, help,
// page setup, the tool palette's item, the update check, the recent items
// and their deletion are every program's (ShellCommands.h), bound to their
// items' names when the menu bar is made; each returns true when it handled
// a command of the recent files or the update check, false for the
// application's own windows (about, page setup, help). Items without a bound
// name (the menus, separators, Quit and the standard edit items) run no
// program code.
#include "widgets/ProgramMenuBar.h"

namespace exercise {

namespace App {

// Every handler by item name, in the order they are bound.
const ProgramMenuBar::Bindings& MenuBindings();

} // namespace App

} // namespace exercise
