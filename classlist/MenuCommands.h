#pragma once
// The menu commands: one handler per command item, named after the item (an
// underscore before, "_Action" after), bound to the item's name (the
// binding tables below) when the menu bar is made. Each returns true when it
// handled a command of the list, the recent files or the update check, false
// for the application's own dialogs (preferences, about, page setup, help).
// About, help, page setup, the tool palette's item, the update check, the
// recent items and their deletion are every program's (ShellCommands.h).
// The items whose rows say they run no handler (the menus, separators, Quit
// and the standard edit items) run no program code; an item that runs one
// and has none bound fails the build, and so does a handler bound to a name
// no item runs it for, but the tool palette's (MainMenuBar.cpp).
#include "classlist/App.h"
#include "classlist/MenuItems.h"
#include "services/ShellCommands.h"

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

inline constexpr ProgramMenuBar::Binding kPreferences[] = {{MenuItems::AidePreferences, &_AidePreferences_Action}};
// The list commands, bound after the shell's first ones in this order.
inline constexpr ProgramMenuBar::Binding kListCommands[] = {
    {MenuItems::MenuNewList, &_MenuNewList_Action},
    {MenuItems::MenuAddItem, &_MenuAddItem_Action},
    {MenuItems::MenuOpenList, &_MenuOpenList_Action},
    {MenuItems::MenuSaveList, &_MenuSaveList_Action},
    {MenuItems::MenuSaveAsItem, &_MenuSaveAsItem_Action},
    {MenuItems::MenuChangePsw, &_MenuChangePsw_Action},
    {MenuItems::MenuMergeList, &_MenuMergeList_Action},
    {MenuItems::MenuSearchNext, &_MenuSearchNext_Action},
    {MenuItems::MenuSearchAndReplace, &_MenuSearchAndReplace_Action},
    {MenuItems::MenuReplaceAll, &_MenuReplaceAll_Action},
    {MenuItems::EditSelectAll, &_EditSelectAll_Action},
    {MenuItems::MenuDeselectAll, &_MenuDeselectAll_Action},
    {MenuItems::MenuPrintItem, &_MenuPrintItem_Action},
    {MenuItems::MenuRenameListItem, &_MenuRenameListItem_Action},
};
using Bound = ShellCommands::Bound<&state, &UpdateTools>;
// Every binding table, in the order they are bound.
inline constexpr std::span<const ProgramMenuBar::Binding> kMenuBindings[] = {
    kPreferences, Bound::kFirst, Bound::kSuppress, Bound::kUpdate, kListCommands, Bound::kLast};

// Every handler by item name, in the order they are bound.
const ProgramMenuBar::Bindings& MenuBindings();

} // namespace App

} // namespace classlist
