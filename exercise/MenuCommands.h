#pragma once
// The menu commands: the exercise program has none of its own. About, help,
// page setup, the tool palette's item, the update check, the recent items
// and their deletion are every program's (ShellCommands.h), bound to their
// items' names when the menu bar is made; each returns true when it handled
// a command of the recent files or the update check, false for the
// application's own windows (about, page setup, help). The items whose rows
// say they run no handler (the menus, separators, Quit, the standard edit
// items and Select All) run no program code; an item that runs one and has
// none bound fails the build, and so does a handler bound to a name no item
// runs it for (MainMenuBar.cpp).
#include "exercise/App.h"
#include "services/ShellCommands.h"

namespace exercise {

namespace App {

using Bound = ShellCommands::Bound<&state, &UpdateMenus>;
// Every binding table, in the order they are bound.
inline constexpr std::span<const ProgramMenuBar::Binding> kMenuBindings[] = {Bound::kFirst, Bound::kSuppress,
                                                                             Bound::kUpdate, Bound::kLast};

// Every handler by item name, in the order they are bound.
const ProgramMenuBar::Bindings& MenuBindings();

} // namespace App

} // namespace exercise
