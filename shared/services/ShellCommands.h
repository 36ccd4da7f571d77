#pragma once
// The menu commands every program's shell has alike, named after their items
// like the programs' own handlers (an underscore before, "_Action" after),
// and their bindings, which a program's handlers go around (Bound).
#include "services/ShellState.h"
#include "widgets/ProgramMenuBar.h"
#include "widgets/RecentsMenu.h"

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

// The shell's commands bound on the program's application object (appState:
// its App::state) and refresh after the recent files changed: about, page
// setup, help, the tool palette's item and the first ten recent items
// (kFirst), then the deletion of the recent items and the update check, in
// the program's order (kSuppress, kUpdate), before the program's own
// handlers; the last five recent items after them (kLast).
template <auto appState, auto refresh>
struct Bound {
    static constexpr ProgramMenuBar::Binding kFirst[] = {
        {MenuItems::AideApropos, &_AideApropos_Action}, {MenuItems::FilePrtOptions, &_FilePrtOptions_Action<appState>},
        {MenuItems::AideHelp, &_AideHelp_Action},       {MenuItems::MenuShowHideTools, &_MenuShowHideTools_Action},
        {MenuItems::SubMenu[0], &_SubMenu_Action<0>},   {MenuItems::SubMenu[1], &_SubMenu_Action<1>},
        {MenuItems::SubMenu[2], &_SubMenu_Action<2>},   {MenuItems::SubMenu[3], &_SubMenu_Action<3>},
        {MenuItems::SubMenu[4], &_SubMenu_Action<4>},   {MenuItems::SubMenu[5], &_SubMenu_Action<5>},
        {MenuItems::SubMenu[6], &_SubMenu_Action<6>},   {MenuItems::SubMenu[7], &_SubMenu_Action<7>},
        {MenuItems::SubMenu[8], &_SubMenu_Action<8>},   {MenuItems::SubMenu[9], &_SubMenu_Action<9>},
    };
    static constexpr ProgramMenuBar::Binding kSuppress[] = {
        {MenuItems::MenuSuppress, &_MenuSuppress_Action<appState, refresh>}};
    static constexpr ProgramMenuBar::Binding kUpdate[] = {{MenuItems::MenuCheckUpdate, &_MenuCheckUpdate_Action}};
    static constexpr ProgramMenuBar::Binding kLast[] = {
        {MenuItems::SubMenu[10], &_SubMenu_Action<10>}, {MenuItems::SubMenu[11], &_SubMenu_Action<11>},
        {MenuItems::SubMenu[12], &_SubMenu_Action<12>}, {MenuItems::SubMenu[13], &_SubMenu_Action<13>},
        {MenuItems::SubMenu[14], &_SubMenu_Action<14>},
    };
};

} // namespace ShellCommands
