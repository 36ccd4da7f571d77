#pragma once
// The menu commands: one handler per command item, named after the item (an
// underscore before, "_Action" after), bound to the item's name at start-up.
// Each returns true when it handled a command of the recent files or the
// update check, false for the application's own windows (about, page
// setup, help).
// Items without a bound name (the menus, separators, Quit and the standard
// edit items) run no program code.
#include "widgets/ProgramMenuBar.h"
#include "services/ShellCommands.h"

#include <QString>
#include <QStringList>

namespace exercise {

class MainMenuBar;

namespace App {

using MenuHandler = ProgramMenuBar::Handler;
// About, help, page setup, the tool palette's item, the update check, the
// recent items and their deletion are every program's (ShellCommands.h).
using ShellCommands::_AideApropos_Action;
using ShellCommands::_AideHelp_Action;
using ShellCommands::_FilePrtOptions_Action;
using ShellCommands::_MenuSuppress_Action;
using ShellCommands::_MenuCheckUpdate_Action;
using ShellCommands::_MenuShowHideTools_Action;
using ShellCommands::_SubMenu_Action;


// The handler bound to an item name, or nullptr.
MenuHandler HandlerOf(const QString& item);
// The bound item names, in the order they are bound.
QStringList BoundNames();
// Binds every item of bar whose name has a handler to that handler.
void _ApplicationAddMenuHandlers(MainMenuBar& bar);

} // namespace App

} // namespace exercise
