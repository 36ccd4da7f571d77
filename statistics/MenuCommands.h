#pragma once
// The menu commands: one handler per command item, named after the item (an
// underscore before, "_Action" after), bound to the item's name when the
// menu bar is made. Each returns true when it handled a command of the
// recent files or the update check, false for the application's own windows
// (preferences, about, page setup, help). About, help, page setup, the tool
// palette's item, the update check, the recent items and their deletion are
// every program's (ShellCommands.h). Items without a bound name (the menus,
// separators, Quit and the standard edit items) run no program code.
#include "widgets/ProgramMenuBar.h"

namespace statistics {

namespace App {

// The preferences dialog, then the table rebuilt from the rows read (after
// OK and after Cancel alike).
bool _AidePreferences_Action();

// Every handler by item name, in the order they are bound.
const ProgramMenuBar::Bindings& MenuBindings();

} // namespace App

} // namespace statistics
