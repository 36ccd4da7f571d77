#pragma once
// The menu commands: one handler per command item, named after the item (an
// underscore before, "_Action" after), bound to the item's name when the
// menu bar is made. Each returns true when it handled a command of the list,
// the recent files or the update check, false for the application's own
// dialogs (preferences, about, page setup, help). About, help, page setup,
// the tool palette's item, the update check, the recent items and their
// deletion are every program's (ShellCommands.h). Items without a bound name
// (the menus, separators, Quit and the standard edit items) run no program
// code.
#include "widgets/ProgramMenuBar.h"

namespace classlist {

namespace App {

bool _AidePreferences_Action();
bool _MenuNewList_Action();
bool _MenuAddItem_Action();
bool _MenuOpenList_Action();
bool _MenuSaveList_Action();
bool _MenuSaveAsItem_Action();
bool _MenuChangePsw_Action();
bool _MenuMergeList_Action();
bool _MenuSearchNext_Action();
bool _MenuSearchAndReplace_Action();
bool _MenuReplaceAll_Action();
bool _EditSelectAll_Action();
bool _MenuDeselectAll_Action();
bool _MenuPrintItem_Action();
bool _MenuRenameListItem_Action();

// Every handler by item name, in the order they are bound.
const ProgramMenuBar::Bindings& MenuBindings();

} // namespace App

} // namespace classlist
