#pragma once
// The menu commands: one handler per command item, named after the item (an
// underscore before, "_Action" after), bound to the item's name when the
// menu bar is made. Each returns true when it handled a command of the
// recent files or the update check, false for the application's own windows
// (preferences, about, page setup, help). About, help, page setup, the tool
// palette's item, the update check, the recent items and their deletion are
// every program's (ShellCommands.h). The items whose rows say they run no
// handler (the menus, separators, Quit, the standard edit items and Select
// All) run no program code; an item that runs one and has none bound fails
// the build, and so does a handler bound to a name no item runs it for
// (MainMenuBar.cpp).
#include "services/ShellCommands.h"
#include "statistics/App.h"

namespace statistics {

namespace App {

// The preferences dialog, then the table rebuilt from the rows read (after
// OK and after Cancel alike).
bool _AidePreferences_Action();
// What the preferences item runs: nothing while a folder is being read (the
// table is rebuilt after the dialog; a recent file is not read then either:
// ListReading.h), else _AidePreferences_Action.
bool PreferencesUnlessReading();

inline constexpr ProgramMenuBar::Binding kPreferences[] = {{MenuItems::AidePreferences, &PreferencesUnlessReading}};
using Bound = ShellCommands::Bound<&state, &UpdateMenus>;
// Every binding table, in the order they are bound.
inline constexpr std::span<const ProgramMenuBar::Binding> kMenuBindings[] = {
    kPreferences, Bound::kFirst, Bound::kUpdate, Bound::kSuppress, Bound::kLast};

// Every handler by item name, in the order they are bound.
const ProgramMenuBar::Bindings& MenuBindings();

} // namespace App

} // namespace statistics
