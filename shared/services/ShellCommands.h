#pragma once
// The menu commands every program's shell has alike, named after their items
// like the programs' own handlers (an underscore before, "_Action" after).
// A program binds them in its table of handlers beside its own commands.
#include "widgets/RecentsMenu.h"
#include "services/ShellState.h"

namespace ShellCommands {

// The about box, modally; false: a window of the application.
bool _AideApropos_Action();
// The help document of the language in force; false: a window of the application.
bool _AideHelp_Action();
// The page-setup dialog on the program's page values (appState: the
// program's App::state); false: a window of the application.
template <auto appState>
bool _FilePrtOptions_Action()
{
    Shell::PrinterSetUp(appState());
    return false;
}
// Empties the recent files, writes the preferences file and runs the
// program's refresh.
template <auto appState, auto refresh>
bool _MenuSuppress_Action()
{
    OpenRecentModule_200::InitRecents();
    Shell::WritePreferences(appState());
    refresh();
    return true;
}
// The tool palette's item, never shown: nothing to do.
bool _MenuShowHideTools_Action();
// The interactive update check.
bool _MenuCheckUpdate_Action();
// Recent item n (SubMenu0 to SubMenu14) opens the entry it shows.
template <int n>
bool _SubMenu_Action()
{
    OpenRecentModule_200::DoMenuRecents(n);
    return true;
}

} // namespace ShellCommands
